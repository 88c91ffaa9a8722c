#pragma once
// 損益計算書: income and expenses for the year or up to a month, and
// "001 損益計算書@.txt".

#include "screens/reports/statement_screen.h"

namespace screens {

class ProfitLossScreen : public StatementScreen {
  public:
    ProfitLossScreen(ui::Application& app, ProgramState& state);

  private:
    void Layout();
};

}  // namespace screens
