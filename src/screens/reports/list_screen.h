#pragma once
// The trial balance and the monthly list: modal, created for one use, one row
// per account in use with its figures up to the chosen month.

#include "screens/reports/month_report_screen.h"
#include "screens/reports/report_layout.h"

namespace screens {

class ListScreen : public MonthReportScreen {
  public:
    // What differs between the lists: the form, its caption and its builders.
    struct Builders {
        const char* form;
        const char* caption;
        decltype(Report::start) start;
        decltype(Report::build) build;
        decltype(Report::file) file;
    };

    ui::Button& firstButton;  // 先頭
    ui::Button& lastButton;   // 末尾

  protected:
    ListScreen(ui::Application& app, ProgramState& state, const Builders& builders);

    // A new month starts from the empty grid.
    void MonthChangedGrid() override;
    int ReportMonthOf(const morvane::MonthChoice& month) const override { return month.periodEnd; }
    void AfterShow() override { reportGrid.SetTopRow(1); }
    void AfterDisplay() override { reportGrid.SetTopRow(1); }

    // The grid, the scroll buttons under it and the bottom row; the form fitted.
    void PlaceListGrid(const reports::GridSpec& spec);
};

}  // namespace screens
