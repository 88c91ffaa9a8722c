#pragma once
// 仕訳日記帳: the input row with its four actions above, the journal list
// below, with search, sticky marks, jumps, the bulk code change, the balance
// box and the CSV file. Lives for the whole run; shown and hidden.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/account_codes.h"
#include "core/books/records.h"
#include "core/engine/journal_edits.h"
#include "core/engine/swk_history.h"
#include "screens/common/change_listener.h"
#include "screens/common/entry_row.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace morvane {
struct SwkInput;
}

namespace screens {

// The number of each entry field (its tag). While a field has the focus
// SwkFieldNo is its number less 10: the account help reads it to know which
// field an account goes into.
enum class JournalField {
    None = 0,  // the saved description
    VoucherNumber = 11,
    MonthDay = 12,
    DebitCode = 13,
    DebitName = 14,
    CreditCode = 15,
    CreditName = 16,
    CreditAmount = 17,
    Description = 18,
    SerialNumber = 19,
    DebitAmount = 20,
    OldCode = 21,
    NewCode = 22,
};

constexpr int SwkFieldNoOf(JournalField field) {
    return static_cast<int>(field) - 10;
}

// The action chosen in the input row (AppState::SwkAction), also the tag of its
// radio button.
using morvane::JournalAction;

// What the search looks for; the values are the tags of the choice buttons.
enum class SearchKind {
    None = 0,
    MarkOrMonth = 5,
    Amount = 7,
    Description = 8,
    Code = 9,
    Voucher = 10,
};

class JournalScreen : public ui::Form {
  public:
    JournalScreen(ui::Application& app, ProgramState& state);

    // Set by the shell: shows the main menu / the general ledger.
    std::function<void()> ShowMenu;
    std::function<void()> ShowLedger;
    // Set by the shell: the general ledger of the account with the line of the
    // list row (1-based) selected.
    std::function<void(const std::string& code, int row)> ShowLedgerRow;
    // Set by the shell: shows the other-year journal beside this screen.
    std::function<void()> ShowOtherYear;
    // Set by the shell, which then enables ＰＤＦ出力: the journal as a PDF to keep.
    std::function<void()> PrintPdf;
    // Set with the model screens: 表示, 登録, 科目ヘルプ, 仕訳の例.
    std::function<void()> ShowModels;
    std::function<void()> RegisterModels;
    std::function<void()> ShowAccountHelp;
    std::function<void()> ShowExamples;
    // Set with the model screens: 銀行明細の取込 (it shares the account help).
    std::function<void()> ImportStatement;

    // Rebuilds the list from the journal and scrolls it to row 1.
    void FillSwkList();
    // Shows the screen with the list row (1-based) at the top, selected.
    void ShowRow(int row);
    // After a year is read: the list, with its last page in view.
    void YearOpened();
    // After the compound check marked rows "x": the list, at the first marked row.
    void ShowCompoundMarks();

    // Transfers into the input row, one row per action.
    void StartModelTransfer(int first, int count);
    void StartOtherYearTransfer(std::vector<morvane::TSwkArray> rows);
    // The tax return's entry: one row, nothing left to follow it.
    void StartTaxTransfer(const morvane::TSwkArray& row);

    // Rows an import booked: the list shows them, one undo step takes them back.
    void RowsBooked(morvane::RowsAdded step);

    // The list row with the "*" mark (0 for none), the remembered top row.
    int SwkMarkRow() const { return swk_mark_row_; }
    int SwkTopRow() const { return swk_top_row_; }

    // Input row.
    ui::Label& inputRowLabel;
    ui::StringGrid& fieldCaptionGrid;        // 連番 .. 金額
    ui::StringGrid& sideCaptionGrid;         // 上段：借方 / 下段：貸方
    ui::StringGrid& descriptionCaptionGrid;  // 摘要
    ui::Edit& serialNumber;                  // 連番
    ui::Edit& voucherNumber;                 // 伝票
    ui::Edit& monthDay;                      // 月/日
    ui::Edit& debitCode;
    ui::Edit& debitName;
    ui::Edit& debitAmount;
    ui::Edit& creditCode;
    ui::Edit& creditName;
    ui::Edit& creditAmount;
    ui::Edit& description;                 // 摘要
    ui::Edit& savedDescription;            // 摘要欄の保存域
    ui::Panel& monthDayStore;              // 月/日 保存域
    ui::Button& saveDescriptionButton;     // ↓
    ui::Button& restoreDescriptionButton;  // ↑
    ui::GroupBox& actionGroup;
    ui::RadioButton& newAction;      // 新規
    ui::RadioButton& correctAction;  // 訂正
    ui::RadioButton& deleteAction;   // 削除
    ui::RadioButton& insertAction;   // 前に挿入
    ui::Button& actionButton;        // carries out the chosen action
    ui::Button& clearInputButton;    // 入力欄クリアー
    ui::Button& undoButton;          // 元に戻す (Ctrl+Z)
    ui::Button& redoButton;          // やり直し (Ctrl+Y)
    ui::Label& transferLeftLabel;    // 転送残
    ui::Edit& transferLeft;
    ui::Panel& accountHelpPanel;      // 科目ヘルプ
    ui::Panel& examplesPanel;         // 仕訳の例
    ui::GroupBox& modelGroup;         // 仕訳モデル
    ui::Button& showModelsButton;     // 表示
    ui::Button& registerModelButton;  // 登録
    ui::Button& otherYearButton;      // 他年次の仕訳日記帳
    ui::Button& bankImportButton;     // 銀行明細の取込
    ui::Button& historyButton;        // 修正履歴
    ui::Button& rangeSearchButton;    // 条件検索
    ui::Button& filedButton;          // 申告済みにする
    ui::Label& filedLabel;            // 申告済み（when）
    ui::Button& menuButton;           // メニューへ
    ui::Button& ledgerButton;         // 勘定元帳へ
    ui::Label& keyHelpLabel;

    // List.
    ui::Label& listLabel;
    ui::StringGrid& journalList;
    std::array<ui::Button*, 12> monthButtons;  // １月 .. 12月
    ui::Button& firstPageButton;               // 先頭
    ui::Button& lastPageButton;                // 末尾
    ui::Button& pageBackButton;                // ＜
    ui::Button& pageForwardButton;             // ＞
    ui::Label& balanceHelpLabel;
    ui::GroupBox& searchGroup;           // 検索
    ui::RadioButton& searchVoucher;      // 伝票
    ui::RadioButton& searchMarkOrMonth;  // 付箋/月
    ui::RadioButton& searchCode;         // 借(貸)方ｺｰﾄﾞ
    ui::RadioButton& searchAmount;       // 借(貸)金額
    ui::RadioButton& searchDescription;  // 摘要
    ui::Panel& searchHintPanel;
    ui::ComboBox& searchText;
    ui::Button& searchButton;
    ui::GroupBox& codeChangeGroup;  // 科目ｺｰﾄﾞの一括変更
    ui::Label& oldCodeLabel;        // 前
    ui::Edit& oldCode;
    ui::Label& arrowLabel;    // →
    ui::Label& newCodeLabel;  // 後
    ui::Edit& newCode;
    ui::Button& changeCodeButton;  // 変更
    ui::GroupBox& printGroup;      // 印刷用
    ui::Button& csvButton;         // ＣＳＶ出力
    ui::Button& pdfButton;         // ＰＤＦ出力

  private:
    // Layout and showing (journal_layout.cpp, journal_screen.cpp).
    void LayoutInputRow();
    void LayoutInputButtons();
    void LayoutList();
    void LayoutListTools();
    void LayoutSearch();
    void WireEvents();
    void WireHelperEvents();
    void WireListEvents();
    void FormShow();
    void ResetScreen();

    // Input row (journal_input.cpp).
    std::vector<ui::Edit*> EntryFields() const;
    EntryRow Entry() const;
    void EntryEnter(ui::Control& field);
    void EntryExit();
    void EntryKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods);
    void EnterPressed(ui::Edit& field);
    static JournalField FieldOf(const ui::Control& field);
    std::optional<std::string> CheckedText(ui::Edit& field);
    bool TextFieldsKept();
    void FieldStep(ui::Edit& field, const std::string& text);
    void SerNoStep(const std::string& text);
    void MonthDayStep(const std::string& text);
    void AmountStep(ui::Edit& field, const std::string& text);
    void CtrlLeft(const ui::Control& from);
    bool LookupAccount(ui::Edit& codeField, bool moveFocus);
    bool AccountAccepted(JournalField field, const morvane::CodeLookup& found);
    bool ActionCodeChecks();
    void AcceptAccount(JournalField field, const std::string& name, bool moveFocus);
    bool EmptyAccount(JournalField field);
    bool CheckSerNo(const std::string& text, int& n);

    // Input row helpers and actions (journal_actions.cpp).
    void ClearInputRow(bool all);
    void ResetInputRow();
    morvane::SwkInput InputRow() const;
    void ChooseAction(JournalAction action);
    void OnActionClick();
    bool ActionChecks();
    bool RowChecks();
    bool SerNoAndAmountChecks();
    int PlaceByDate();
    void CarryOut(JournalAction action, int n);
    void AfterAction(JournalAction done, int n);
    void WatchNegative();
    void OnClearInputClick();
    void FocusAfterRefusal();
    void SetButtonBold(bool bold);

    // Transfers (journal_transfer.cpp).
    void LoadNextTenso();
    // Where the input row came from: a transfer still shown, or typed.
    morvane::RowSource InputSource() const;
    template <class Row>
    void PutTransferRow(const Row& row);
    void ShowTransferCount();

    // List rows (journal_list.cpp).
    void MarkSwkRow(int r);
    void ListPutRow(int r);
    void ListGetRow(int r);
    void ListInsertRow(int r);
    void ListDeleteRow(int r);
    void PutListRow(int r, const morvane::TSwkArray& row, bool fusen);
    ui::CellStyle DrawListCell(int col, int row, const ui::CellState& state) const;

    // Scrolling and jumps (journal_scroll.cpp).
    int LastPageTop() const;
    void ShowLastPage();
    int PageRows() const;
    void BringRowIntoView(int row);
    void PageBack();
    void PageForward();
    void ListWheel(int notches, bool& handled);
    void MonthButtonClick(ui::Control& button);
    void JumpFusen(bool forward);
    void JumpMonth(bool forward);

    // Mouse on the list (journal_mouse.cpp).
    void OnJournalListMouseUp(const ui::MouseInfo& mouse);
    void OpenLedgerOfRow(int col, int row);
    void CtrlClick(int col, int row);
    void HeaderClick(int col, ui::MouseButton button);
    void ToggleFusen(int row);
    void PickFromRow(int col, int row);
    void ChooseTargetRow(int row);
    void CopyItem(int col, int row);
    void Refuse(const std::string& text);
    void ParkOnRow(int row);

    // Balance box (journal_balance.cpp).
    void ZanCheck(bool balanceMode, const std::string& count, const std::string& code,
                  const std::string& name);

    // Search (journal_search.cpp).
    void ChooseSearch(SearchKind kind);
    void OnSearchTextKeyDown(ui::Key& key);
    void OnSearchClick();
    SearchKind SearchChoice() const;

    // Undo and redo of the journal's changes (journal_undo.cpp).
    void RecordChange(morvane::SwkChange change);
    void UndoStep(bool redo);
    void ShowChange(const morvane::SwkChange& change);
    void ShowCodeSwap(const morvane::CodeSwap& swap);
    void ShowRowsStep(const std::vector<morvane::RowAdded>& rows);
    void ShowUndoButtons();
    void FormKeyDown(ui::Key& key, ui::Modifiers mods);

    // Bulk code change and CSV (bulk_change.cpp, journal_csv.cpp).
    void OnChangeCodeClick();
    void OnCsvClick();

    void ForgetCodeSearch();

    // 申告済み (journal_filed.cpp).
    void OnFiledClick();
    void ShowFiled();
    // Made only with a reason once the year is filed (none asked before).
    bool WithReason(const std::function<void()>& change);

    ProgramState& state_;
    morvane::Books& books_;
    AppState& app_state_;
    // The codes offered by a search by account code may have changed.
    ChangeListener accounts_changed_{books_, morvane::Changed::Accounts,
                                     [this](morvane::ChangeSet) { ForgetCodeSearch(); }};
    int swk_mark_row_ = 0;
    int swk_top_row_ = 1;
    // The bulk-change fields passed their check (and questions) since last edited.
    bool old_code_accepted_ = false;
    bool new_code_accepted_ = false;
    // Ends when the year is left.
    morvane::SwkHistory history_;
};

}  // namespace screens
