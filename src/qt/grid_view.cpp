/*
 * Shows a StringGrid in a GridTable through the GridModel adapter cells_, with two frozen
 * FixedHeader views, a CellDelegate and a corner painter wired in by the constructor. Model
 * changes arrive in UpdateOwn, which applies layout, cell contents and then scroll position before
 * repainting every part. The scroll position travels both ways: ApplyScroll puts the model's
 * TopRow and LeftCol into the bars, UserScrolled sends vertical scrolling to the form, and
 * scrolling_ keeps the two from feeding each other.
 */
#include "qt/grid_view.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include "qt/cell_painter.h"
#include "qt/look.h"

namespace qt {
namespace {

// Paints the top-left fixed cell into the table's corner button.
class CornerPainter : public QObject {
  public:
    CornerPainter(ui::StringGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

  protected:
    // Paint events are drawn here and reported as handled, so the button's own painting never
    // runs; every other event passes on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintCell(painter, corner->rect(), grid_, 0, 0);
        // Without them the corner runs into the first fixed cell below it.
        PaintCellLines(painter, corner->rect(), corner->palette().color(QPalette::Mid));
        return true;
    }

  private:
    ui::StringGrid& grid_;
};

}  // namespace

GridView::GridView(ui::StringGrid& grid, QWidget* parent)
    : TypedView(grid, parent),
      cells_(grid),
      top_(new FixedHeader(Qt::Horizontal, cells_, widget_)),
      left_(new FixedHeader(Qt::Vertical, cells_, widget_)) {
    widget_->setHorizontalHeader(top_);
    widget_->setVerticalHeader(left_);
    widget_->setModel(&cells_);
    widget_->setItemDelegate(new CellDelegate(cells_, widget_));
    widget_->setSelectionMode(QAbstractItemView::NoSelection);  // the model's Row/Col is painted
    widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget_->setTabKeyNavigation(false);
    widget_->setAutoScroll(false);
    widget_->setCornerButtonEnabled(false);
    widget_->setWordWrap(false);
    // The frame the model counts around the cells.
    widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    widget_->setLineWidth(ui::kGridFrame);
    // Per-item vertical scrolling makes the vertical bar's value a count of scrolled rows, which
    // ApplyScroll and UserScrolled rely on; the horizontal bar counts pixels.
    widget_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    widget_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    corner_ = widget_->findChild<QAbstractButton*>();
    if (corner_)
        corner_->installEventFilter(new CornerPainter(model_, widget_));
    // Cleared again in Detach, since the lambda captures this.
    widget_->OnGeometries = [this] { ApplyScroll(); };
    QObject::connect(widget_->verticalScrollBar(), &QScrollBar::valueChanged,
                     [this](int value) { UserScrolled(value); });
}

// The viewport maps through the Qt index and the adapter's column and row mapping, a header
// through the section under the point, and the corner to 0, 0; any other widget, or a point past
// the last cell or section, gives nothing.
std::optional<GridCell> GridView::CellAt(const QWidget& target, QPoint pos) const {
    if (&target == widget_->viewport()) {
        const QModelIndex index = widget_->indexAt(pos);
        if (!index.isValid())
            return std::nullopt;
        return GridCell{cells_.GridCol(index.column()), cells_.GridRow(index.row())};
    }
    for (const FixedHeader* header : {top_, left_}) {
        if (&target != header->viewport())
            continue;
        const bool across = header->orientation() == Qt::Horizontal;
        const int logical = header->logicalIndexAt(across ? pos.x() : pos.y());
        if (logical < 0)
            return std::nullopt;
        return header->CellOf(logical);
    }
    if (&target == corner_)
        return GridCell{0, 0};
    return std::nullopt;
}

void GridView::Detach() {
    ControlView::Detach();
    widget_->OnGeometries = nullptr;
    widget_->setModel(nullptr);
}

// Layout comes first so that sizes and row counts are in place before ApplyScroll reads section
// positions; a scroll change on its own only moves the bars.
void GridView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Layout))
        ApplyLayout();
    if (what.Has(ui::Change::Cells))
        cells_.CellsChanged();
    if (what.Has(ui::Change::Layout) || what.Has(ui::Change::Scroll))
        ApplyScroll();
    Repaint();
}

// On a change of shape the adapter is reset before ApplySizes walks its row and column counts.
void GridView::ApplyLayout() {
    if (cells_.ShapeChanged())
        cells_.Reset();
    widget_->setShowGrid(model_.GridLineWidth() > 0);
    widget_->setVerticalScrollBarPolicy(
        BarPolicy(model_.ScrollBars(), true, Qt::ScrollBarAsNeeded));
    widget_->setHorizontalScrollBarPolicy(
        BarPolicy(model_.ScrollBars(), false, Qt::ScrollBarAsNeeded));
    ApplySizes();
}

// Qt's sections hold a cell and the grid line after it.
void GridView::ApplySizes() {
    const int line = model_.GridLineWidth();
    const bool top_shown = cells_.HeaderRows() > 0 && model_.RowHeight(0) > 0;
    top_->setVisible(top_shown);
    if (top_shown)
        top_->setFixedHeight(model_.RowHeight(0) + line);
    const bool left_shown = cells_.HeaderCols() > 0 && model_.ColWidth(0) > 0;
    left_->setVisible(left_shown);
    if (left_shown)
        left_->setFixedWidth(model_.ColWidth(0) + line);
    for (int c = 0; c < cells_.columnCount(); ++c) {
        const int w = model_.ColWidth(cells_.GridCol(c));
        widget_->setColumnHidden(c, w == 0);
        if (w > 0)
            widget_->setColumnWidth(c, w + line);
    }
    // The default size covers rows added later; existing rows are resized only when their size
    // differs.
    const int normal = model_.DefaultRowHeight() + line;
    left_->setDefaultSectionSize(normal);
    for (int r = 0; r < cells_.rowCount(); ++r) {
        const int h = model_.RowHeight(cells_.GridRow(r)) + line;
        if (left_->sectionSize(r) != h)
            left_->resizeSection(r, h);
    }
}

// With 1 fixed row and TopRow 5 the vertical bar gets 4. The horizontal bar gets the pixel
// distance between the first scrollable column and LeftCol, both turned into table columns by
// subtracting the header columns: FixedCols 2, HeaderCols 1 and LeftCol 4 give sectionPosition(3)
// minus sectionPosition(1).
void GridView::ApplyScroll() {
    scrolling_ = true;
    widget_->verticalScrollBar()->setValue(model_.TopRow() - model_.FixedRows());
    const int first = model_.FixedCols() - cells_.HeaderCols();
    const int left = model_.LeftCol() - cells_.HeaderCols();
    widget_->horizontalScrollBar()->setValue(top_->sectionPosition(left) -
                                             top_->sectionPosition(first));
    scrolling_ = false;
}

// The inverse of the vertical part of ApplyScroll: a value of 4 with 1 fixed row asks for TopRow
// 5.
void GridView::UserScrolled(int value) {
    if (scrolling_ || Quiet())
        return;
    Form().UserScroll(model_, value + model_.FixedRows());
}

void GridView::Repaint() {
    widget_->viewport()->update();
    top_->viewport()->update();
    left_->viewport()->update();
    if (corner_)
        corner_->update();
}

}  // namespace qt
