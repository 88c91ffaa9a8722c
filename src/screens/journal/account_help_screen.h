#pragma once
// 科目名ヘルプ: the named accounts of the chart; a right click sends an account
// (or its memo) into the field of the journal or the model registration that
// had the focus. Stays on top, not modal; lives for the whole run.

#include <string>
#include <vector>

#include "screens/common/change_listener.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

// A screen the help sends accounts into.
class AccountHelpTarget {
  public:
    virtual ~AccountHelpTarget() = default;
    // The entry field with this field number (SwkFieldNo or MdlFieldNo), nullptr
    // for a number that names none.
    virtual ui::Edit* HelpField(int fieldNo) = 0;
    // The number of the field that has (or last had) the focus.
    virtual int HelpFieldNo() const = 0;
};

// Where a right click sends the account, chosen by the field number of the
// focused field (the same numbers on the journal and the model registration).
enum class HelpDestination { None, Debit, Credit, Description, OldCode, NewCode };
HelpDestination DestinationOf(int fieldNo);

// Field numbers the help writes into.
inline constexpr int kDebitCodeNo = 3, kDebitNameNo = 4, kCreditCodeNo = 5, kCreditNameNo = 6,
                     kDescriptionNo = 8, kOldCodeNo = 11, kNewCodeNo = 12;

class AccountHelp : public ui::Form {
  public:
    AccountHelp(ui::Application& app, ProgramState& state);

    // Opened for the screen whose fields it fills. A help already shown comes to
    // the front and keeps its destination.
    void Open(AccountHelpTarget& target);
    // The screen goes: a help that fills its fields closes.
    void Forget(const AccountHelpTarget& target);

    ui::Label& destinationLabel;  // 転送先：
    ui::Panel& destinationPanel;  // 借 方, 貸 方, 摘 要, 前ｺｰﾄﾞ, 後ｺｰﾄﾞ, な し
    ui::StringGrid& accountGrid;
    ui::Label& howLabel;  // 転送はｺｰﾄﾞを右ｸﾘｯｸ
    ui::Button& firstPageButton;
    ui::Button& lastPageButton;
    ui::Button& closeButton;

  private:
    void Layout();
    void FillAccounts();
    int FieldNo() const;
    void OnGridMouseUp(const ui::MouseInfo& mouse);
    void Transfer(int row);
    void JumpClass(bool forward);
    void GridWheel(int notches, bool& handled);
    void CloseHelp(bool transferred);
    ui::CellStyle DrawCell(int col, int row) const;

    ProgramState& state_;
    AccountHelpTarget* target_ = nullptr;
    // The list follows the chart as it changes.
    ChangeListener accounts_changed_{state_.books, morvane::Changed::Accounts,
                                     [this](morvane::ChangeSet) { FillAccounts(); }};
    std::vector<std::string> marks_;
};

}  // namespace screens
