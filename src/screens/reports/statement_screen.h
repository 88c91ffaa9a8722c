#pragma once
// The profit-and-loss and balance-sheet screens: created when opened, destroyed
// when closed, each able to switch to the other.

#include <functional>

#include "screens/reports/month_report_screen.h"

namespace screens {

class StatementScreen : public MonthReportScreen {
  public:
    // What follows a closing screen.
    enum Handover { kMenu = 1, kProfitLoss = 6, kBalanceSheet = 7 };

    ui::Button& Button4;  // to the other statement

    // Set by the owner: the screen has closed (and asks to be freed); the
    // hand-over code says what to show next.
    std::function<void(int handover)> OnLeave;

  protected:
    StatementScreen(ui::Application& app, ProgramState& state, const Report& report,
                    const char* switchCaption, Handover switchTo);

    void MonthChangedGrid() override { view_.ClearAmounts(); }
    int ReportMonthOf(const morvane::MonthChoice& month) const override {
        return month.WholeYear() ? 0 : month.periodEnd;
    }

  private:
    void Leave(int handover);
};

}  // namespace screens
