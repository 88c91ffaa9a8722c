#include "screens/reports/monthly_list_screen.h"

#include <algorithm>

#include "core/reports/monthly_list.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const ListScreen::Builders kBuilders{
    .form = "TForm10",
    .caption = "月別残高一覧表：",
    .start = [](morvane::Books&) { return morvane::EmptyMonthlyGrid(); },
    .build = morvane::BuildMonthlyList,
    .file = morvane::MonthlyListPrintFile};
constexpr ui::Color kFormColor = ui::Rgb(238, 236, 255);
constexpr int kFirstScrolledCol = 2;

}  // namespace

MonthlyListScreen::MonthlyListScreen(ui::Application& app, ProgramState& state)
    : ListScreen(app, state, kBuilders),
      SpeedButton3(Add<ui::Button>("SpeedButton3")),
      SpeedButton4(Add<ui::Button>("SpeedButton4")),
      SpeedButton5(Add<ui::Button>("SpeedButton5")),
      SpeedButton6(Add<ui::Button>("SpeedButton6")) {
    Layout();
    SpeedButton3.OnClick = [this](ui::Control&) { ShowFromCol(kFirstScrolledCol); };
    SpeedButton4.OnClick = [this](ui::Control&) { ShowFromCol(Grid.ColCount() - 4); };
    SpeedButton5.OnClick = [this](ui::Control&) { ShowFromCol(Grid.LeftCol() - 1); };
    SpeedButton6.OnClick = [this](ui::Control&) { ShowFromCol(Grid.LeftCol() + 1); };
}

void MonthlyListScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(Label3, "月 別 残 高 一 覧 表", 380, 8, 260);
    std::vector<int> widths = {195, 0, 96};
    widths.resize(16, 93);
    // The account, the opening balance and seven months in view, and the bar.
    int viewWidth = 4 + 17;
    for (int c = 0; c < 10; ++c) viewWidth += widths[c] + 1;
    PlaceListGrid({22, 1, widths, ui::ScrollBars::Both, 21, viewWidth});
    const int top = SpeedButton1.Top();
    struct Item {
        ui::Button& b;
        const char* caption;
        int left, width;
    } items[] = {{SpeedButton3, "左端", 140, 50},
                 {SpeedButton4, "右端", 194, 50},
                 {SpeedButton5, "＜", 258, 30},
                 {SpeedButton6, "＞", 292, 30}};
    for (Item& i : items) {
        i.b.SetStyle(ui::ButtonStyle::Speed);
        Place(i.b, i.caption, i.left, top, i.width, 24);
    }
}

void MonthlyListScreen::ShowFromCol(int col) {
    Grid.SetLeftCol(std::clamp(col, kFirstScrolledCol, Grid.ColCount() - 4));
}

void MonthlyListScreen::AfterShow() {
    Grid.SetTopRow(1);
    Grid.SetLeftCol(kFirstScrolledCol);
}

}  // namespace screens
