#pragma once
// Helpers that act on a form as a person does. Keys go to the control that has
// the focus: typing into a control that has not got it fails the test, so a
// screen that forgets to move the focus is caught.

#include <string_view>

#include "ui/keys.h"

namespace ui {
class ComboBox;
class Control;
class Form;
class StringGrid;
}  // namespace ui

namespace ui::testing {

// Clicks into the control (OnExit of the old focus, then OnEnter); fails when it cannot take the
// focus.
bool Focus(Control& control);
// Types the text key by key (key down, key press, key up per character).
void Type(Control& control, std::string_view text);
void PressEnter(Control& control);
// One key with modifiers, e.g. PressKey(edit, Key::Left, Ctrl).
void PressKey(Control& control, Key key, Modifiers mods = NoMod);
// Moves the focus to the control first (if it takes it), then OnClick and OnMouseUp.
// Nothing happens, and false is returned, when the control is disabled or hidden.
bool Click(Control& control);
// A click on a cell in view and not hidden; fails the test otherwise.
bool ClickCell(StringGrid& grid, int col, int row, MouseButton button = MouseButton::Left,
               Modifiers mods = NoMod);
// Two left clicks on a cell, the second one marked as a double click.
bool DoubleClickCell(StringGrid& grid, int col, int row);
// Turns the wheel over the control: negative notches scroll down.
void Wheel(Control& control, int notches, Modifiers mods = NoMod);
// Picks an item from a combo box's list.
void SelectItem(ComboBox& box, int index);
// The title bar's close command.
void CloseBox(Form& form);

}  // namespace ui::testing
