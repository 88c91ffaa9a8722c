#pragma once
// 合計残高試算表: per account the opening balance, the debit and credit totals
// and the balance up to the chosen month, and "004 合計残高試算表@.txt".

#include "screens/reports/list_screen.h"

namespace screens {

class TrialBalanceScreen : public ListScreen {
  public:
    TrialBalanceScreen(ui::Application& app, ProgramState& state);

    ui::Label& Label1;    // 表示月：
    ui::Button& Button2;  // 表 示
    ui::Label& Label4;    // SwkFilledLabel
    ui::Label& Label2;    // the month shown
    ui::Label& Label3;    // 合 計 残 高 試 算 表
    ui::StringGrid& StringGrid1;
    ui::Button& Button1;  // メニューへ

  private:
};

}  // namespace screens
