#pragma once
// A radio button. Checking one unchecks the others of the same parent and
// GroupIndex; becoming checked fires OnClick, from code as from a click.

#include <string>

#include "ui/control.h"

namespace ui {

class RadioButton : public Control {
  public:
    explicit RadioButton(std::string name);

    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    int GroupIndex() const { return group_index_; }
    void SetGroupIndex(int v);

    bool Focusable() const override { return true; }
    void DefaultClick() override { SetChecked(true); }
    void DefaultKeyPress(char32_t& ch) override;

  private:
    bool checked_ = false;
    int group_index_ = 0;
};

}  // namespace ui
