/*
 * Turns the generic list screen into the rental income breakdown. The builders give it its form,
 * its caption, a whole-year starting grid, the report builder and the print file. Layout makes the
 * header row taller, puts a one-row header band over the amount, balance and month-mark columns,
 * and moves everything below the grid down by the extra height. Style aligns the cells by column,
 * and a month choice rebuilds the starting grid for that month.
 */
#include "screens/reports/income_breakdown_screen.h"

#include "core/reports/income_breakdown.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

// The screen opens on the whole year; MonthChangedGrid later rebuilds the grid for the month in
// the box.
const ListScreen::Builders kBuilders{.form = "incomeBreakdown",
                                     .caption = "収入の内訳：",
                                     .start =
                                         [](const morvane::Books& books) {
                                             return morvane::IncomeStartGrid(
                                                 books, morvane::WholeYearChoice());
                                         },
                                     .build = morvane::BuildIncomeBreakdown,
                                     .file = morvane::IncomeBreakdownPrintFile};
constexpr ui::Color kFormColor = ui::Rgb(232, 248, 236);
constexpr int kHeaderHeight = 36;
constexpr int kRowsInView = 10;

// Nine given widths, then padding up to 22 columns of 18 each. Column 0 is zero-width, and columns
// 9–21 are the narrow month marks.
std::vector<int> ColumnWidths() {
    std::vector<int> widths = {0, 24, 147, 91, 73, 90, 72, 72, 90};
    widths.resize(22, 18);
    return widths;
}

}  // namespace

IncomeBreakdownScreen::IncomeBreakdownScreen(ui::Application& app, ProgramState& state)
    : ListScreen(app, state, kBuilders), headerBand(Add<ui::StringGrid>("headerBand")) {
    Layout();
    reportGrid.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return Style(col, row);
    };
    headerBand.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        style.background = ui::colors::Face;
        style.text = ui::colors::WindowText;  // never drawn as a selected cell
        return style;
    };
}

void IncomeBreakdownScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    Heading(titleLabel, "不動産所得の収入の内訳", 420, 8, 300);
    PlaceListGrid({2, 0, ColumnWidths(), ui::ScrollBars::Vertical, kRowsInView});
    // Beside 表示, clear of the band over the grid.
    extentLabel.SetBounds(300, 50, 320, 20);
    // The grid grows by the extra header height, so it still shows the same number of data rows.
    reportGrid.SetRowHeight(0, kHeaderHeight);
    reportGrid.SetHeight(reportGrid.Height() + kHeaderHeight - kRowHeight);
    // The band over the amount, deposit and month-mark columns.
    const std::vector<int> band = {0, 309, 90, 246};
    headerBand.SetSize(4, 1);
    headerBand.SetFixedRows(0);
    headerBand.SetColWidths(band);
    headerBand.SetDefaultRowHeight(kRowHeight);
    headerBand.SetScrollBars(ui::ScrollBars::None);
    headerBand.SetParkOnExit(true);
    headerBand.SetTabStop(false);
    const std::vector<int> widths = ColumnWidths();
    // Band column 1 starts where grid column 4 starts: the grid's left edge and frame plus columns
    // 0–3 and their lines. Subtracting the frame lines up the band's inner edge with it.
    int left = reportGrid.Left() + ui::kGridFrame;
    for (int c = 0; c < 4; ++c) left += widths[c] + reportGrid.GridLineWidth();
    int width = 2 * ui::kGridFrame;
    for (int w : band) width += w + headerBand.GridLineWidth();
    headerBand.SetBounds(left - ui::kGridFrame, reportGrid.Top() - kRowHeight - 4, width,
                         kRowHeight + 2 * ui::kGridFrame);
    headerBand.SetRowCells(0, {"", "本 年 中 の 収 入 金 額", "(期末残高)", "月 経 過(参考)"});
    // Move what lies below the taller grid.
    const int shift = kHeaderHeight - kRowHeight;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&firstButton), static_cast<ui::Control*>(&lastButton),
          static_cast<ui::Control*>(&printBox), static_cast<ui::Control*>(&menuButton)})
        c->SetTop(c->Top() + shift);
    SetHeight(Height() + shift);
}

ui::CellStyle IncomeBreakdownScreen::Style(int col, int row) const {
    ui::CellStyle style;
    // The header row and the month-mark columns are centred; columns 4 through the last amount
    // column are right-aligned, and the rest keep the default.
    if (row == 0 || col >= 9)
        style.align = ui::Alignment::Center;
    else if (col >= 4 && col <= morvane::kIncomeLastAmountCol)
        style.align = ui::Alignment::Right;
    return style;
}

void IncomeBreakdownScreen::MonthChangedGrid() {
    // When the month text cannot be parsed, the whole year is shown.
    const auto month = morvane::ParseMonthChoice(monthBox.Text());
    view_.Show(morvane::IncomeStartGrid(state_.books, month.value_or(morvane::WholeYearChoice())));
    reportGrid.SetTopRow(1);
}

// Goes back to the first row, sets the taller header again and parks the band's selection.
void IncomeBreakdownScreen::AfterShow() {
    reportGrid.SetTopRow(1);
    reportGrid.SetRowHeight(0, kHeaderHeight);
    headerBand.ParkSelection();
    // The display itself tells that the journal is empty.
    displayButton.SetEnabled(true);
}

}  // namespace screens
