#include "screens/reports/balance_sheet_screen.h"

#include "core/reports/balance_sheet.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const MonthReportScreen::Report kReport{
    .form = "TForm7",
    .caption = "貸借対照表：",
    .displayCaption = "表　示",
    .monthCaption = "Label3",
    .display = "Button1",
    .extent = "Label1",
    .month = "Label6",
    .title = "Label5",
    .grid = "StringGrid2",
    .menu = "Button2",
    .start = morvane::TaisyakuNamesGrid,
    .build = StatementScreen::Quiet<morvane::BuildTaisyakuReport>,
    .file = morvane::TaisyakuPrintFile};
constexpr ui::Color kFormColor = ui::Rgb(226, 240, 253);

}  // namespace

BalanceSheetScreen::BalanceSheetScreen(ui::Application& app, ProgramState& state)
    : StatementScreen(app, state, kReport, "損益計算書へ", kProfitLoss),
      Label3(MonthCaption),
      Button1(DisplayButton),
      Label1(ExtentLabel),
      Label6(MonthLabel),
      Label5(TitleLabel),
      StringGrid2(Grid),
      Button2(MenuButton),
      StringGrid1(Add<ui::StringGrid>("StringGrid1")) {
    Layout();
}

void BalanceSheetScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(Label5, "貸　借　対　照　表", 300, 8, 240);
    PlaceTopRow(44);
    PlaceGrid(StringGrid1, {2, 0, {0, 354, 418}, ui::ScrollBars::None, 0}, 16, 104);
    StringGrid1.SetRowCells(0, {"", "資　産　の　部", "負　債・資　本　の　部"});
    StringGrid1.SetTabStop(false);
    StringGrid1.ParkSelection();
    StringGrid1.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        return style;
    };
    PlaceGrid(StringGrid2, {26, 0, {0, 145, 103, 103, 0, 210, 103, 103}, ui::ScrollBars::None, 25},
              16, StringGrid1.Top() + StringGrid1.Height());
    PlaceBottom(StringGrid2.Left() + StringGrid2.Width() - 236);
}

}  // namespace screens
