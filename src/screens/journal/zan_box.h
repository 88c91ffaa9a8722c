#pragma once
// 残高: a small modal box with an account's balance, and in the negative mode
// the row where the account first went below zero.

#include <string>

#include "ui/ui.h"

namespace screens {

class ZanBox : public ui::Form {
  public:
    enum class Mode { Balance, Negative };

    ZanBox(ui::Application& app, Mode mode, const std::string& title, const std::string& amount,
           const std::string& serNo);

    ui::Label& titleLabel;    // code and name
    ui::Label& balanceLabel;  // 残高
    ui::Label& noteLabel;     // the row of the first negative balance
    ui::Button& okButton;
};

}  // namespace screens
