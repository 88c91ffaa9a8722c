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

    ui::Button& switchButton;  // to the other statement

    // Set by the owner: the screen has closed (and asks to be freed); the
    // hand-over code says what to show next.
    std::function<void(int handover)> OnLeave;

    // A statement's builder asks nothing: the messages are not passed on.
    template <morvane::ReportGrid (*Build)(const morvane::Books&, const morvane::MonthChoice&)>
    static std::optional<morvane::ReportGrid> Quiet(const morvane::Books& books, morvane::Messages&,
                                                    const morvane::MonthChoice& month) {
        return Build(books, month);
    }

  protected:
    StatementScreen(ui::Application& app, ProgramState& state, const Report& report,
                    const char* switchCaption, Handover switchTo);

    void MonthChangedGrid() override { view_.ClearAmounts(); }
    int ReportMonthOf(const morvane::MonthChoice& month) const override {
        return month.WholeYear() ? 0 : month.periodEnd;
    }

    // Below the placed grid: the print group, the switch button at switchLeft
    // and メニューへ; the form fitted.
    void PlaceBottom(int switchLeft);

  private:
    void Leave(int handover);
};

}  // namespace screens
