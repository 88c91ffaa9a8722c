// The list rows: filled from the journal, kept in step row by row by the
// actions, and the "*" mark of the working row.

#include "core/books/text_fields.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/search_target.h"

namespace screens {

using namespace journal_list;

// The old "*" is cleared only while its row still exists, since the list may have shrunk. Row 0 is
// the header, so r of 0 or less just drops the mark.
void JournalScreen::MarkSwkRow(int r) {
    if (swk_mark_row_ > 0 && swk_mark_row_ < journalList.RowCount())
        journalList.SetCell(kMark, swk_mark_row_, "");
    if (r > 0)
        journalList.SetCell(kMark, r, "*");
    swk_mark_row_ = r;
}

// Every column of a journal row but the "*" mark and, without fusen, the sticky mark.
void JournalScreen::PutListRow(int r, const morvane::TSwkArray& row, bool fusen) {
    ui::StringGrid& g = journalList;
    // The sticky mark is written only when fusen is true.
    if (fusen)
        g.SetCell(kFusen, r, row.Fusen);
    g.SetCell(kSerNo, r, row.SerNo);
    g.SetCell(kDenNo, r, row.DenNo);
    g.SetCell(kMonDay, r, row.MonDay);
    g.SetCell(kKariCode, r, row.KariCode);
    g.SetCell(kKariName, r, row.KariName);
    g.SetCell(kKariKin, r, row.KariKin);
    g.SetCell(kKasiCode, r, row.KasiCode);
    g.SetCell(kKasiName, r, row.KasiName);
    g.SetCell(kKasiKin, r, row.KasiKin);
    g.SetCell(kComnt, r, row.Comnt);
}

void JournalScreen::FillSwkList() {
    ui::StringGrid& g = journalList;
    // Holds back redrawing until the block ends.
    ui::UpdateBlock block(g);
    const int n = books_.SwkCount;
    // Grows the list first so that every journal row and the spares fit; grid row r shows journal
    // entry r − 1.
    if (g.RowCount() < n + kSpareRows)
        g.SetRowCount(n + kSpareRows);
    for (int r = 1; r <= n; ++r) PutListRow(r, books_.SwkArray[r - 1], true);
    // Rows left from a longer list are emptied.
    for (int r = n + 1; r < g.RowCount(); ++r) g.ClearRow(r);
    // An empty journal shows kEmptyRows blank rows. Otherwise the list keeps kSpareRows below the
    // last entry.
    g.SetRowCount(n == 0 ? kEmptyRows : n + kSpareRows);
    g.SetTopRow(1);
}

// The list shows what was stored: the journal trims the amounts and numbers the row.
void JournalScreen::ListPutRow(int r) {
    {
        ui::UpdateBlock block(journalList);
        // The row count follows SwkCount, so a row added by New fits.
        journalList.SetRowCount(books_.SwkCount + kSpareRows);
        PutListRow(r, books_.SwkArray[r - 1], false);
    }
    // Runs after the block, once the list has been redrawn.
    FocusControl(journalList);
}

void JournalScreen::ListGetRow(int r) {
    const ui::StringGrid& g = journalList;
    voucherNumber.SetText(g.Cell(kDenNo, r));
    monthDay.SetText(g.Cell(kMonDay, r));
    debitCode.SetText(g.Cell(kKariCode, r));
    debitName.SetText(g.Cell(kKariName, r));
    // The amount cells are trimmed before they are put into the edits.
    debitAmount.SetText(morvane::Trim(g.Cell(kKariKin, r)));
    creditCode.SetText(g.Cell(kKasiCode, r));
    creditName.SetText(g.Cell(kKasiName, r));
    creditAmount.SetText(morvane::Trim(g.Cell(kKasiKin, r)));
    description.SetText(g.Cell(kComnt, r));
}

void JournalScreen::ListInsertRow(int r) {
    ui::StringGrid& g = journalList;
    {
        ui::UpdateBlock block(g);
        // The journal already holds the new row at r. Rows from r down shift one place lower and
        // are renumbered, e.g. with 5 entries after an insert at 3, rows 4 → 5 and 3 → 4.
        g.SetRowCount(books_.SwkCount + kSpareRows);
        for (int i = books_.SwkCount; i > r; --i) {
            g.CopyRow(i - 1, i);
            g.SetCell(kSerNo, i, std::to_string(i));
        }
        // Row r + 1 is a copy of the old row r, so its copied "*" is cleared. The mark stays on
        // row r.
        g.SetCell(kMark, r + 1, "");
        // The "*" of a row further down moved with its row.
        if (swk_mark_row_ > r)
            swk_mark_row_ += 1;
    }
    ListPutRow(r);
    // ListPutRow leaves the sticky cell alone, so the new row's copied sticky mark is cleared
    // here.
    g.SetCell(kFusen, r, "");
}

void JournalScreen::ListDeleteRow(int r) {
    ui::StringGrid& g = journalList;
    ui::UpdateBlock block(g);
    // The journal has already lost the row. With 4 entries left after deleting row 2, rows 3, 4
    // and 5 move up to 2, 3 and 4 and are renumbered.
    for (int i = r; i <= books_.SwkCount; ++i) {
        g.CopyRow(i + 1, i);
        g.SetCell(kSerNo, i, std::to_string(i));
    }
    // The last old row is emptied, then the list drops one row.
    g.ClearRow(books_.SwkCount + 1);
    g.SetRowCount(g.RowCount() - 1);
    if (swk_mark_row_ > r)
        swk_mark_row_ -= 1;
}

// Names use a proportional font and everything else a fixed one. Header, mark and sticky cells are
// centred, amounts right-aligned, and MarkFoundRow styles the row found by the search.
ui::CellStyle JournalScreen::DrawListCell(int col, int row, const ui::CellState& state) const {
    ui::CellStyle style;
    const bool names = col == kKariName || col == kKasiName;
    style.family = names ? ui::FontFamily::Proportional : ui::FontFamily::Fixed;
    if (row == 0 || col == kMark || col == kFusen)
        style.align = ui::Alignment::Center;
    else if (col == kKariKin || col == kKasiKin)
        style.align = ui::Alignment::Right;
    MarkFoundRow(style, row, app_state_.SwkFindRow, state);
    return style;
}

}  // namespace screens
