/*
 * Radio buttons that uncheck their siblings. SetChecked(true) looks through the parent's children
 * and unchecks each other RadioButton with the same group index, then fires OnClick. Space and
 * DefaultClick both end in SetChecked(true).
 */
#include "ui/radio_button.h"

namespace ui {

RadioButton::RadioButton(std::string name) : Control(ControlKind::RadioButton, std::move(name)) {}

void RadioButton::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    Changed(Change::Selection);
    if (!v)
        return;
    if (Parent()) {
        // Only children of the same parent are searched, and controls of other kinds are skipped
        // before the cast.
        for (const auto& sibling : Parent()->Children()) {
            if (sibling.get() == this || sibling->Kind() != ControlKind::RadioButton)
                continue;
            auto& other = static_cast<RadioButton&>(*sibling);
            if (other.group_index_ == group_index_ && other.checked_) {
                // The sibling's field is written directly, so it neither repeats the search nor
                // fires its own OnClick.
                other.checked_ = false;
                other.Changed(Change::Selection);
            }
        }
    }
    if (OnClick)
        OnClick(*this);
}

void RadioButton::SetGroupIndex(int v) {
    if (v == group_index_)
        return;
    group_index_ = v;
    Changed(Change::Behaviour);
}

void RadioButton::DefaultKeyPress(char32_t& ch) {
    if (ch != U' ')
        return;
    // Zeroing ch marks the key as consumed.
    ch = 0;
    SetChecked(true);
}

}  // namespace ui
