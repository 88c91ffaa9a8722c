/*
 * Profit and loss screen. It puts together a Report from the core builders and passes it to
 * StatementScreen along with a "貸借対照表へ" button bound to kBalanceSheet. The build step goes through
 * StatementScreen::Quiet. Layout places the month row, a three-column grid whose first column has
 * width 0 and is not seen, and the bottom row at 170.
 */
#include "screens/reports/profit_loss_screen.h"

#include "core/reports/profit_loss.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const MonthReportScreen::Report kReport{
    .form = "profitLoss",
    .caption = "損益計算書：",
    .displayCaption = "表　示",
    .start = morvane::SonekiNamesGrid,
    .build = StatementScreen::Quiet<morvane::BuildSonekiReport>,
    .file = morvane::SonekiPrintFile,
};
constexpr ui::Color kFormColor = ui::Rgb(230, 246, 222);

}  // namespace

ProfitLossScreen::ProfitLossScreen(ui::Application& app, ProgramState& state)
    : StatementScreen(app, state, kReport, "貸借対照表へ", kBalanceSheet) {
    Layout();
}

void ProfitLossScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(titleLabel, "損益計算書", 150, 8, 200);
    PlaceTopRow(44);
    // The grid has no scroll bars, so its 27 rows must hold the whole statement.
    PlaceGrid(reportGrid, {27, 0, {0, 290, 111}, ui::ScrollBars::None, 26}, 16, 104);
    PlaceBottom(170);
}

}  // namespace screens
