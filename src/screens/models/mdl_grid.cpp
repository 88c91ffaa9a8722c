/*
 * Helpers shared by both model screens for one ten-column grid. Layout fixes the columns, headers
 * and cell drawing. Fill rebuilds every data row from books.SwkMdlArray, and RowModel reads one
 * row back into a model. ClearMarks and MarkRows write only the kMark column, so marks must be set
 * again after each Fill.
 */
#include "screens/models/mdl_grid.h"

#include <algorithm>
#include <string>

#include "core/books/text_fields.h"

namespace screens::mdl_grid {

void Layout(ui::StringGrid& grid, ui::Color fixedColor) {
    grid.SetSize(kColumns, 18);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultRowHeight(18);
    grid.SetRowHeight(0, 22);
    // The kHidden column has width 0, so a selection parked there, as the display screen's Refuse
    // does, shows nothing.
    grid.SetColWidths({15, 0, 36, 36, 143, 81, 36, 143, 81, 284});
    grid.SetRowCells(0, {"*", "", "連番", "ｺｰﾄﾞ", "借方科目", "借方金額", "ｺｰﾄﾞ", "貸方科目",
                         "貸方金額", "摘　　　要"});
    grid.SetScrollBars(ui::ScrollBars::Vertical);
    grid.SetFixedColor(fixedColor);
    grid.SetParkOnExit(true);
    // Names use the proportional font and everything else the fixed one. Headers and marks are
    // centred and amounts right-aligned. Mark cells of data rows are drawn in the window colour
    // rather than the fixed colour.
    grid.OnDrawCell = [](ui::StringGrid&, int col, int row, const ui::CellState&) {
        ui::CellStyle style;
        const bool names = col == kKariName || col == kKasiName;
        style.family = names ? ui::FontFamily::Proportional : ui::FontFamily::Fixed;
        if (row == 0 || col == kMark)
            style.align = ui::Alignment::Center;
        else if (col == kKariKin || col == kKasiKin)
            style.align = ui::Alignment::Right;
        if (col == kMark && row > 0)
            style.background = ui::colors::Window;  // the mark without a fill
        return style;
    };
}

void Fill(ui::StringGrid& grid, const morvane::Books& books, Mode mode) {
    ui::UpdateBlock block(grid);
    const int count = books.SwkMdlCount;
    const int emptyRows = mode == Mode::Reg ? 17 : 21;
    // Exactly one row per model plus the header. Example: 5 models give 6 rows; none give 18 rows
    // in Reg mode or 22 in Disp mode.
    grid.SetRowCount(count > 0 ? count + 1 : emptyRows + 1);
    // Every data row is cleared, marks included, so nothing of an earlier fill survives.
    for (int r = 1; r < grid.RowCount(); ++r) grid.ClearRow(r);
    for (int i = 0; i < count; ++i) {
        const morvane::TSwkMdlArray& m = books.SwkMdlArray[i];
        // The eight values start at kNumber, filling columns 2 to 9.
        grid.SetRowCells(i + 1,
                         {std::to_string(i + 1), m.KariCode, m.KariName, m.KariKin, m.KasiCode,
                          m.KasiName, m.KasiKin, m.Comnt},
                         kNumber);
    }
}

morvane::TSwkMdlArray RowModel(const ui::StringGrid& grid, int row) {
    morvane::TSwkMdlArray m;
    m.KariCode = grid.Cell(kKariCode, row);
    m.KariName = grid.Cell(kKariName, row);
    // Only the two amounts are trimmed; codes, names and the description are taken as the cells
    // hold them.
    m.KariKin = morvane::Trim(grid.Cell(kKariKin, row));
    m.KasiCode = grid.Cell(kKasiCode, row);
    m.KasiName = grid.Cell(kKasiName, row);
    m.KasiKin = morvane::Trim(grid.Cell(kKasiKin, row));
    m.Comnt = grid.Cell(kComnt, row);
    return m;
}

void ClearMarks(ui::StringGrid& grid) {
    ui::UpdateBlock block(grid);
    for (int r = 1; r < grid.RowCount(); ++r) grid.SetCell(kMark, r, "");
}

void MarkRows(ui::StringGrid& grid, int first, int last, const char* mark) {
    ui::UpdateBlock block(grid);
    // Clamped to the data rows: a first below 1 starts at 1, rows past the end are skipped, and
    // first > last writes nothing.
    for (int r = std::max(first, 1); r <= last && r < grid.RowCount(); ++r)
        grid.SetCell(kMark, r, mark);
}

}  // namespace screens::mdl_grid
