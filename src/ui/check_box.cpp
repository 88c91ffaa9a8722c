/*
 * A click or the space bar flips Checked, which notifies Selection, and then fires OnClick.
 */
#include "ui/check_box.h"

namespace ui {

CheckBox::CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}

void CheckBox::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    Changed(Change::Selection);
}

void CheckBox::DefaultClick() {
    SetChecked(!checked_);
    Control::DefaultClick();
}

void CheckBox::DefaultKeyPress(char32_t& ch) {
    if (ch != U' ')
        return;
    // Consumed, so the space is not handled again after the flip.
    ch = 0;
    DefaultClick();
}

}  // namespace ui
