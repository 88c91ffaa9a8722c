#pragma once
// 合計残高試算表: per account the opening balance, the debit and credit totals
// and the balance up to the chosen month, and "004 合計残高試算表@.txt".

#include "screens/reports/list_screen.h"

namespace screens {

class TrialBalanceScreen : public ListScreen {
  public:
    TrialBalanceScreen(ui::Application& app, ProgramState& state);
};

}  // namespace screens
