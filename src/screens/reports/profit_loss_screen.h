#pragma once
// 損益計算書: income and expenses for the year or up to a month, and
// "001 損益計算書@.txt".

#include "screens/reports/statement_screen.h"

namespace screens {

class ProfitLossScreen : public StatementScreen {
  public:
    ProfitLossScreen(ui::Application& app, ProgramState& state);

    ui::Label& Label2;    // 表示月：
    ui::Button& Button1;  // 表　示
    ui::Label& Label3;    // SwkFilledLabel
    ui::Label& Label6;    // the month shown
    ui::Label& Label1;    // 損益計算書
    ui::StringGrid& StringGrid1;
    ui::Button& Button2;  // メニューへ

  private:
    void Layout();
};

}  // namespace screens
