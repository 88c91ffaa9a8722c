#pragma once
// Event handler types. The sender comes first so that one handler can serve
// several controls and tell them apart by Tag or Name.

#include <functional>

#include "ui/keys.h"

namespace ui {

class Control;

// Where and how the mouse acted; col/row are the grid cell (-1 elsewhere).
struct MouseInfo {
    MouseButton button = MouseButton::Left;
    Modifiers mods;
    int x = 0, y = 0;
    int col = -1, row = -1;
    int clicks = 1;  // 2 for the second click of a double click
};

using NotifyEvent = std::function<void(Control& sender)>;
// Set key to Key::None to consume it.
using KeyEvent = std::function<void(Control& sender, Key& key, Modifiers mods)>;
// Set ch to 0 to consume the character.
using KeyPressEvent = std::function<void(Control& sender, char32_t& ch)>;
using MouseEvent = std::function<void(Control& sender, const MouseInfo& mouse)>;
// notches > 0 away from the user (up), < 0 towards (down); set handled to skip the default scroll.
using WheelEvent = std::function<void(Control& sender, int notches, Modifiers mods, bool& handled)>;

}  // namespace ui
