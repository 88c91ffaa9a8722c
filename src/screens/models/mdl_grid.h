#pragma once
// The grid of journal models that the registration and the display screens
// share: columns, headers, drawing and filling.

#include "core/books/books.h"
#include "ui/ui.h"

namespace screens::mdl_grid {

enum Col {
    kMark = 0,
    kHidden = 1,
    kNumber = 2,
    kKariCode = 3,
    kKariName = 4,
    kKariKin = 5,
    kKasiCode = 6,
    kKasiName = 7,
    kKasiKin = 8,
    kComnt = 9,
};

inline constexpr int kColumns = 10;

// Which screen the grid belongs to: empty rows without models differ, and the
// registration clears the marks on every fill.
enum class Mode { Reg, Disp };

// Columns, headers, row heights and the drawing of the cells.
void Layout(ui::StringGrid& grid, ui::Color fixedColor);

// One row per model (number and its seven fields); with no models 17 (Reg) or
// 21 (Disp) empty rows. Column 0 is cleared.
void Fill(ui::StringGrid& grid, const morvane::Books& books, Mode mode);

// The model of a grid row as the input fields receive it (amounts trimmed).
morvane::TSwkMdlArray RowModel(const ui::StringGrid& grid, int row);

// Clears column 0 of every data row.
void ClearMarks(ui::StringGrid& grid);
// Writes the mark into column 0 of rows first to last (inside the grid).
void MarkRows(ui::StringGrid& grid, int first, int last, const char* mark);

}  // namespace screens::mdl_grid
