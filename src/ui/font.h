#pragma once
// Font and text placement of a control or a grid cell.

#include "ui/color.h"

namespace ui {

enum class Alignment { Left, Center, Right };

// Proportional or fixed-pitch Japanese Gothic; Default follows the form.
enum class FontFamily { Default, Proportional, Fixed };

struct Font {
    Color color = colors::WindowText;
    bool bold = false;
    bool italic = false;
    int pixels = 0;  // character height; 0 = the platform's normal size
    FontFamily family = FontFamily::Default;
    friend bool operator==(const Font&, const Font&) = default;
};

// Input-method mode an entry field opens with.
enum class ImeMode {
    DontCare,
    Disable,
    Off,
    On,
    Hiragana,
    Katakana,
    HalfKatakana,
    Alpha,
    HalfAlpha
};

}  // namespace ui
