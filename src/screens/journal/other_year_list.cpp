// The other year's list: loading a year, sticky marks set with the mouse, the
// jumps to them, the transfer of the first marked run, scrolling and drawing.

#include <algorithm>

#include "screens/common/wheel_rows.h"

#include "core/books/text_fields.h"
#include "core/engine/journal_jumps.h"
#include "screens/journal/other_year_columns.h"
#include "screens/journal/other_year_screen.h"
#include "screens/journal/search_target.h"

namespace screens {

using namespace other_year_list;

namespace {

const char* kNoJournal = "仕訳日記帳はありません。\n画面を閉じてください。";
constexpr const char* kMark = "v";
// The jumps need more rows than a page shows.
constexpr int kJumpRows = 20;

}  // namespace

void OtherYearScreen::OnShowClick() {
    const std::string item = yearBox.Text();
    if (item.empty()) {
        App().dialogs().Info("年次の指定がありません");
        return;
    }
    const std::string year = item.substr(0, 4);
    other_year_dir_ = state_.app.DataRoot + "/Y" + year;
    // A read error reaches the error box with the list as it was.
    const morvane::OtherYearJournal journal =
        morvane::ReadOtherYearJournal(state_.app.DataRoot, year);
    if (!journal.found) {
        App().dialogs().Info(kNoJournal);
        return;
    }
    titleYear.SetCaption(item);
    FillList(journal);
    if (journal.rows.empty()) {
        App().dialogs().Info(kNoJournal);
        return;
    }
    use_codes_ = journal.used;
}

// The list rebuilt from scratch: one row per line of the file, no marks.
void OtherYearScreen::FillList(const morvane::OtherYearJournal& journal) {
    rows_.SwkArray = journal.rows;
    rows_.SwkCount = static_cast<int>(journal.rows.size());
    other_find_row_ = 0;
    fusen_start_row_ = 0;
    ui::StringGrid& g = journalList;
    ui::UpdateBlock block(g);
    g.SetRowCount(1 + std::max(1, rows_.SwkCount));
    g.ClearRow(1);
    for (int r = 1; r <= rows_.SwkCount; ++r) {
        const morvane::TSwkArray& row = rows_.SwkArray[r - 1];
        g.SetRowCells(r, {row.SerNo, "", "", row.DenNo, row.MonDay, "", row.KariCode, row.KariName,
                          row.KariKin, "", row.KasiCode, row.KasiName, row.KasiKin, "", row.Comnt});
    }
    g.SetTopRow(1);
    g.SetLeftCol(1);
}

// The header's 付 jumps between marks; a click anywhere on a row marks it.
void OtherYearScreen::OnListMouseUp(const ui::MouseInfo& mouse) {
    if (mouse.row == 0 && mouse.col == kFusen)
        JumpFusen(mouse.button == ui::MouseButton::Left);
    else if (mouse.row > 0)
        MarkClick(mouse.row, mouse.button);
}

void OtherYearScreen::SetMark(int row, const std::string& mark) {
    journalList.SetCell(kFusen, row, mark);
    if (row <= rows_.SwkCount)
        rows_.SwkArray[row - 1].Fusen = mark;
}

// A left click starts a range and toggles its row; a right click spreads the
// start row's new mark over the range.
void OtherYearScreen::MarkClick(int row, ui::MouseButton button) {
    if (button == ui::MouseButton::Right && fusen_start_row_ != 0) {
        const auto [from, to] = std::minmax(fusen_start_row_, row);
        ui::UpdateBlock block(journalList);
        for (int r = from; r <= to; ++r) SetMark(r, fusen_start_mark_);
        fusen_start_row_ = 0;
    } else {
        fusen_start_row_ = row;
        fusen_start_mark_ = std::string(journalList.Cell(kFusen, row).empty() ? kMark : "");
        SetMark(row, fusen_start_mark_);
    }
    journalList.SetCol(kHidden);
}

void OtherYearScreen::JumpFusen(bool forward) {
    const int rows = journalList.RowCount();
    if (rows - 1 < kJumpRows)
        return;
    const int top = journalList.TopRow();
    if (forward) {
        if (rows - top < kJumpRows)
            return;
        if (const int r = morvane::NextFusenRow(rows_, top); r > 0)
            journalList.SetTopRow(r);
        else
            App().dialogs().Info("付箋はこれより後方にはありません");
        return;
    }
    if (top <= kJumpRows)
        return;
    if (const int r = morvane::PrevFusenRow(rows_, top); r > 0)
        journalList.SetTopRow(r);
    else
        App().dialogs().Info("付箋はこれより前方にはありません");
}

// The first run of marked rows: its first row now, the others one per action.
void OtherYearScreen::OnTransferClick() {
    const ui::StringGrid& g = journalList;
    const int count = rows_.SwkCount;
    int first = 1;
    while (first <= count && g.Cell(kFusen, first) != kMark) ++first;
    if (first > count) {
        App().dialogs().Info("付箋行がありません");
        return;
    }
    std::vector<morvane::TSwkArray> run;
    for (int r = first; r <= count && g.Cell(kFusen, r) == kMark; ++r) {
        morvane::TSwkArray row;
        row.KariCode = g.Cell(kKariCode, r);
        row.KariName = g.Cell(kKariName, r);
        row.KariKin = g.Cell(kKariKin, r);
        row.KasiCode = g.Cell(kKasiCode, r);
        row.KasiName = g.Cell(kKasiName, r);
        row.KasiKin = g.Cell(kKasiKin, r);
        row.Comnt = g.Cell(kComnt, r);
        run.push_back(std::move(row));
    }
    if (Transfer)
        Transfer(std::move(run));
    App().dialogs().Info(" 転送しました。\n「閉じる」ﾎﾞﾀﾝから「仕訳日記帳」へいきます");
}

void OtherYearScreen::ShowLastPage() {
    const int rows = journalList.RowCount();
    if (rows - journalList.TopRow() >= kJumpRows)
        journalList.SetTopRow(rows - journalList.RowsThatFit());
}

void OtherYearScreen::ListWheel(int notches, bool& handled) {
    handled = true;
    if (journalList.RowCount() <= kJumpRows)
        return;
    const int lastTop = rows_.SwkCount - journalList.RowsThatFit() + 1;
    WheelRows(journalList, notches, lastTop);
}

ui::CellStyle OtherYearScreen::DrawListCell(int col, int row, const ui::CellState& state) const {
    ui::CellStyle style;
    if (row == 0) {
        style.align = col == kComnt ? ui::Alignment::Left : ui::Alignment::Center;
        return style;
    }
    if (col == kFusen)
        style.align = ui::Alignment::Center;
    else if (col == kKariKin || col == kKasiKin)
        style.align = ui::Alignment::Right;
    if (col == kKariName || col == kKasiName)
        style.family = ui::FontFamily::Proportional;
    MarkFoundRow(style, row, other_find_row_, state);
    return style;
}

}  // namespace screens
