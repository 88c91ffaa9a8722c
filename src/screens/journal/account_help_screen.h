#pragma once
// 科目名ヘルプ: the named accounts of the chart; a right click sends an account
// (or its memo) into the field of the journal or the model registration that
// had the focus. Stays on top, not modal; lives for the whole run.

#include <string>
#include <vector>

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

    // The journal (HelpFromMdl 0) or the model registration (1, nullptr when it closes).
    void SetJournal(AccountHelpTarget* journal) { journal_ = journal; }
    void SetModelRegistration(AccountHelpTarget* models) { models_ = models; }

    // The caller has set HelpFromMdl. A help already shown comes to the front
    // and keeps its destination.
    void Open();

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
    AccountHelpTarget* Target() const;
    void OnGridMouseUp(const ui::MouseInfo& mouse);
    void Transfer(int row);
    void JumpClass(bool forward);
    void GridWheel(int notches, bool& handled);
    void CloseHelp(bool transferred);
    ui::CellStyle DrawCell(int col, int row) const;

    ProgramState& state_;
    AccountHelpTarget* journal_ = nullptr;
    AccountHelpTarget* models_ = nullptr;
    std::vector<std::string> marks_;
};

}  // namespace screens
