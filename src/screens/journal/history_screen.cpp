/*
 * Loads the journal's log entries once, when the dialog is built, and sends every display through
 * ShowEntries with a filter. The filter is empty on opening, comes from the two date fields and
 * the row field when Show is pressed, and from the entry number of the filed mark when the
 * since-filed button is pressed. The click handlers check the typed fields before any filter is
 * built. ShowEntries builds a report grid from the kept entries and counts the rows that carry an
 * entry number. It also widens the note column to the longest reason before the view shows the
 * grid.
 */
#include "screens/journal/history_screen.h"

#include <algorithm>
#include <cctype>

#include "core/books/text_fields.h"
#include "core/books/year_log.h"
#include "core/reports/history_rows.h"
#include "screens/common/place.h"
#include "ui/text_width.h"

namespace screens {

namespace {

// yyyy/mm/dd, or nothing for an open end.
bool IsDateText(const std::string& text) {
    // A blank field is accepted and leaves that end of the date range open.
    if (text.empty())
        return true;
    // Only the shape is tested: ten characters with '/' at indexes 4 and 7, for example
    // 2024/05/01, and every character a digit or '/'.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        // The cast to unsigned char keeps std::isdigit defined for the bytes of multibyte text,
        // which are negative as plain char.
        return c == '/' || std::isdigit(static_cast<unsigned char>(c));
    });
}

// Pixels that show a text in the grid's font whole: a full-width character takes
// up to 16 pixels at the platform's normal size.
int FittingWidth(const std::string& text) {
    // Eight pixels per half-width unit plus 12 pixels of margin; a text of 4 units, for example,
    // gets 4*8+12 = 44 pixels.
    return static_cast<int>(ui::HalfWidthUnits(text)) * 8 + 12;
}

// The note column never gets narrower than this, even when every reason shown is short;
// ShowEntries starts its search for the widest reason from this value.
constexpr int kNoteMinWidth = 120;

}  // namespace

HistoryScreen::HistoryScreen(ui::Application& app, const morvane::Books& books)
    : ui::Form(app, "journalHistory"),
      fromLabel(Add<ui::Label>("fromLabel")),
      fromDate(Add<ui::Edit>("fromDate")),
      toLabel(Add<ui::Label>("toLabel")),
      toDate(Add<ui::Edit>("toDate")),
      rowLabel(Add<ui::Label>("rowLabel")),
      rowNumber(Add<ui::Edit>("rowNumber")),
      showButton(Add<ui::Button>("showButton")),
      sinceFiledButton(Add<ui::Button>("sinceFiledButton")),
      countLabel(Add<ui::Label>("countLabel")),
      historyGrid(Add<ui::StringGrid>("historyGrid")),
      closeButton(Add<ui::Button>("closeButton")),
      entries_(morvane::JournalLogEntries(books)),
      view_(historyGrid) {
    SetCaption("仕訳の修正履歴：" + books.YearTitle);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(20, 60, 1080, 560);
    Place(fromLabel, "変更日", 12, 16, 44, 18);
    fromDate.SetBounds(58, 12, 90, 22);
    Place(toLabel, "～", 152, 16, 16, 18);
    toDate.SetBounds(170, 12, 90, 22);
    Place(rowLabel, "連番", 280, 16, 32, 18);
    rowNumber.SetBounds(314, 12, 56, 22);
    // The three fields take only digits and slashes, so the input method is switched off for them.
    for (ui::Edit* e : {&fromDate, &toDate, &rowNumber}) e->SetImeMode(ui::ImeMode::Off);
    fromDate.SetHint("yyyy/mm/dd");
    toDate.SetHint("yyyy/mm/dd");
    rowNumber.SetHint("その行の変更だけ");
    Place(showButton, "表 示", 380, 8, 80, 28);
    Place(sinceFiledButton, "申告後の変更", 470, 8, 110, 28);
    sinceFiledButton.SetHint("申告済みにした後の変更だけ");
    Place(countLabel, "", 596, 16, 200, 18);
    historyGrid.SetBounds(12, 44, 1056, 460);
    historyGrid.SetRowSelect(true);
    historyGrid.SetFixedRows(1);
    historyGrid.SetFixedCols(0);
    historyGrid.SetDefaultRowHeight(18);
    Place(closeButton, "戻 る", 972, 514, 96, 32);
    closeButton.SetModalResult(ui::ModalResult::Cancel);
    showButton.OnClick = [this](ui::Control&) { OnShowClick(); };
    sinceFiledButton.OnClick = [this](ui::Control&) { OnSinceFiledClick(); };
    historyGrid.SetColCount(morvane::kHistNote + 1);
    // One width per column in column order, ending with the note column, whose width ShowEntries
    // replaces on every display.
    historyGrid.SetColWidths(
        {FittingWidth("番号"), 120, 96, 84, 40, 36, 40, 110, 70, 110, 70, 150, kNoteMinWidth});
    // The grid is filled as soon as the dialog is built, with a default filter, before any button
    // is pressed.
    ShowEntries({});
}

void HistoryScreen::OnShowClick() {
    const std::string from = morvane::Trim(fromDate.Text()), to = morvane::Trim(toDate.Text());
    if (!IsDateText(from) || !IsDateText(to)) {
        App().dialogs().Info("変更日は yyyy/mm/dd で入力してください");
        return;
    }
    const std::string row = morvane::Trim(rowNumber.Text());
    // Four digits at most keeps std::stoi below well within int range; "12345" is refused with the
    // same message as text that is not a number.
    if (!row.empty() &&
        (morvane::CheckDigitText(row) != morvane::DigitText::Number || row.size() > 4)) {
        App().dialogs().Info("連番は数字で入力してください");
        return;
    }
    // A blank row field becomes 0 in the filter.
    ShowEntries({from, to, row.empty() ? 0 : std::stoi(row)});
}

void HistoryScreen::OnSinceFiledClick() {
    const int filed = morvane::FiledEntryNumber(entries_);
    // A result of 0 means no filed mark exists, so the grid is left as it is and the user is told.
    if (filed == 0) {
        App().dialogs().Info("申告済みの印はまだありません");
        return;
    }
    // The dates are left empty and the row is 0; only the fourth member, the filed entry number,
    // narrows the list.
    ShowEntries({{}, {}, 0, filed});
}

void HistoryScreen::ShowEntries(const morvane::LogFilter& filter) {
    morvane::ReportGrid grid = morvane::BuildHistoryGrid(entries_, filter);
    // Only rows with a filled number cell count as entries, so rows whose number cell is empty do
    // not raise the count.
    const auto shown = std::count_if(grid.rows.begin(), grid.rows.end(), [](const auto& cells) {
        return !cells[morvane::kHistNumber].empty();
    });
    countLabel.SetCaption(std::to_string(shown) + " 件");
    // An empty result still gets one blank row below the fixed header row.
    if (grid.rows.empty())
        grid.AddRow();
    // A reason is read whole: its column grows to the longest shown (the grid scrolls).
    int noteWidth = kNoteMinWidth;
    for (const auto& cells : grid.rows)
        noteWidth = std::max(noteWidth, FittingWidth(cells[morvane::kHistNote]));
    view_.Show(std::move(grid));
    historyGrid.SetColWidth(morvane::kHistNote, noteWidth);
}

}  // namespace screens
