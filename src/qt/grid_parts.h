#pragma once
// The Qt pieces of a grid view: the table, its frozen headers and the cell delegate.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "qt/control_view.h"
#include "qt/grid_model.h"

namespace qt {

// A table view that reports every new layout of its scroll bars, so that the
// model's scroll position can be put back after Qt recomputed the ranges.
class GridTable : public QTableView {
  public:
    using QTableView::QTableView;
    std::function<void()> OnGeometries;

  protected:
    void updateGeometries() override;
};

// The first fixed row (horizontal) or column (vertical), frozen: it does not scroll.
class FixedHeader : public QHeaderView {
  public:
    FixedHeader(Qt::Orientation orientation, GridModel& model, QWidget* parent);
    // The grid cell of a section.
    GridCell CellOf(int logical_index) const;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

  private:
    GridModel& model_;
};

class CellDelegate : public QStyledItemDelegate {
  public:
    CellDelegate(GridModel& model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    GridModel& model_;
};

}  // namespace qt
