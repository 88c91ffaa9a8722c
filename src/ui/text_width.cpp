/*
 * Counts a UTF-8 text in half-width units: one for each ASCII or half-width katakana code point,
 * two for every other code point.
 */
#include "ui/text_width.h"

#include "text/utf8.h"

namespace ui {

std::size_t HalfWidthUnits(std::string_view utf8) {
    std::size_t n = 0;
    for (char32_t ch : utf8::Decode(utf8)) {
        const bool half = ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
        n += half ? 1 : 2;
    }
    return n;
}

}  // namespace ui
