/*
 * Shared placement helpers for the report screens: a bold heading, a string grid sized from a
 * GridSpec, the month drop-down and the journal-extent caption. PlaceGrid derives the grid's outer
 * size from its column widths, grid lines, frame and scroll bars, so that the requested number of
 * data rows fits below the header and no more.
 */
#include "screens/reports/report_layout.h"

#include "screens/common/place.h"

#include "core/books/swk_file.h"
#include "core/reports/month_choice.h"
#include "core/reports/swk_extent_label.h"

namespace screens::reports {

namespace {

constexpr int kFrame = ui::kGridFrame;
constexpr int kScrollBar = ui::kScrollBarThickness;

}  // namespace

void Heading(ui::Label& label, const char* caption, int left, int top, int width) {
    Place(label, caption, left, top, width, 28);
    ui::Font font = label.Font();
    font.bold = true;
    font.pixels = 20;
    label.SetFont(font);
}

void PlaceGrid(ui::StringGrid& grid, const GridSpec& spec, int left, int top) {
    grid.SetSize(static_cast<int>(spec.widths.size()), spec.rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(spec.fixedCols);
    grid.SetColWidths(spec.widths);
    grid.SetDefaultRowHeight(kRowHeight);
    grid.SetScrollBars(spec.bars);
    grid.SetParkOnExit(true);
    const int line = grid.GridLineWidth();
    int width = 2 * kFrame;
    // Each column adds its width plus one grid line. For example, widths {100, 80} with a line
    // width of 1 give 2*kFrame + 101 + 81.
    for (int w : spec.widths) width += w + line;
    const bool vertical =
        spec.bars == ui::ScrollBars::Vertical || spec.bars == ui::ScrollBars::Both;
    const bool horizontal =
        spec.bars == ui::ScrollBars::Horizontal || spec.bars == ui::ScrollBars::Both;
    if (vertical)
        width += kScrollBar;
    // A set viewWidth replaces the summed width, so columns beyond it are reached by scrolling.
    if (spec.viewWidth > 0)
        width = spec.viewWidth;
    // The +1 is for the header row. For example, rowsInView 10 with a line width of 1 gives
    // 2*kFrame + 11 * 21 = 2*kFrame + 231, before any horizontal bar.
    int height = 2 * kFrame + (spec.rowsInView + 1) * (kRowHeight + line);
    if (horizontal)
        height += kScrollBar;
    grid.SetBounds(left, top, width, height);
}

void PlaceMonthBox(ui::ComboBox& box, int left, int top) {
    box.SetBounds(left, top, 90, 24);
    box.SetStyle(ui::ComboStyle::DropDownList);
    box.SetDropDownCount(13);
    box.SetItems(morvane::MonthItems());
    // Index 0 selects the first item of MonthItems, which the header calls 年次; the list shows 13
    // lines at once.
    box.SetItemIndex(0);
}

void ShowSwkExtent(const morvane::Books& books, ui::Label& label) {
    label.SetCaption(morvane::SwkFilledLabel(morvane::GetSwkExtent(books)));
    label.SetFontColor(kDarkRed);
}

}  // namespace screens::reports
