#pragma once
// Placing the controls of the report screens, as their designer would.

#include <vector>
#include "screens/common/place.h"

#include "core/books/books.h"
#include "ui/ui.h"

namespace screens::reports {

inline constexpr ui::Color kDarkRed = ui::Rgb(128, 0, 0);
inline constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
inline constexpr int kRowHeight = 20;

// A large bold heading.
void Heading(ui::Label& label, const char* caption, int left, int top, int width);

struct GridSpec {
    int rows;  // the header row included
    int fixedCols;
    std::vector<int> widths;
    ui::ScrollBars bars;
    int rowsInView;     // data rows in view below the header
    int viewWidth = 0;  // width in pixels; 0 shows every column
};

// Sizes, fixed parts and geometry: exactly rowsInView data rows show, no more.
void PlaceGrid(ui::StringGrid& grid, const GridSpec& spec, int left, int top);

// The month box: "年次" chosen, 13 lines.
void PlaceMonthBox(ui::ComboBox& box, int left, int top);

// The journal-progress text, in dark red.
void ShowSwkExtent(const morvane::Books& books, ui::Label& label);

}  // namespace screens::reports
