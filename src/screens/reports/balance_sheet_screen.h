#pragma once
// 貸借対照表: assets on the left, liabilities and capital on the right, each
// with the opening and the closing balance, and "002 貸借対照表@.txt".

#include "screens/reports/statement_screen.h"

namespace screens {

class BalanceSheetScreen : public StatementScreen {
  public:
    BalanceSheetScreen(ui::Application& app, ProgramState& state);

    ui::StringGrid& sideHeadingGrid;  // the two side headings

  private:
    void Layout();
};

}  // namespace screens
