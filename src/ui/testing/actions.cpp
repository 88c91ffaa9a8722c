/*
 * Test helpers that drive a form through its User* entry points, as a person would. Each helper
 * first finds the owning form and fails the test through gtest when there is none. The key helpers
 * also require the control to hold the focus, and the cell helpers check that the cell is valid,
 * in a visible column and scrolled into view. Failures do not abort the test; the helper returns
 * false or does nothing.
 */
#include "ui/testing/actions.h"

#include <gtest/gtest.h>

#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace ui::testing {
namespace {

Form* FormOf(Control& control) {
    Form* form = control.OwnerForm();
    if (!form)
        ADD_FAILURE() << control.Name() << " is on no form";
    return form;
}

// Keys reach only the focused control.
Form* FocusedForm(Control& control, const char* action) {
    Form* form = FormOf(control);
    // When the control is on a form but not focused, the failure names the control that has the
    // focus, or "nothing".
    if (form && !control.Focused()) {
        const Control* focused = form->Focused();
        ADD_FAILURE() << action << ": " << control.Name() << " does not have the focus ("
                      << (focused ? focused->Name() : std::string("nothing")) << " has)";
        return nullptr;
    }
    return form;
}

}  // namespace

bool Focus(Control& control) {
    Form* form = FormOf(control);
    if (!form)
        return false;
    // Checked beforehand, so a refused focus is reported as a failure rather than only as a false
    // result.
    if (!control.CanFocus()) {
        ADD_FAILURE() << "Focus: " << control.Name() << " cannot take the focus";
        return false;
    }
    form->UserFocus(control);
    // Returns whether the control holds the focus after UserFocus.
    return control.Focused();
}

void Type(Control& control, std::string_view text) {
    if (Form* form = FocusedForm(control, "Type"))
        form->UserText(text);
}

void PressEnter(Control& control) {
    if (Form* form = FocusedForm(control, "PressEnter"))
        form->UserKey(Key::Enter, NoMod, U'\r');
}

void PressKey(Control& control, Key key, Modifiers mods) {
    if (Form* form = FocusedForm(control, "PressKey"))
        form->UserKey(key, mods, CharForKey(key, mods));
}

bool Click(Control& control) {
    Form* form = FormOf(control);
    return form && form->UserClick(control);
}

bool ClickCell(StringGrid& grid, int col, int row, MouseButton button, Modifiers mods) {
    Form* form = FormOf(grid);
    if (!form)
        return false;
    if (!grid.ValidCell(col, row) || !grid.ColVisible(col)) {
        ADD_FAILURE() << "ClickCell: cell (" << col << "," << row << ") of " << grid.Name()
                      << " is outside the grid or in a hidden column";
        return false;
    }
    const int visible = grid.VisibleRowCount();
    // Fixed rows always count as in view, and a grid reporting 0 visible rows is not checked. With
    // TopRow 10 and 5 rows visible, rows 10..14 pass and row 15 fails.
    const bool in_view = row < grid.FixedRows() || visible == 0 ||
                         (row >= grid.TopRow() && row < grid.TopRow() + visible);
    if (!in_view) {
        ADD_FAILURE() << "ClickCell: row " << row << " of " << grid.Name()
                      << " is not in view (top row " << grid.TopRow() << ", " << visible
                      << " rows in view)";
        return false;
    }
    return form->UserClickCell(grid, col, row, button, mods);
}

bool DoubleClickCell(StringGrid& grid, int col, int row) {
    // The first click goes through all of ClickCell's checks. The second click, with the extra
    // argument 2, is sent only when the first succeeded.
    return ClickCell(grid, col, row) &&
           FormOf(grid)->UserClickCell(grid, col, row, MouseButton::Left, NoMod, 2);
}

void Wheel(Control& control, int notches, Modifiers mods) {
    if (Form* form = FormOf(control))
        form->UserWheel(control, notches, mods);
}

void SelectItem(ComboBox& box, int index) {
    // The index is checked against Items before the form is looked up.
    if (index < 0 || index >= static_cast<int>(box.Items().size())) {
        ADD_FAILURE() << "SelectItem: " << box.Name() << " has no item " << index;
        return;
    }
    if (Form* form = FormOf(box))
        form->UserSelectItem(box, index);
}

void CloseBox(Form& form) {
    // Goes straight to UserClose, with no form or focus check.
    form.UserClose();
}

}  // namespace ui::testing
