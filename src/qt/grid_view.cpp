#include "qt/grid_view.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include "qt/cell_painter.h"

namespace qt {
namespace {

Qt::ScrollBarPolicy BarPolicy(ui::ScrollBars bars, bool vertical) {
    const bool on = bars == ui::ScrollBars::Both ||
                    bars == (vertical ? ui::ScrollBars::Vertical : ui::ScrollBars::Horizontal);
    return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

// Paints the top-left fixed cell into the table's corner button.
class CornerPainter : public QObject {
  public:
    CornerPainter(ui::StringGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintCell(painter, corner->rect(), grid_, 0, 0);
        return true;
    }

  private:
    ui::StringGrid& grid_;
};

}  // namespace

GridView::GridView(ui::StringGrid& grid, QWidget* parent)
    : ControlView(grid, new GridTable(parent)),
      grid_(grid),
      table_(static_cast<GridTable*>(Widget())),
      model_(grid),
      top_(new FixedHeader(Qt::Horizontal, model_, table_)),
      left_(new FixedHeader(Qt::Vertical, model_, table_)) {
    table_->setHorizontalHeader(top_);
    table_->setVerticalHeader(left_);
    table_->setModel(&model_);
    table_->setItemDelegate(new CellDelegate(model_, table_));
    table_->setSelectionMode(QAbstractItemView::NoSelection);  // the model's Row/Col is painted
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setAutoScroll(false);
    table_->setCornerButtonEnabled(false);
    table_->setWordWrap(false);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    corner_ = table_->findChild<QAbstractButton*>();
    if (corner_)
        corner_->installEventFilter(new CornerPainter(grid_, table_));
    table_->OnGeometries = [this] { ApplyScroll(); };
    QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged,
                     [this](int value) { UserScrolled(value); });
}

std::optional<GridCell> GridView::CellAt(const QWidget& target, QPoint pos) const {
    if (&target == table_->viewport()) {
        const QModelIndex index = table_->indexAt(pos);
        if (!index.isValid())
            return std::nullopt;
        return GridCell{model_.GridCol(index.column()), model_.GridRow(index.row())};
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
    table_->OnGeometries = nullptr;
    table_->setModel(nullptr);
}

void GridView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Layout))
        ApplyLayout();
    if (what.Has(ui::Change::Cells))
        model_.CellsChanged();
    if (what.Has(ui::Change::Layout) || what.Has(ui::Change::Scroll))
        ApplyScroll();
    Repaint();
}

void GridView::ApplyLayout() {
    if (model_.ShapeChanged())
        model_.Reset();
    table_->setShowGrid(grid_.GridLineWidth() > 0);
    table_->setVerticalScrollBarPolicy(BarPolicy(grid_.ScrollBars(), true));
    table_->setHorizontalScrollBarPolicy(BarPolicy(grid_.ScrollBars(), false));
    ApplySizes();
}

// Qt's sections hold a cell and the grid line after it.
void GridView::ApplySizes() {
    const int line = grid_.GridLineWidth();
    const bool top_shown = model_.HeaderRows() > 0 && grid_.RowHeight(0) > 0;
    top_->setVisible(top_shown);
    if (top_shown)
        top_->setFixedHeight(grid_.RowHeight(0) + line);
    const bool left_shown = model_.HeaderCols() > 0 && grid_.ColWidth(0) > 0;
    left_->setVisible(left_shown);
    if (left_shown)
        left_->setFixedWidth(grid_.ColWidth(0) + line);
    for (int c = 0; c < model_.columnCount(); ++c) {
        const int w = grid_.ColWidth(model_.GridCol(c));
        table_->setColumnHidden(c, w == 0);
        if (w > 0)
            table_->setColumnWidth(c, w + line);
    }
    const int normal = grid_.DefaultRowHeight() + line;
    left_->setDefaultSectionSize(normal);
    for (int r = 0; r < model_.rowCount(); ++r) {
        const int h = grid_.RowHeight(model_.GridRow(r)) + line;
        if (left_->sectionSize(r) != h)
            left_->resizeSection(r, h);
    }
}

void GridView::ApplyScroll() {
    scrolling_ = true;
    table_->verticalScrollBar()->setValue(grid_.TopRow() - grid_.FixedRows());
    const int first = grid_.FixedCols() - model_.HeaderCols();
    const int left = grid_.LeftCol() - model_.HeaderCols();
    table_->horizontalScrollBar()->setValue(top_->sectionPosition(left) -
                                            top_->sectionPosition(first));
    scrolling_ = false;
}

void GridView::UserScrolled(int value) {
    if (scrolling_ || Quiet())
        return;
    Form().UserScroll(grid_, value + grid_.FixedRows());
}

void GridView::Repaint() {
    table_->viewport()->update();
    top_->viewport()->update();
    left_->viewport()->update();
    if (corner_)
        corner_->update();
}

}  // namespace qt
