#include "qt/cell_painter.h"

#include <QApplication>
#include <QStyle>

#include "qt/look.h"
#include "qt/text_positions.h"

namespace qt {
namespace {
constexpr int kTextMargin = 2;
constexpr int kMultiLineTop = 4;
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
    // Text of several lines (a header) without the "\r" it may carry; a multi-line
    // style draws it from the top edge, a "\n" alone centres the lines.
    QString shown = ToQString(grid.Cell(col, row));
    const bool lines = style.multiLine || shown.contains(QLatin1Char('\n'));
    if (lines)
        shown.remove(QLatin1Char('\r'));
    const QRect text =
        rect.adjusted(kTextMargin, style.multiLine ? kMultiLineTop : 0, -kTextMargin, 0);
    int flags = ToQAlignment(style.align) | (style.multiLine ? Qt::AlignTop : Qt::AlignVCenter);
    if (!lines)
        flags |= Qt::TextSingleLine;
    painter.drawText(text, flags, shown);
    painter.restore();
}

void PaintFocusRect(QPainter& painter, const QStyleOptionViewItem& cell) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(cell);
    focus.rect = cell.rect.adjusted(1, 1, -1, -1);
    focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = cell.palette.color(QPalette::Highlight);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
}

void PaintCellLines(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    painter.setPen(color);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

}  // namespace qt
