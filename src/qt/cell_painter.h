#pragma once
// Paints one grid cell the way the model styles it (OnDrawCell): background,
// text colour, bold, alignment and font family. The table, its frozen headers
// and their corner all paint through here.

#include <QPainter>
#include <QRect>
#include <QStyleOptionViewItem>

#include "ui/grid.h"

namespace qt {

void PaintCell(QPainter& painter, const QRect& rect, ui::StringGrid& grid, int col, int row);

// The style's focus indication on the grid's cursor cell.
void PaintFocusRect(QPainter& painter, const QStyleOptionViewItem& cell);

// The right and bottom lines the table draws between its own cells, for the
// fixed cells painted outside it.
void PaintCellLines(QPainter& painter, const QRect& rect, const QColor& color);

}  // namespace qt
