/*
 * Monthly balance list: one row per account, with the opening balance and a balance column for
 * each month. The columns are wider than the view, so the 左端, 右端, ＜ and ＞ buttons scroll them
 * through ShowFromCol, which keeps the left column between kFirstScrolledCol and ColCount() - 4.
 * AfterShow puts the grid at its first row and first scrolled column, and it runs both on showing
 * and after each display.
 */
#include "screens/reports/monthly_list_screen.h"

#include <algorithm>

#include "core/reports/monthly_list.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

const ListScreen::Builders kBuilders{
    .form = "monthlyList",
    .caption = "月別残高一覧表：",
    .start = [](const morvane::Books&) { return morvane::EmptyMonthlyGrid(); },
    .build = morvane::BuildMonthlyList,
    .file = morvane::MonthlyListPrintFile};
constexpr ui::Color kFormColor = ui::Rgb(238, 236, 255);
// This is the leftmost column the scroll buttons go back to.
constexpr int kFirstScrolledCol = 2;

}  // namespace

MonthlyListScreen::MonthlyListScreen(ui::Application& app, ProgramState& state)
    : ListScreen(app, state, kBuilders),
      leftEndButton(Add<ui::Button>("leftEndButton")),
      rightEndButton(Add<ui::Button>("rightEndButton")),
      stepLeftButton(Add<ui::Button>("stepLeftButton")),
      stepRightButton(Add<ui::Button>("stepRightButton")) {
    Layout();
    leftEndButton.OnClick = [this](ui::Control&) { ShowFromCol(kFirstScrolledCol); };
    // ColCount() - 4 is the rightmost left column allowed, which is also the upper bound in
    // ShowFromCol.
    rightEndButton.OnClick = [this](ui::Control&) { ShowFromCol(reportGrid.ColCount() - 4); };
    stepLeftButton.OnClick = [this](ui::Control&) { ShowFromCol(reportGrid.LeftCol() - 1); };
    stepRightButton.OnClick = [this](ui::Control&) { ShowFromCol(reportGrid.LeftCol() + 1); };
}

void MonthlyListScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(titleLabel, "月 別 残 高 一 覧 表", 380, 8, 260);
    std::vector<int> widths = {195, 0, 96};
    // Three widths are given; the list is padded with 93 to 16 columns, so columns 3 to 15 are all
    // 93 pixels wide.
    widths.resize(16, 93);
    // The account, the opening balance and seven months in view, and the bar.
    int viewWidth = 4 + 17;
    // The first 10 columns are counted, each with 1 pixel for its grid line: 21 + (195 + 0 + 96 +
    // 7 × 93) + 10 = 973.
    for (int c = 0; c < 10; ++c) viewWidth += widths[c] + 1;
    PlaceListGrid({22, 1, widths, ui::ScrollBars::Both, 21, viewWidth});
    // The column buttons share the row of 先頭 and 末尾, which PlaceListGrid has already placed.
    const int top = firstButton.Top();
    struct Item {
        ui::Button& b;
        const char* caption;
        int left, width;
    } items[] = {{leftEndButton, "左端", 140, 50},
                 {rightEndButton, "右端", 194, 50},
                 {stepLeftButton, "＜", 258, 30},
                 {stepRightButton, "＞", 292, 30}};
    for (Item& i : items) {
        i.b.SetStyle(ui::ButtonStyle::Speed);
        Place(i.b, i.caption, i.left, top, i.width, 24);
    }
}

void MonthlyListScreen::ShowFromCol(int col) {
    // For example, with 16 columns the left column stays within 2..12, so ＞ at 12 and ＜ at 2
    // change nothing.
    reportGrid.SetLeftCol(std::clamp(col, kFirstScrolledCol, reportGrid.ColCount() - 4));
}

void MonthlyListScreen::AfterShow() {
    reportGrid.SetTopRow(1);
    reportGrid.SetLeftCol(kFirstScrolledCol);
}

}  // namespace screens
