// Label, Panel, GroupBox and Button: properties and their click behaviour.

#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace ui {

Label::Label(std::string name) : Control(ControlKind::Label, std::move(name)) {
    // Label, Panel and GroupBox turn off their tab stop in the constructor; Button keeps the
    // default.
    SetTabStop(false);
}

void Label::SetWordWrap(bool v) {
    // Each setter compares first, so Changed fires only on a real change. Label and panel settings
    // report Change::Look, and button settings report Change::Behaviour.
    if (v == word_wrap_)
        return;
    word_wrap_ = v;
    Changed(Change::Look);
}

void Label::SetTransparent(bool v) {
    if (v == transparent_)
        return;
    transparent_ = v;
    Changed(Change::Look);
}

Panel::Panel(std::string name) : Container(ControlKind::Panel, std::move(name)) {
    SetAlignment(ui::Alignment::Center);
    SetTabStop(false);
}

void Panel::SetBevelOuter(Bevel v) {
    if (v == bevel_)
        return;
    bevel_ = v;
    Changed(Change::Look);
}

GroupBox::GroupBox(std::string name) : Container(ControlKind::GroupBox, std::move(name)) {
    SetTabStop(false);
}

Button::Button(std::string name)
    : Control(ControlKind::Button, std::move(name)), modal_result_(ui::ModalResult::None) {
    SetAlignment(ui::Alignment::Center);
}

void Button::SetStyle(ButtonStyle v) {
    if (v == style_)
        return;
    style_ = v;
    Changed(Change::Behaviour);
}

void Button::SetDefault(bool v) {
    if (v == default_)
        return;
    default_ = v;
    Changed(Change::Behaviour);
}

void Button::SetCancel(bool v) {
    if (v == cancel_)
        return;
    cancel_ = v;
    Changed(Change::Behaviour);
}

void Button::SetModalResult(ui::ModalResult v) {
    if (v == modal_result_)
        return;
    modal_result_ = v;
    Changed(Change::Behaviour);
}

void Button::DefaultClick() {
    // A button with a modal result sets it on its owner form before the base click runs. A button
    // on no form skips this step.
    if (modal_result_ != ui::ModalResult::None && OwnerForm())
        OwnerForm()->SetModalResult(modal_result_);
    Control::DefaultClick();
}

void Button::DefaultKeyPress(char32_t& ch) {
    // Enter and Space both press the button. ch is zeroed to mark the key consumed before
    // DefaultClick runs.
    if (ch != U'\r' && ch != U' ')
        return;
    ch = 0;
    DefaultClick();
}

}  // namespace ui
