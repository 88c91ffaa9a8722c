#pragma once
// Fonts and colours of the model as Qt sees them.

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace qt {

// Proportional and fixed-pitch Japanese Gothic.
inline constexpr const char* kProportionalFamily = "Noto Sans CJK JP";
inline constexpr const char* kFixedFamily = "Noto Sans Mono CJK JP";
// Character height of a font whose size the model leaves to the platform.
inline constexpr int kNormalPixels = 12;

QColor ToQColor(ui::Color c);
// `inherited` is the family a Default font follows (the form's).
QFont ToQFont(const ui::Font& font, ui::FontFamily inherited = ui::FontFamily::Proportional);
Qt::Alignment ToQAlignment(ui::Alignment a);

// A scroll bar the model names gets `shown`, the other none.
Qt::ScrollBarPolicy BarPolicy(ui::ScrollBars bars, bool vertical, Qt::ScrollBarPolicy shown);

// Background (none = see-through) and text colour of a widget.
void PaintWidget(QWidget& w, std::optional<ui::Color> background, ui::Color text);

}  // namespace qt
