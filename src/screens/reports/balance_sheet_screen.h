#pragma once
// 貸借対照表: assets on the left, liabilities and capital on the right, each
// with the opening and the closing balance, and "002 貸借対照表@.txt".

#include "screens/reports/statement_screen.h"

namespace screens {

class BalanceSheetScreen : public StatementScreen {
  public:
    BalanceSheetScreen(ui::Application& app, ProgramState& state);

    ui::Label& Label3;    // 表示月：
    ui::Button& Button1;  // 表　示
    ui::Label& Label1;    // SwkFilledLabel
    ui::Label& Label6;    // the month shown
    ui::Label& Label5;    // 貸　借　対　照　表
    ui::StringGrid& StringGrid2;
    ui::Button& Button2;          // メニューへ
    ui::StringGrid& StringGrid1;  // the two side headings

  private:
    void Layout();
};

}  // namespace screens
