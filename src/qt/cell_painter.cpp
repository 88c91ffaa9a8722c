#include "qt/cell_painter.h"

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
    if (style.multiLine) {
        QString lines = ToQString(grid.Cell(col, row));
        lines.remove(QLatin1Char('\r'));
        const QRect text = rect.adjusted(kTextMargin, kMultiLineTop, -kTextMargin, 0);
        painter.drawText(text, ToQAlignment(style.align) | Qt::AlignTop, lines);
    } else {
        const QRect text = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        painter.drawText(text, ToQAlignment(style.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(grid.Cell(col, row)));
    }
    painter.restore();
}

void PaintCellLines(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    painter.setPen(color);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

}  // namespace qt
