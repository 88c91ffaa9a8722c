/*
 * Configures the trial-balance list for the shared list screen. The builders start from an empty
 * trial grid, rebuild it through BuildTrialBalance for the chosen month, and name the print file.
 * The constructor adds only the colour, the heading and the list grid's geometry.
 */
#include "screens/reports/trial_balance_screen.h"

#include "core/reports/trial_balance.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const ListScreen::Builders kBuilders{
    .form = "trialBalance",
    .caption = "合計残高試算表：",
    .start = [](const morvane::Books&) { return morvane::EmptyTrialGrid(); },
    .build = [](const morvane::Books& books, morvane::Messages& messages,
                const morvane::MonthChoice& month) -> std::optional<morvane::ReportGrid> {
        return morvane::BuildTrialBalance(books, messages, month);
    },
    .file = morvane::TrialBalancePrintFile};
constexpr ui::Color kFormColor = ui::Rgb(255, 245, 225);

}  // namespace

TrialBalanceScreen::TrialBalanceScreen(ui::Application& app, ProgramState& state)
    : ListScreen(app, state, kBuilders) {
    SetColor(kFormColor);
    reports::Heading(titleLabel, "合 計 残 高 試 算 表", 200, 8, 260);
    PlaceListGrid({22, 1, {195, 0, 96, 96, 96, 96}, ui::ScrollBars::Vertical, 21});
}

}  // namespace screens
