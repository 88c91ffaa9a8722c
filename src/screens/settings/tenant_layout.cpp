// Controls of the tenant screen as the designer placed them.

#include <algorithm>

#include "screens/common/header_grid.h"
#include "screens/settings/tenant_screen.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kHeaderColor = ui::Rgb(254, 235, 190);
// Shared by the input header grid and the list's header row, so both headers have the same height.
constexpr int kHeaderHeight = 36;
constexpr int kListRowHeight = 18;
// The list is sized to show exactly this many data rows. tenant_list.cpp keeps its own kRowsInView
// of 10 for scrolling limits.
constexpr int kListRowsInView = 10;
// Width of each of the 13 mark columns (previous year plus twelve months), in both the input row
// and the list.
constexpr int kMarkWidth = 18;
constexpr int kLeft = 10;

// Yields 13 two-line captions: the previous year first, then months 1 to 12.
std::vector<std::string> MonthHeaders() {
    std::vector<std::string> headers = {"前\n年"};
    for (int m = 1; m <= 12; ++m) headers.push_back(std::to_string(m) + "\n月");
    return headers;
}

// Appends 13 mark columns so that the column count matches MonthHeaders.
std::vector<int> WithMarkWidths(std::vector<int> widths) {
    widths.insert(widths.end(), 13, kMarkWidth);
    return widths;
}

// A grid that only carries captions on the header colour.
void CaptionGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                 const std::vector<int>& widths, int left, int top, int height) {
    PlaceCaptionGrid(grid, captions, widths, left, top, height, kHeaderColor);
}

}  // namespace

void TenantScreen::LayoutActions() {
    SetColor(kFormColor);
    PlaceRowActions(actionGroup, {newAction, correctAction, deleteAction, insertAction}, kLeft);
    actionButton.SetCaption("ｱｸｼｮﾝ");
    actionButton.SetBounds(350, 18, 100, 34);
    // Stays disabled until ChooseAction enables it.
    actionButton.SetEnabled(false);
    clearButton.SetCaption("入力欄クリアー");
    clearButton.SetBounds(460, 18, 120, 34);
    closeButton.SetCaption("閉じる");
    closeButton.SetBounds(590, 18, 90, 34);
    keyHelp.SetCaption(" 入力欄移動\n  右へ：Enter\n  左へ：CTRL+← ");
    keyHelp.SetBounds(700, 4, 110, 60);
    markHelp.SetCaption(
        " 何もしないで右へ：Enter\n 何もしないで左へ：CTRL+← \n --を表示して右へ：→\n "
        "--を消去して右へ：Delete");
    markHelp.SetBounds(820, 4, 190, 66);
}

// The first header width is 0, so widths[i + 1] is the width of InputFields()[i]. Each edit starts
// where the previous one ended plus the 1-pixel line, so the edits sit under their header columns.
void TenantScreen::LayoutInput() {
    inputLabel.SetCaption("入力欄：");
    inputLabel.SetBounds(kLeft, 72, 80, 18);
    const std::vector<int> widths = WithMarkWidths({0, 24, 150, 92, 73, 85});
    std::vector<std::string> headers = {
        "", "No", "賃借人", "本年中の\n賃貸期間", "賃貸料\n(月額)", "保証金\n敷 金"};
    for (const std::string& h : MonthHeaders()) headers.push_back(h);
    const int line = 1;
    // The mark caption starts where the six leading columns end. Its single column spans 13 marks
    // and 12 lines: 13 × (18 + 1) − 1 = 246.
    const int markLeft = kLeft + GridWidth({0, 24, 150, 92, 73, 85}, line) - ui::kGridFrame;
    CaptionGrid(inputMarkHeader, {"月 経 過(参考)"}, {13 * (kMarkWidth + line) - line}, markLeft,
                72, 18);
    CaptionGrid(inputHeader, headers, widths, kLeft, 94, kHeaderHeight);

    // Edits sit two pixels below the header grid.
    const int top = inputHeader.Top() + inputHeader.Height() + 2;
    int x = kLeft + ui::kGridFrame;
    const std::vector<ui::Edit*> fields = InputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int w = widths[i + 1];
        ui::Edit& e = *fields[i];
        e.SetBounds(x, top, w + line, 22);
        // FieldIndex subtracts one from this tag, and the keyboard handlers steer focus by it.
        e.SetTag(static_cast<int>(i) + 1);
        e.SetColor(ui::colors::Window);
        x += w + line;
    }
    number.SetImeMode(ui::ImeMode::Off);
    tenantName.SetImeMode(ui::ImeMode::Hiragana);
    period.SetImeMode(ui::ImeMode::Off);
    for (ui::Edit* e : {&rent, &deposit}) {
        e->SetAlignment(ui::Alignment::Right);
        e->SetImeMode(ui::ImeMode::Off);
    }
    for (ui::Edit* e : marks) e->SetAlignment(ui::Alignment::Center);
    periodHelp.SetCaption("月/日--月/日");
    // LayoutList positions itself from periodHelp, so LayoutInput has to run before it.
    periodHelp.SetBounds(period.Left() + 4, top + 24, 90, 16);
}

// Also reads markHelp's bounds for the form width, so LayoutActions must run first as well.
void TenantScreen::LayoutList() {
    const int top = periodHelp.Top() + 26;
    listLabel.SetCaption("賃借人一覧：");
    listLabel.SetBounds(kLeft, top, 100, 18);
    for (ui::Button* b : {&firstRowButton, &lastRowButton}) b->SetStyle(ui::ButtonStyle::Speed);
    firstRowButton.SetCaption("先頭");
    firstRowButton.SetBounds(kLeft + 110, top - 4, 50, 24);
    lastRowButton.SetCaption("末尾");
    lastRowButton.SetBounds(kLeft + 164, top - 4, 50, 24);
    PlaceUndoButtons(undoButton, redoButton, kLeft + 236, top - 4, 74, 24);

    // Column 0 (14 px) holds the "*" row mark and column 1 has zero width. Next come No, name,
    // period, rent and deposit, then 13 marks. That is 20 columns, matching SetSize below.
    const std::vector<int> widths = WithMarkWidths({14, 0, 24, 147, 91, 73, 85});
    const int line = tenantList.GridLineWidth();
    const int markLeft = kLeft + GridWidth({14, 0, 24, 147, 91, 73, 85}, line) - ui::kGridFrame;
    CaptionGrid(listMarkHeader, {"月 経 過(参考)"}, {13 * (kMarkWidth + line) - line}, markLeft,
                top, 18);
    // Two rows to start with: the header and one data row. FillTenantList resizes the row count to
    // fit the tenants.
    tenantList.SetSize(20, 2);
    tenantList.SetFixedRows(1);
    tenantList.SetFixedCols(1);
    tenantList.SetColWidths(widths);
    tenantList.SetDefaultRowHeight(kListRowHeight);
    tenantList.SetRowHeight(0, kHeaderHeight);
    tenantList.SetScrollBars(ui::ScrollBars::Vertical);
    tenantList.SetParkOnExit(true);
    tenantList.SetSkipHiddenColumns(false);
    std::vector<std::string> headers = {
        "*", "", "No", "賃借人", "本年中の\n賃貸期間", "賃貸料\n(月額)", "保証金\n敷 金"};
    for (const std::string& h : MonthHeaders()) headers.push_back(h);
    tenantList.SetRowCells(0, headers);
    // Two frames, the header row with its line, and ten data rows each with its line. With a line
    // of 1 that is 2 × frame + 37 + 190.
    const int height =
        2 * ui::kGridFrame + kHeaderHeight + line + kListRowsInView * (kListRowHeight + line);
    tenantList.SetBounds(kLeft, top + 22, GridWidth(widths, line) + ui::kScrollBarThickness,
                         height);
    // Row 0 gets the header style. Columns 5 and 6 (rent and deposit) are right-aligned, and
    // column 0 and the mark columns from 7 on are centred.
    tenantList.OnDrawCell = [](ui::StringGrid&, int col, int row, const ui::CellState&) {
        if (row == 0)
            return HeaderCellStyle(kHeaderColor);
        ui::CellStyle style;
        if (col == 5 || col == 6)
            style.align = ui::Alignment::Right;
        else if (col >= 7 || col == 0)
            style.align = ui::Alignment::Center;
        return style;
    };
    // The form is wide enough for whichever reaches further right, the list or the mark help, plus
    // the left margin.
    SetWidth(std::max(tenantList.Left() + tenantList.Width(), markHelp.Left() + markHelp.Width()) +
             kLeft);
    SetHeight(tenantList.Top() + tenantList.Height() + 12);
}

}  // namespace screens
