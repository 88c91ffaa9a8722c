// The ledger's account choice, 表 示 with the all-in-turn sequence, 中 止 and
// ＣＳＶ出力.

#include <algorithm>

#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/engine/journal_jumps.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/reports/ledger_screen.h"

namespace screens {

namespace {

constexpr const char* kShow = "表 示";
constexpr const char* kNext = "次を表示";
constexpr std::string_view kAllCode = "****";

}  // namespace

// Typed text counts as a choice at every change, like a picked item.
void LedgerScreen::OnAccountListChange() {
    // Each change empties the grid first, so a ledger for the previous choice never stays beside a
    // new code.
    view_.Show(morvane::EmptyMotoGrid());
    const std::string text = morvane::Trim(accountList.Text());
    // The item text is split at the first space: the code comes before it and the name after it.
    // For example, "101 現金" gives code "101" and name "現金". With no space, the whole text is the
    // code and the name is empty.
    const std::size_t blank = text.find(' ');
    const std::string code = text.substr(0, blank);
    codeEdit.SetText(code);
    nameEdit.SetText(blank == std::string::npos ? "" : text.substr(blank + 1));
    if (code == kAllCode) {
        mode_ = Mode::All;
    } else {
        mode_ = Mode::One;
        fullNameLabel.SetCaption(morvane::MotoFullName(state_.books, code));
        // An empty full name means the code is not in the books. The method returns here, so 表 示
        // stays as it was.
        if (fullNameLabel.Caption().empty()) {
            App().dialogs().Info("ｺｰﾄﾞが見つかりません\n確認してください");
            return;
        }
    }
    // 表 示 is enabled, made bold and given focus, so a single Enter shows the choice.
    displayButton.SetEnabled(true);
    displayButton.SetBold(true);
    FocusControl(displayButton);
}

void LedgerScreen::OnDisplayClick() {
    const morvane::Books& books = state_.books;
    // With no journal rows, no ledger can be built.
    if (books.SwkCount == 0) {
        App().dialogs().Info("仕訳日記帳ができていません");
        return;
    }
    DialogMessages messages(App().dialogs());
    // A true result from the date-order check means a problem was reported through the dialogs,
    // and nothing is shown.
    if (morvane::CheckMonDayOrder(books, messages))
        return;
    // The code edit is filled only by a list choice, so an empty edit means nothing was chosen
    // yet.
    if (morvane::Trim(codeEdit.Text()).empty()) {
        App().dialogs().Info("元帳一覧から選んでください");
        return;
    }
    // stale_ is cleared only when a ledger was actually built. In All mode, the button's caption
    // tells whether the sequence has started: "表 示" starts it and "次を表示" steps to the next
    // account.
    if (mode_ == Mode::One) {
        if (ShowMoto(codeEdit.Text()))
            stale_ = false;
    } else if (displayButton.Caption() == kShow) {
        StartSequence();
    } else {
        NextInSequence();
    }
}

void LedgerScreen::StartSequence() {
    // An empty account list leaves the caption at "表 示", so the sequence never starts.
    if (list_.entries.empty())
        return;
    // The new caption makes the next click step through the list instead of starting again.
    displayButton.SetCaption(kNext);
    stopButton.SetEnabled(true);
    stopButton.SetBold(true);
    ShowEntry(list_.entries.front());
    all_index_ = 0;
    if (ShowMoto(list_.entries.front().cno))
        stale_ = false;
}

void LedgerScreen::NextInSequence() {
    const int next = all_index_ + 1;
    // The sequence goes through the entries in list order. After the last one, it reports the end
    // and calls EndSequence, which clears the choice and disables 表 示 until a new pick.
    if (next < static_cast<int>(list_.entries.size())) {
        ShowEntry(list_.entries[next]);
        all_index_ = next;
        ShowMoto(list_.entries[next].cno);
        return;
    }
    App().dialogs().Info("すべての表示がおわりました");
    EndSequence();
}

// all_index_ is left as it is here; only FormShow's new-year branch sets it back to -1.
void LedgerScreen::EndSequence() {
    ClearChoice();
    displayButton.SetCaption(kShow);
    displayButton.SetEnabled(false);
    displayButton.SetBold(false);
    stopButton.SetEnabled(false);
    stopButton.SetBold(false);
}

void LedgerScreen::ShowEntry(const morvane::TCnoNameArray& entry) {
    codeEdit.SetText(entry.cno);
    nameEdit.SetText(entry.name);
    fullNameLabel.SetCaption(morvane::MotoFullName(state_.books, entry.cno));
}

// Builds the account's ledger into the grid with its last lines in view.
bool LedgerScreen::ShowMoto(const std::string& code) {
    DialogMessages messages(App().dialogs());
    // An empty result means no ledger was built (any message went through the dialogs). In that
    // case moto_ and the grid keep their previous content.
    std::optional<std::vector<morvane::TMotoArray>> moto =
        morvane::BuildMoto(state_.books, messages, code);
    if (!moto)
        return false;
    // moto_ is kept because double clicks and SelectJournalLine map grid rows back to its lines.
    moto_ = std::move(*moto);
    view_.Show(morvane::MotoGrid(moto_));
    ledgerGrid.ScrollToLast();
    return true;
}

// A double click on a line of a journal row shows that row in the journal.
void LedgerScreen::OnLedgerMouseUp(const ui::MouseInfo& mouse) {
    // Grid row 0 is the header, so grid row r is moto_[r - 1]. Single clicks, the header and rows
    // past moto_ are ignored, and so are all clicks when the owner set no ShowJournalRow.
    if (mouse.clicks != 2 || mouse.row < 1 || mouse.row > static_cast<int>(moto_.size()) ||
        !ShowJournalRow)
        return;
    const int row = morvane::SwkRowOfSerNo(state_.books, moto_[mouse.row - 1].SerNo);
    if (row == 0)
        return;  // an opening, a total or a blank line
    ShowJournalRow(row);
    // The ledger hides after the jump, so the journal is in front.
    Hide();
}

void LedgerScreen::ShowAccountRow(const std::string& code, int row) {
    Show();
    const auto& entries = list_.entries;
    // The code is trimmed before the comparison, but each entry's cno is compared as it is.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& e) { return e.cno == morvane::Trim(code); });
    if (entry == entries.end()) {
        App().dialogs().Info("ｺｰﾄﾞが見つかりません\n確認してください");
        return;
    }
    // A running sequence is ended first, so the caption and 中 止 go back to their one-account
    // state.
    EndSequence();
    mode_ = Mode::One;
    // The box's items start with the all-in-turn one.
    accountList.SetItemIndex(static_cast<int>(entry - entries.begin()) + 1);
    ShowEntry(*entry);
    displayButton.SetEnabled(true);
    if (!ShowMoto(entry->cno))
        return;
    stale_ = false;
    // row is a 1-based journal row. Outside 1..SwkCount the ledger is shown with no line selected.
    if (row >= 1 && row <= state_.books.SwkCount)
        SelectJournalLine(state_.books.SwkArray[row - 1].SerNo);
}

void LedgerScreen::SelectJournalLine(const std::string& serNo) {
    for (std::size_t i = 0; i < moto_.size(); ++i)
        if (moto_[i].SerNo == serNo) {
            // Column 1 is chosen when it exists because column 0 is not seen. Row i + 1 skips the
            // header.
            ledgerGrid.SetSelection(ledgerGrid.ColCount() > 1 ? 1 : 0, static_cast<int>(i) + 1);
            return;
        }
}

void LedgerScreen::OnCsvClick() {
    using morvane::MotoCsvChoice;
    // When neither radio button is checked, the choice passed is None, and the export decides what
    // that means.
    const MotoCsvChoice choice = oneAccountRadio.Checked()    ? MotoCsvChoice::Kobetsu
                                 : allAccountsRadio.Checked() ? MotoCsvChoice::Subete
                                                              : MotoCsvChoice::None;
    DialogMessages messages(App().dialogs());
    morvane::ExportMotoCsv(
        state_.books, messages,
        morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()), list_.entries,
        choice, codeEdit.Text());
}

}  // namespace screens
