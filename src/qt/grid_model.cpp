/*
 * Presents a StringGrid to Qt table views without copying cells: Reset caches the counts, while
 * data() reads each cell from the grid on demand. At most one fixed row and one fixed column leave
 * the table, and GridRow and GridCol add them back. ShapeChanged compares the cache with the grid
 * so a reset happens only when needed; otherwise CellsChanged repaints everything.
 */
#include "qt/grid_model.h"

#include <algorithm>

#include "qt/text_positions.h"

namespace qt {

GridModel::GridModel(ui::StringGrid& grid) : grid_(grid) {
    Reset();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int col = GridCol(index.column()), row = GridRow(index.row());
    // Guards against counts that shrank in the grid before Reset ran.
    if (!grid_.ValidCell(col, row))
        return {};
    return ToQString(grid_.Cell(col, row));
}

bool GridModel::ShapeChanged() const {
    // FixedRows 2, RowCount 10 gives header_rows_ 1 and rows_ 9: the second fixed row stays a
    // table row.
    return header_rows_ != std::min(grid_.FixedRows(), 1) ||
           header_cols_ != std::min(grid_.FixedCols(), 1) ||
           rows_ != grid_.RowCount() - header_rows_ || cols_ != grid_.ColCount() - header_cols_;
}

void GridModel::Reset() {
    // The begin/end pair around the new counts makes attached views drop their indexes and sizes.
    beginResetModel();
    header_rows_ = std::min(grid_.FixedRows(), 1);
    header_cols_ = std::min(grid_.FixedCols(), 1);
    rows_ = grid_.RowCount() - header_rows_;
    cols_ = grid_.ColCount() - header_cols_;
    endResetModel();
}

void GridModel::CellsChanged() {
    // An empty table has no index(0, 0) to report.
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
}

}  // namespace qt
