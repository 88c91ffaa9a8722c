#include "screens/reports/trial_balance_screen.h"

#include "core/reports/trial_balance.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

constexpr MonthReportScreen::Names kNames{.form = "TForm9",
                                          .caption = "合計残高試算表：",
                                          .displayCaption = "表 示",
                                          .monthCaption = "Label1",
                                          .display = "Button2",
                                          .extent = "Label4",
                                          .month = "Label2",
                                          .title = "Label3",
                                          .grid = "StringGrid1",
                                          .menu = "Button1"};
constexpr ui::Color kFormColor = ui::Rgb(255, 245, 225);

}  // namespace

TrialBalanceScreen::TrialBalanceScreen(ui::Application& app, ProgramState& state)
    : ListScreen(app, state, kNames),
      Label1(MonthCaption),
      Button2(DisplayButton),
      Label4(ExtentLabel),
      Label2(MonthLabel),
      Label3(TitleLabel),
      StringGrid1(Grid),
      Button1(MenuButton) {
    SetColor(kFormColor);
    reports::Heading(Label3, "合 計 残 高 試 算 表", 200, 8, 260);
    PlaceListGrid({22, 1, {195, 0, 96, 96, 96, 96}, ui::ScrollBars::Vertical, 21});
}

morvane::ReportGrid TrialBalanceScreen::StartGrid() {
    return morvane::EmptyTrialGrid();
}

std::optional<morvane::ReportGrid> TrialBalanceScreen::Build(morvane::Messages& messages,
                                                             const morvane::MonthChoice& month) {
    return morvane::BuildTrialBalance(state_.books, messages, month);
}

morvane::PrintFile TrialBalanceScreen::File(const morvane::ReportGrid& grid,
                                            const morvane::MonthChoice& month) const {
    return morvane::TrialBalancePrintFile(state_.books, grid, month);
}

}  // namespace screens
