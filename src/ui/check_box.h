#pragma once
// A check box. A click or the space bar turns it over and fires OnClick;
// SetChecked from code fires nothing.

#include <string>

#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
  public:
    explicit CheckBox(std::string name);

    bool Checked() const { return checked_; }
    void SetChecked(bool v);

    bool Focusable() const override { return true; }
    void DefaultClick() override;
    void DefaultKeyPress(char32_t& ch) override;

  private:
    bool checked_ = false;
};

}  // namespace ui
