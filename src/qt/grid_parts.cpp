/*
 * Holds the Qt pieces of a grid: a table view that announces geometry updates, frozen headers that
 * paint the first fixed row and column, and a delegate that paints the body cells. Headers and
 * delegate both map table positions to grid cells through GridModel and draw with the shared cell
 * painter, so fixed and scrolling cells look alike; the delegate adds the focus rectangle at the
 * grid's cursor.
 */
#include "qt/grid_parts.h"

#include <QPainter>

#include "qt/cell_painter.h"

namespace qt {

void GridTable::updateGeometries() {
    // The base runs first so the callback sees the final header and scroll bar geometry.
    QTableView::updateGeometries();
    if (OnGeometries)
        OnGeometries();
}

FixedHeader::FixedHeader(Qt::Orientation orientation, GridModel& model, QWidget* parent)
    : QHeaderView(orientation, parent), model_(model) {
    // Sections neither resize nor react to clicks or highlighting; a minimum of 1 lets very narrow
    // sections keep their size.
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setSectionsClickable(false);
    setHighlightSections(false);
}

// Horizontal section 2 with one header column is grid column 3 in row 0; a vertical section maps
// to a row in column 0.
GridCell FixedHeader::CellOf(int logical_index) const {
    if (orientation() == Qt::Horizontal)
        return {model_.GridCol(logical_index), 0};
    return {0, model_.GridRow(logical_index)};
}

void FixedHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    const GridCell cell = CellOf(logical_index);
    if (!model_.Grid().ValidCell(cell.col, cell.row))
        return;
    PaintCell(*painter, rect, model_.Grid(), cell.col, cell.row);
    PaintCellLines(*painter, rect, palette().color(QPalette::Mid));
}

CellDelegate::CellDelegate(GridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const int col = model_.GridCol(index.column()), row = model_.GridRow(index.row());
    ui::StringGrid& grid = model_.Grid();
    if (!grid.ValidCell(col, row))
        return;
    PaintCell(*painter, option.rect, grid, col, row);
    // The cursor is only marked on a non-fixed cell, and only while the grid has the focus.
    const bool cursor = col == grid.Col() && row == grid.Row() && col >= grid.FixedCols() &&
                        row >= grid.FixedRows();
    if (cursor && grid.Focused())
        PaintFocusRect(*painter, option);
}

}  // namespace qt
