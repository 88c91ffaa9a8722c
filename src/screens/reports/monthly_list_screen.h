#pragma once
// 月別残高一覧表: per account the opening balance and the balance at the end of
// each month up to the chosen one, and "003 月別残高一覧表@.txt".

#include "screens/reports/list_screen.h"

namespace screens {

class MonthlyListScreen : public ListScreen {
  public:
    MonthlyListScreen(ui::Application& app, ProgramState& state);

    ui::Button& leftEndButton;    // 左端
    ui::Button& rightEndButton;   // 右端
    ui::Button& stepLeftButton;   // ＜
    ui::Button& stepRightButton;  // ＞

  private:
    void AfterShow() override;
    void AfterDisplay() override { AfterShow(); }
    void Layout();
    // The column buttons: the first month column stays at or left of 10月.
    void ShowFromCol(int col);
};

}  // namespace screens
