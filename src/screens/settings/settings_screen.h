#pragma once
// 初期設定: company data, the chart of accounts with opening balances and memos,
// the blue-return deduction, the consumption-tax mode, the ways to the tenants
// and to the statement's details, and the account list file. Lives for the
// whole run; shown and hidden.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screens/common/program_state.h"
#include "screens/common/undo_buttons.h"
#include "ui/ui.h"

namespace screens {

// The action chosen for the chart; the values are the tags of its radio buttons.
enum class AccountAction { None = 0, New = 1, Correct = 2, Delete = 3 };

// The number of each input field of the chart (its tag).
enum class AccountField { Code = 11, Name = 12, Opening = 13, Memo = 14 };

class SettingsScreen : public ui::Form {
  public:
    SettingsScreen(ui::Application& app, ProgramState& state);

    // Set by the shell.
    std::function<void()> ShowMenu;
    // The tax mode changed: the menu's 消費税 button follows it.
    std::function<void()> TaxModeChanged;

    // Rebuilds the account grid from the chart.
    void FillCtrlGrid();
    // Company fields, year panel, deduction box and tax mode from the books.
    void ShowCompanyToSettings();
    // After a year is read or the chart replaced: grid at row 1, company data.
    void Refill();

    AccountAction Action() const { return action_; }

    // Company data.
    ui::GroupBox& companyGroup;
    ui::Edit& companyName;  // 企業名
    ui::Edit& address1;
    ui::Edit& address2;
    ui::Edit& address3;
    ui::Edit& phone;
    ui::Edit& fax;
    ui::Edit& owner;  // オーナー
    ui::GroupBox& deductionGroup;
    ui::Label& deductionLabel;
    ui::ComboBox& deductionBox;  // 青色申告控除額
    ui::GroupBox& taxGroup;
    ui::Label& yearLabel;
    ui::Panel& yearPanel;
    ui::Panel& taxModePanel;
    ui::Label& taxLabel;
    ui::RadioButton& exemptTax;      // 免税
    ui::RadioButton& simplifiedTax;  // 簡易課税
    ui::GroupBox& tenantGroup;
    ui::Button& tenantButton;  // 設 定
    ui::GroupBox& detailsGroup;
    ui::Button& detailsButton;  // 決算書の明細の設定
    ui::Button& menuButton;     // メニューへ

    // Chart of accounts.
    ui::GroupBox& accountGroup;
    ui::Panel& instructionPanel;
    ui::Label& instructionLabel;
    ui::Label& listLabel;
    ui::Button& firstRowButton;    // 先頭
    ui::Button& lastRowButton;     // 末尾
    ui::Button& candidatesButton;  // 科目候補
    ui::Button& undoButton;        // 元に戻す (Ctrl+Z)
    ui::Button& redoButton;        // やり直し (Ctrl+Y)
    ui::StringGrid& accountGrid;
    ui::GroupBox& actionGroup;
    ui::RadioButton& newAction;      // 新規に登録
    ui::RadioButton& correctAction;  // 登録内容の訂正
    ui::Label& correctNote;
    ui::RadioButton& deleteAction;  // 登録から削除
    ui::GroupBox& inputGroup;
    ui::Label& codeLabel;
    ui::Edit& code;
    ui::Label& nameLabel;
    ui::Edit& name;
    ui::Label& openingLabel;
    ui::Edit& opening;
    ui::Label& memoLabel;
    ui::Edit& memo;
    ui::Button& actionButton;
    ui::Button& cancelButton;  // キャンセル
    ui::Label& saveArrow;
    ui::Button& saveListButton;  // 勘定科目一覧の保存

  private:
    // Layout (settings_layout.cpp).
    void LayoutCompany();
    void LayoutSettings();
    void LayoutChart();
    void LayoutInput();
    void WireEvents();
    void FormShow();
    void CloseToMenu();

    // Company data, deduction and tax mode (settings_company.cpp).
    std::vector<ui::Edit*> CompanyFields() const;
    std::string& CompanyValue(const ui::Edit& field);
    bool CompanyFits(const ui::Edit& field);
    void CompanyKeyPress(ui::Edit& field, char32_t& ch);
    void CompanyExit(ui::Edit& field);
    void CompanyChange(ui::Edit& field);
    void CompanyKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods);
    void ShowDeduction();
    void TakeDeduction();
    void ChooseTaxMode(bool simplified);

    // The account grid (settings_grid.cpp).
    void GridMouseUp(const ui::MouseInfo& m);
    void CopyGridRow(int row);
    void CopyGridCell(int col, int row);
    void JumpClassGroup(bool forward);
    void ShowLastRows();
    void GridWheel(int notches, bool& handled);
    int DataRows() const { return accountGrid.RowCount() - 1; }
    void RememberTopRow() { top_row_ = accountGrid.TopRow(); }

    // The input fields (settings_input.cpp).
    std::vector<ui::Edit*> InputFields() const;
    void InputKeyPress(ui::Edit& field, char32_t& ch);
    void InputKeyDown(ui::Edit& field, ui::Key& key, ui::Modifiers mods);
    bool WithinLimit(const ui::Edit& field);
    void CodeEntered();
    void NameEntered();
    void OpeningEntered();
    // The memo confirmed (or, for 削除, the code): the action button ready.
    void ReadyAction();
    void FocusAfterName();
    void SetFieldEditable(ui::Edit& field, bool editable);
    void ClearInput();

    // Actions (settings_actions.cpp).
    void ChooseAction(AccountAction action);
    void OnActionClick();
    void OnSaveListClick();
    void OpenTenants();
    void OpenDetails();
    void OpenCandidates();
    void AfterChartChange();

    ProgramState& state_;
    morvane::Books& books_;
    AccountAction action_ = AccountAction::None;
    int top_row_ = 0;                 // remembered top row of the grid, 0 for none
    std::vector<std::string> marks_;  // "*" per grid row of an account in use
    bool loading_ = false;            // the books fill the controls: nothing changed
    UndoWiring<morvane::ChartEdit> undo_{
        *this,
        {undoButton, redoButton, state_.histories.chart,
         [this](const morvane::ChartEdit& edit) { return morvane::ApplyChartEdit(books_, edit); },
         [this] { AfterChartChange(); }, "勘定科目が変わったため\n元に戻す履歴を消しました"}};
};

}  // namespace screens
