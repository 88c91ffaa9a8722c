#pragma once
// Colours as the screens name them: plain red, green, blue.

#include <cstdint>

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}

namespace colors {
inline constexpr Color Window = Rgb(255, 255, 255);  // entry fields, grid cells
inline constexpr Color WindowText = Rgb(0, 0, 0);
inline constexpr Color Face = Rgb(240, 240, 240);     // forms, buttons, fixed cells
inline constexpr Color Highlight = Rgb(0, 120, 215);  // selected grid cell
inline constexpr Color HighlightText = Rgb(255, 255, 255);
inline constexpr Color FocusedEntry = Rgb(255, 206, 255);  // every focused entry field
inline constexpr Color Red = Rgb(255, 0, 0);
inline constexpr Color Yellow = Rgb(255, 255, 0);
}  // namespace colors

}  // namespace ui
