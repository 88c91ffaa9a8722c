/*
 * Paints grid cells, the focus frame and the separating lines for widgets that draw cells
 * themselves. PaintCell takes the cell's style from the grid and falls back to the grid's colour
 * and font where the style leaves them unset. It draws clipped to the cell rectangle between save
 * and restore, so the painter's state is unchanged afterwards.
 */
#include "qt/cell_painter.h"

#include <QApplication>
#include <QStyle>

#include "qt/look.h"
#include "qt/text_positions.h"

namespace qt {
namespace {
constexpr int kTextMargin = 2;
}  // namespace

void PaintCell(QPainter& painter, const QRect& rect, ui::StringGrid& grid, int col, int row) {
    const ui::CellStyle style = grid.StyleAt(col, row);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, ToQColor(style.background.value_or(grid.Color())));
    ui::Font font = grid.Font();
    font.bold = style.bold;
    if (style.family != ui::FontFamily::Default)
        font.family = style.family;
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(style.text.value_or(grid.Font().color)));
    // Text of several lines (a header) is centred as one block, without the "\r"
    // it may carry.
    QString shown = ToQString(grid.Cell(col, row));
    int flags = ToQAlignment(style.align) | Qt::AlignVCenter;
    // A cell that is neither marked multiLine nor holds a '\n' gets TextSingleLine and keeps its
    // text on one line.
    if (style.multiLine || shown.contains(QLatin1Char('\n')))
        shown.remove(QLatin1Char('\r'));
    else
        flags |= Qt::TextSingleLine;
    // Text is inset 2 pixels on each side, and the clip still cuts whatever overflows the cell.
    const QRect text = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.drawText(text, flags, shown);
    painter.restore();
}

void PaintFocusRect(QPainter& painter, const QStyleOptionViewItem& cell) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(cell);
    // The frame is inset 1 pixel inside the cell. It is drawn by the widget's own style, or by the
    // application's style when the option has no widget.
    focus.rect = cell.rect.adjusted(1, 1, -1, -1);
    focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = cell.palette.color(QPalette::Highlight);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
}

// Only the right and bottom edges are drawn, so neighbouring cells share each line once.
void PaintCellLines(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    painter.setPen(color);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

}  // namespace qt
