/*
 * Builds the balance sheet screen on the shared statement screen. kReport gives the form name, the
 * captions, the grid starter, the builder and the print file. Layout stacks the heading, the top
 * row, a one-row grid with the two side headings, and the report grid beneath it.
 */
#include "screens/reports/balance_sheet_screen.h"

#include "core/reports/balance_sheet.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const MonthReportScreen::Report kReport{
    .form = "balanceSheet",
    .caption = "貸借対照表：",
    .displayCaption = "表　示",
    .start = morvane::TaisyakuNamesGrid,
    .build = StatementScreen::Quiet<morvane::BuildTaisyakuReport>,
    .file = morvane::TaisyakuPrintFile};
constexpr ui::Color kFormColor = ui::Rgb(226, 240, 253);

}  // namespace

BalanceSheetScreen::BalanceSheetScreen(ui::Application& app, ProgramState& state)
    : StatementScreen(app, state, kReport, "損益計算書へ", kProfitLoss),
      sideHeadingGrid(Add<ui::StringGrid>("sideHeadingGrid")) {
    Layout();
}

void BalanceSheetScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(titleLabel, "貸　借　対　照　表", 300, 8, 240);
    PlaceTopRow(44);
    PlaceGrid(sideHeadingGrid, {2, 0, {0, 354, 418}, ui::ScrollBars::None, 0}, 16, 104);
    sideHeadingGrid.SetRowCells(0, {"", "資　産　の　部", "負　債・資　本　の　部"});
    sideHeadingGrid.SetTabStop(false);
    sideHeadingGrid.ParkSelection();
    // Every cell of the side heading grid is centred, whatever its column or row.
    sideHeadingGrid.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        return style;
    };
    // Its top is the side heading grid's bottom, so it starts right under the headings; columns 0
    // and 4 have width zero.
    PlaceGrid(reportGrid, {26, 0, {0, 145, 103, 103, 0, 210, 103, 103}, ui::ScrollBars::None, 25},
              16, sideHeadingGrid.Top() + sideHeadingGrid.Height());
    PlaceBottom(reportGrid.Left() + reportGrid.Width() - 236);
}

}  // namespace screens
