#pragma once
// Push buttons, speed buttons (flat, never take the focus) and bit buttons.

#include <string>

#include "ui/control.h"

namespace ui {

enum class ButtonStyle { Push, Speed, Bit };
enum class ModalResult;

class Button : public Control {
  public:
    explicit Button(std::string name);

    ButtonStyle Style() const { return style_; }
    void SetStyle(ButtonStyle v);
    // Enter anywhere on the form clicks the Default button, Escape the Cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    // Set on the form before OnClick runs.
    ui::ModalResult ModalResult() const { return modal_result_; }
    void SetModalResult(ui::ModalResult v);

    bool Focusable() const override { return style_ != ButtonStyle::Speed; }
    void DefaultClick() override;
    void DefaultKeyPress(char32_t& ch) override;

  private:
    ButtonStyle style_ = ButtonStyle::Push;
    bool default_ = false, cancel_ = false;
    ui::ModalResult modal_result_;
};

}  // namespace ui
