#pragma once
// Length of a text as MaxLength counts it. The program counts Shift-JIS bytes
// through its encoding module and injects that counter into the Application;
// the ui layer itself knows no code page.

#include <cstddef>
#include <functional>
#include <string_view>

namespace ui {

using TextWidth = std::function<std::size_t(std::string_view)>;

// Half-width (ASCII, half-width katakana) 1, everything else 2.
std::size_t HalfWidthUnits(std::string_view utf8);

}  // namespace ui
