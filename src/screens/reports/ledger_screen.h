#pragma once
// 勘定元帳: the ledger of one account, or of every account in turn, and the
// files "009 @.txt". Lives for the whole run; MotoReset tells it at its next
// showing that the year changed, the books' announcements that rows or
// accounts did.

#include <functional>
#include <vector>

#include "core/books/records.h"
#include "core/reports/ledger_list.h"
#include "screens/common/change_listener.h"
#include "screens/common/program_state.h"
#include "screens/common/report_grid_view.h"
#include "ui/ui.h"

namespace screens {

class LedgerScreen : public ui::Form {
  public:
    LedgerScreen(ui::Application& app, ProgramState& state);

    // Set by the owner: show the main menu / the journal screen.
    std::function<void()> ShowMenu;
    std::function<void()> ShowJournal;
    // Set by the owner: the journal with the list row (1-based) at the top, selected.
    std::function<void(int row)> ShowJournalRow;

    // Shows the ledger of the account with the line of the journal's list row
    // (1-based) selected (帳簿間の相互関連性: from a journal row to its ledger line).
    void ShowAccountRow(const std::string& code, int row);

    const std::vector<morvane::TCnoNameArray>& CnoNameArray() const { return list_.entries; }

    ui::Label& titleLabel;        // 勘　定　元　帳
    ui::Label& accountListLabel;  // 元帳一覧：
    ui::ComboBox& accountList;
    ui::Button& displayButton;  // 表 示 / 次を表示
    ui::Button& stopButton;     // 中 止
    ui::Edit& codeEdit;         // コード：
    ui::Edit& nameEdit;         // 科目名：
    ui::Label& fullNameLabel;   // the account's full name
    ui::StringGrid& ledgerGrid;
    ui::Button& firstButton;            // 先頭
    ui::Button& lastButton;             // 末尾
    ui::Button& menuButton;             // メニューへ
    ui::Button& journalButton;          // 仕訳日記帳へ
    ui::GroupBox& printBox;             // 印刷用
    ui::RadioButton& oneAccountRadio;   // 個別
    ui::RadioButton& allAccountsRadio;  // すべて
    ui::Button& csvButton;              // ＣＳＶ出力
    ui::Button& pdfButton;              // ＰＤＦ出力 (every account)
    // Set by the shell, which then enables ＰＤＦ出力: the general ledger as a PDF.
    std::function<void()> PrintPdf;

  private:
    enum class Mode { None, One, All };

    void Layout();
    void LayoutBottom();
    void Wire();
    void FormShow();
    void BooksChanged();
    void ClearChoice();

    // ledger_display.cpp
    void OnAccountListChange();
    void OnDisplayClick();
    void StartSequence();
    void NextInSequence();
    void EndSequence();
    void ShowEntry(const morvane::TCnoNameArray& entry);
    bool ShowMoto(const std::string& code);
    void OnCsvClick();
    void OnLedgerMouseUp(const ui::MouseInfo& mouse);
    void SelectJournalLine(const std::string& serNo);

    ProgramState& state_;
    // The journal or the chart changed since a ledger was last shown: the
    // choice is cleared (at once when the screen shows, else at its showing).
    bool stale_ = false;
    ChangeListener rows_changed_{state_.books, morvane::Changed::Rows | morvane::Changed::Accounts,
                                 [this](morvane::ChangeSet) { BooksChanged(); }};
    ReportGridView view_;
    morvane::LedgerList list_;
    std::vector<morvane::TMotoArray> moto_;  // MotoArray
    Mode mode_ = Mode::None;                 // MotoMode
    int all_index_ = -1;                     // MotoAllIndex
};

}  // namespace screens
