/*
 * Converts the model's colours, fonts, alignment and scroll bar choice into their Qt forms, and
 * applies a model background and text colour to a widget's palette.
 */
#include "qt/look.h"

#include <QPalette>

namespace qt {

QColor ToQColor(ui::Color c) {
    return QColor(c.r, c.g, c.b);
}

QFont ToQFont(const ui::Font& font, ui::FontFamily inherited) {
    // A Default family resolves to the inherited one, and a size of 0 or less falls back to
    // kNormalPixels.
    const ui::FontFamily family = font.family == ui::FontFamily::Default ? inherited : font.family;
    QFont f(family == ui::FontFamily::Fixed ? kFixedFamily : kProportionalFamily);
    f.setPixelSize(font.pixels > 0 ? font.pixels : kNormalPixels);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

Qt::Alignment ToQAlignment(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Center:
            return Qt::AlignHCenter;
        case ui::Alignment::Right:
            return Qt::AlignRight;
        case ui::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

Qt::ScrollBarPolicy BarPolicy(ui::ScrollBars bars, bool vertical, Qt::ScrollBarPolicy shown) {
    return ui::HasScrollBar(bars, vertical) ? shown : Qt::ScrollBarAlwaysOff;
}

void PaintWidget(QWidget& w, std::optional<ui::Color> background, ui::Color text) {
    QPalette p = w.palette();
    // Without a background the background roles are left as they are and auto fill is off, so the
    // parent shows through.
    if (background) {
        const QColor bg = ToQColor(*background);
        // Not the Button role: buttons keep the face colour whatever they stand on.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) p.setColor(role, bg);
    }
    const QColor fg = ToQColor(text);
    // Only the active and inactive states are set, so a disabled widget keeps Qt's greyed text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, fg);
        p.setColor(QPalette::Inactive, role, fg);
    }
    w.setPalette(p);
    w.setAutoFillBackground(background.has_value());
}

}  // namespace qt
