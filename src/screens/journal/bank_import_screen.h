#pragma once
// 銀行明細の取込: a bank statement read for one bank account, one proposed
// journal row per line (matched by the rules, to complete, already in the
// journal, outside the year), completed by hand, and the ticked rows booked.
// Modal over the journal; the account help sends codes into its counter field.

#include <functional>
#include <optional>
#include <string>

#include "core/bank/statement_import.h"
#include "core/engine/swk_history.h"
#include "screens/common/program_state.h"
#include "screens/journal/account_help_screen.h"
#include "ui/ui.h"

namespace screens {

class BankImportScreen : public ui::Form, public AccountHelpTarget {
  public:
    // booked receives the rows as they went in, for the journal's list and undo.
    BankImportScreen(ui::Application& app, ProgramState& state, AccountHelp& help,
                     std::function<void(morvane::RowsAdded)> booked);
    ~BankImportScreen() override;

    ui::Edit* HelpField(int fieldNo) override;
    int HelpFieldNo() const override { return state_.app.MdlFieldNo; }

    ui::Label& accountLabel;  // 口座ｺｰﾄﾞ
    ui::Edit& accountCode;
    ui::Edit& accountName;
    ui::Label& fileLabel;  // 明細ﾌｧｲﾙ
    ui::Edit& fileName;
    ui::Button& browseButton;   // 参照
    ui::Button& readButton;     // 読 込
    ui::GroupBox& columnGroup;  // 列の対応
    ui::Label& headerLineLabel;
    ui::Edit& headerLine;
    ui::Label& dateColumnLabel;
    ui::Edit& dateColumn;
    ui::Label& textColumnLabel;
    ui::Edit& textColumn;
    ui::Label& outColumnLabel;
    ui::Edit& outColumn;
    ui::Label& inColumnLabel;
    ui::Edit& inColumn;
    ui::Label& amountColumnLabel;
    ui::Edit& amountColumn;
    ui::Button& rereadButton;     // この対応で読み直す
    ui::Label& headerNamesLabel;  // the statement's header names by column
    ui::StringGrid& proposalGrid;
    ui::Label& summaryLabel;
    ui::Label& selectedLabel;  // the statement line being completed
    ui::Label& counterLabel;   // 相手科目
    ui::Edit& counterCode;
    ui::Edit& counterName;
    ui::Label& descriptionLabel;  // 摘要
    ui::Edit& description;
    ui::Button& applyButton;      // 反 映
    ui::Panel& accountHelpPanel;  // 科目ヘルプ
    ui::Label& unreadLabel;       // 読めない行
    ui::Memo& unreadList;
    ui::Button& bookButton;   // 登 録
    ui::Button& closeButton;  // 閉じる

  private:
    // Layout (bank_import_screen.cpp).
    void LayoutTop();
    void LayoutColumns();
    void LayoutGrid();
    void LayoutBottom();
    void WireEvents();

    // Reading (bank_import_read.cpp).
    void OnBrowseClick();
    void OnReadClick(bool withColumns);
    bool AccountChecked();
    std::optional<morvane::ColumnMap> TypedColumns();
    void ShowColumns(const morvane::ColumnMap& map);
    void ShowHeaderNames(const std::vector<std::string>& names);
    void OfferToRememberColumns();

    // The grid (bank_import_grid.cpp).
    void FillGrid();
    void PutRow(int index);
    void ShowSummary();
    ui::CellStyle DrawCell(int col, int row) const;
    void OnGridMouseUp(const ui::MouseInfo& mouse);
    void OnGridKeyDown(ui::Key& key);
    void ToggleTick(int index);
    void SelectLine(int index);

    // Completing and booking (bank_import_book.cpp).
    void OnCounterCodeEnter();
    bool CounterAccepted();
    void OnApplyClick();
    void OnBookClick();
    void OfferRules(const std::vector<int>& byHand);
    std::vector<std::string> TenantNames(const morvane::Proposal& p) const;

    ProgramState& state_;
    morvane::Books& books_;
    AccountHelp& help_;
    std::function<void(morvane::RowsAdded)> booked_;
    std::optional<morvane::StatementImport> import_;
    std::string read_account_;        // the account the statement was read for
    bool columns_confirmed_ = false;  // remembered for the account, or asked already
    std::vector<bool> by_hand_;       // per proposal: its counter account was typed here
    int selected_ = -1;               // the proposal being completed
};

}  // namespace screens
