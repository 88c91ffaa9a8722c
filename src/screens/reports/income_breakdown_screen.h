#pragma once
// 収入の内訳: per tenant the contract data and what the journal shows for the
// tenant up to the chosen month, with a total row, and "006 収入内訳@.txt".
// Modal, created for one use.

#include "screens/reports/list_screen.h"

namespace screens {

class IncomeBreakdownScreen : public ListScreen {
  public:
    IncomeBreakdownScreen(ui::Application& app, ProgramState& state);

    ui::StringGrid& headerBand;  // 本年中の収入金額 / (期末残高) / 月経過(参考)

  private:
    void MonthChangedGrid() override;
    // The year counts as 0 here, as on the statements.
    int ReportMonthOf(const morvane::MonthChoice& month) const override {
        return month.WholeYear() ? 0 : month.periodEnd;
    }
    void AfterShow() override;
    void Layout();
    ui::CellStyle Style(int col, int row) const;
};

}  // namespace screens
