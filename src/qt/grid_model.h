#pragma once
// The cells of a StringGrid as a Qt table model. It copies no cells: data()
// reads the grid. The first fixed row and column are not rows and columns of
// the table; the view shows them in its frozen headers.

#include <QAbstractTableModel>

#include "ui/grid.h"

namespace qt {

class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(ui::StringGrid& grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Grid rows and columns in the frozen headers (0 or 1 each).
    int HeaderRows() const { return header_rows_; }
    int HeaderCols() const { return header_cols_; }
    int GridRow(int table_row) const { return table_row + header_rows_; }
    int GridCol(int table_col) const { return table_col + header_cols_; }
    ui::StringGrid& Grid() const { return grid_; }

    // After the counts or the fixed rows and columns changed.
    void Reset();
    // Some cell texts changed: one notification for the whole table.
    void CellsChanged();
    // True when Reset is due.
    bool ShapeChanged() const;

  private:
    ui::StringGrid& grid_;
    int rows_ = 0, cols_ = 0, header_rows_ = 0, header_cols_ = 0;
};

}  // namespace qt
