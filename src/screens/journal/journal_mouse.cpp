// Clicks on the list: the balance with CTRL, jumps from the header, the sticky
// toggle, and taking a row or one item of it into the input row.

#include "core/books/text_fields.h"
#include "core/engine/journal_edits.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

using namespace journal_list;

void JournalScreen::OnJournalListMouseUp(const ui::MouseInfo& mouse) {
    const int col = mouse.col, row = mouse.row;
    if (col < 0 || row < 0)
        return;
    if (mouse.mods.Has(ui::Ctrl))
        return CtrlClick(col, row);
    if (mouse.clicks == 2 && mouse.button == ui::MouseButton::Left && col >= kSerNo && row >= 1 &&
        row <= books_.SwkCount)
        return OpenLedgerOfRow(col, row);
    if (row == 0)
        return HeaderClick(col, mouse.button);
    // The rows below the journal hold nothing to mark.
    if (col == kFusen) {
        if (row <= books_.SwkCount)
            ToggleFusen(row);
        return;
    }
    if (col >= kSerNo && mouse.button == ui::MouseButton::Left)
        return;
    PickFromRow(col, row);
}

// The debit account's ledger, the credit account's from the credit side (or
// when the row has no debit account).
void JournalScreen::OpenLedgerOfRow(int col, int row) {
    const morvane::TSwkArray& r = books_.SwkArray[row - 1];
    const bool creditSide = col >= kKasiCode && col < kComnt;
    const std::string code =
        morvane::Trim(creditSide || morvane::Trim(r.KariCode).empty() ? r.KasiCode : r.KariCode);
    if (code.empty() || !ShowLedgerRow)
        return;
    ShowLedgerRow(code, row);
    Hide();
}

void JournalScreen::ShowRow(int row) {
    Show();
    journalList.SetTopRow(row);
    journalList.SetSelection(kSerNo, row);
}

// The current column goes to the hidden column 1, on the clicked row so that
// the list does not scroll.
void JournalScreen::ParkOnRow(int row) {
    journalList.SetSelection(kHidden, row >= 1 ? row : journalList.TopRow());
}

void JournalScreen::Refuse(const std::string& text) {
    App().dialogs().Info(text);
    FocusAfterRefusal();
}

// Header and empty rows have no journal row to count up to: refused like any
// other place without an account.
void JournalScreen::CtrlClick(int col, int row) {
    const bool kari = col == kKariCode || col == kKariName;
    const bool kasi = col == kKasiCode || col == kKasiName;
    const int codeCol = kari ? kKariCode : kKasiCode;
    const ui::StringGrid& g = journalList;
    if ((!kari && !kasi) || row < 1 || row > books_.SwkCount ||
        morvane::Trim(g.Cell(codeCol, row)).empty()) {
        ParkOnRow(row);
        Refuse(msg::kInvalidPlace);
        return;
    }
    ZanCheck(true, g.Cell(kSerNo, row), g.Cell(codeCol, row), g.Cell(codeCol + 1, row));
}

void JournalScreen::HeaderClick(int col, ui::MouseButton button) {
    const bool left = button == ui::MouseButton::Left;
    if (col == kMark) {
        if (swk_top_row_ != 0)
            journalList.SetTopRow(swk_top_row_);
    } else if (col == kFusen) {
        JumpFusen(left);
    } else if (col == kMonDay) {
        JumpMonth(left);
    } else {
        App().dialogs().Info(msg::kInvalidPlace);
    }
    FocusAfterRefusal();
}

// "v" is the user's mark; the compound check's "x" stays until the check clears it.
void JournalScreen::ToggleFusen(int row) {
    const std::string& cell = journalList.Cell(kFusen, row);
    const std::string mark = cell.empty() ? std::string("v") : cell == "v" ? std::string() : cell;
    journalList.SetCell(kFusen, row, mark);
    morvane::SetJournalMark(books_, row - 1, mark);
    ParkOnRow(row);
    FocusAfterRefusal();
}

void JournalScreen::PickFromRow(int col, int row) {
    const JournalAction action = app_state_.SwkAction;
    if (action == JournalAction::None) {
        ParkOnRow(row);
        Refuse(msg::kNoAction);
        return;
    }
    if (action == JournalAction::Delete && col > kSerNo)
        return Refuse(msg::kInvalidPlace);
    if (col == kMark || col == kSerNo) {
        if (action == JournalAction::New)
            return Refuse(msg::kInvalidPlace);
        return ChooseTargetRow(row);
    }
    CopyItem(col, row);
}

void JournalScreen::ChooseTargetRow(int row) {
    serialNumber.SetText(morvane::Trim(journalList.Cell(kSerNo, row)));
    MarkSwkRow(row);
    swk_top_row_ = journalList.TopRow();
    if (app_state_.SwkAction != JournalAction::Insert)
        ListGetRow(row);
    FocusControl(app_state_.SwkAction == JournalAction::Delete
                     ? static_cast<ui::Control&>(actionButton)
                     : voucherNumber);
}

void JournalScreen::CopyItem(int col, int row) {
    const ui::StringGrid& g = journalList;
    auto cell = [&](int c) { return morvane::Trim(g.Cell(c, row)); };
    switch (col) {
        case kDenNo:
            voucherNumber.SetText(cell(kDenNo));
            return FocusControl(voucherNumber);
        case kMonDay:
            monthDay.SetText(cell(kMonDay));
            return FocusControl(monthDay);
        case kKariCode:
        case kKariName:
            debitCode.SetText(cell(kKariCode));
            debitName.SetText(cell(kKariName));
            return FocusControl(debitAmount);
        case kKariKin:
            debitAmount.SetText(cell(kKariKin));
            return FocusControl(creditCode);
        case kKasiCode:
        case kKasiName:
            creditCode.SetText(cell(kKasiCode));
            creditName.SetText(cell(kKasiName));
            return FocusControl(creditAmount);
        case kKasiKin:
            creditAmount.SetText(cell(kKasiKin));
            return FocusControl(description);
        case kComnt:
            description.SetText(g.Cell(kComnt, row));
            return FocusControl(description);
        default:
            return;
    }
}

}  // namespace screens
