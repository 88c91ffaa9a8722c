#include "screens/reports/profit_loss_screen.h"

#include "core/reports/profit_loss.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const MonthReportScreen::Report kReport{
    .form = "TForm6",
    .caption = "損益計算書：",
    .displayCaption = "表　示",
    .monthCaption = "Label2",
    .display = "Button1",
    .extent = "Label3",
    .month = "Label6",
    .title = "Label1",
    .grid = "StringGrid1",
    .menu = "Button2",
    .start = morvane::SonekiNamesGrid,
    .build = StatementScreen::Quiet<morvane::BuildSonekiReport>,
    .file = morvane::SonekiPrintFile,
};
constexpr ui::Color kFormColor = ui::Rgb(230, 246, 222);

}  // namespace

ProfitLossScreen::ProfitLossScreen(ui::Application& app, ProgramState& state)
    : StatementScreen(app, state, kReport, "貸借対照表へ", kBalanceSheet),
      Label2(MonthCaption),
      Button1(DisplayButton),
      Label3(ExtentLabel),
      Label6(MonthLabel),
      Label1(TitleLabel),
      StringGrid1(Grid),
      Button2(MenuButton) {
    Layout();
}

void ProfitLossScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(Label1, "損益計算書", 150, 8, 200);
    PlaceTopRow(44);
    PlaceGrid(StringGrid1, {27, 0, {0, 290, 111}, ui::ScrollBars::None, 26}, 16, 104);
    PlaceBottom(170);
}

}  // namespace screens
