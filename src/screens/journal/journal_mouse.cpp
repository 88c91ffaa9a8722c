// Clicks on the list: the balance with CTRL, jumps from the header, the sticky
// toggle, and taking a row or one item of it into the input row.

#include "core/books/text_fields.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

using namespace journal_list;

void JournalScreen::StringGrid4MouseUp(const ui::MouseInfo& mouse) {
    const int col = mouse.col, row = mouse.row;
    if (col < 0 || row < 0)
        return;
    if (mouse.mods.Has(ui::Ctrl))
        return CtrlClick(col, row);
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

// The current column goes to the hidden column 1, on the clicked row so that
// the list does not scroll.
void JournalScreen::ParkOnRow(int row) {
    StringGrid4.SetSelection(kHidden, row >= 1 ? row : StringGrid4.TopRow());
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
    const ui::StringGrid& g = StringGrid4;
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
            StringGrid4.SetTopRow(swk_top_row_);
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
    const std::string& cell = StringGrid4.Cell(kFusen, row);
    const std::string mark = cell.empty() ? std::string("v") : cell == "v" ? std::string() : cell;
    StringGrid4.SetCell(kFusen, row, mark);
    books_.SwkArray[row - 1].Fusen = mark;
    books_.SwkChanged = 1;
    ParkOnRow(row);
    FocusAfterRefusal();
}

void JournalScreen::PickFromRow(int col, int row) {
    const int action = app_state_.SwkAction;
    if (action == 0) {
        ParkOnRow(row);
        Refuse(msg::kNoAction);
        return;
    }
    if (action == 3 && col > kSerNo)
        return Refuse(msg::kInvalidPlace);
    if (col == kMark || col == kSerNo) {
        if (action == 1)
            return Refuse(msg::kInvalidPlace);
        return ChooseTargetRow(row);
    }
    CopyItem(col, row);
}

void JournalScreen::ChooseTargetRow(int row) {
    Edit9.SetText(morvane::Trim(StringGrid4.Cell(kSerNo, row)));
    MarkSwkRow(row);
    swk_top_row_ = StringGrid4.TopRow();
    if (app_state_.SwkAction != 4)
        ListGetRow(row);
    FocusControl(app_state_.SwkAction == 3 ? static_cast<ui::Control&>(Button2) : Edit1);
}

void JournalScreen::CopyItem(int col, int row) {
    const ui::StringGrid& g = StringGrid4;
    auto cell = [&](int c) { return morvane::Trim(g.Cell(c, row)); };
    switch (col) {
        case kDenNo:
            Edit1.SetText(cell(kDenNo));
            return FocusControl(Edit1);
        case kMonDay:
            Edit2.SetText(cell(kMonDay));
            return FocusControl(Edit2);
        case kKariCode:
        case kKariName:
            Edit3.SetText(cell(kKariCode));
            Edit4.SetText(cell(kKariName));
            return FocusControl(Edit13);
        case kKariKin:
            Edit13.SetText(cell(kKariKin));
            return FocusControl(Edit5);
        case kKasiCode:
        case kKasiName:
            Edit5.SetText(cell(kKasiCode));
            Edit6.SetText(cell(kKasiName));
            return FocusControl(Edit7);
        case kKasiKin:
            Edit7.SetText(cell(kKasiKin));
            return FocusControl(Edit8);
        case kComnt:
            Edit8.SetText(g.Cell(kComnt, row));
            return FocusControl(Edit8);
        default:
            return;
    }
}

}  // namespace screens
