#pragma once
// 賃借人設定: the year's tenants with their letting periods, rents, deposits and
// monthly marks, and the statement's details of a chosen tenant (the property,
// the tenant's address, the contract, a rent change in the year, the use) with
// the way to the property list. Opened modally from the settings screen for
// each use.

#include <array>
#include <string>
#include <vector>

#include "core/books/tenant_rules.h"
#include "screens/common/program_state.h"
#include "screens/common/undo_buttons.h"
#include "ui/ui.h"

namespace screens {

// The action chosen for the tenants; the values are the tags of its radio buttons.
enum class TenantAction { None = 0, New = 1, Correct = 2, Delete = 3, Insert = 4 };

class TenantScreen : public ui::Form {
  public:
    TenantScreen(ui::Application& app, ProgramState& state);

    TenantAction Action() const { return action_; }
    // The list row marked "*" (0 for none), the remembered top row.
    int MarkRow() const { return mark_row_; }
    int RememberedTopRow() const { return top_row_; }

    ui::GroupBox& actionGroup;
    ui::RadioButton& newAction;      // 新規
    ui::RadioButton& correctAction;  // 訂正
    ui::RadioButton& deleteAction;   // 削除
    ui::RadioButton& insertAction;   // 前に挿入
    ui::Button& actionButton;
    ui::Button& clearButton;  // 入力欄クリアー
    ui::Button& closeButton;  // 閉じる
    ui::Label& inputLabel;
    ui::StringGrid& inputHeader;
    ui::StringGrid& inputMarkHeader;  // 月 経 過(参考)
    ui::Edit& number;                 // No
    ui::Edit& tenantName;
    ui::Edit& period;                 // 本年中の賃貸期間
    ui::Edit& rent;                   // 賃貸料(月額)
    ui::Edit& deposit;                // 保証金・敷金
    std::array<ui::Edit*, 13> marks;  // 前年, then the months 1 to 12
    ui::Label& keyHelp;
    ui::Label& markHelp;
    ui::Label& periodHelp;
    ui::Label& listLabel;
    ui::Button& firstRowButton;  // 先頭
    ui::Button& lastRowButton;   // 末尾
    ui::Button& undoButton;      // 元に戻す (Ctrl+Z)
    ui::Button& redoButton;      // やり直し (Ctrl+Y)
    ui::StringGrid& tenantList;
    ui::StringGrid& listMarkHeader;  // 月 経 過(参考)

    // The statement's details of the tenant chosen in detailTenant.
    ui::GroupBox& detailGroup;
    ui::Label& detailTenantLabel;
    ui::ComboBox& detailTenant;  // "No 名前" of each tenant
    ui::Label& detailState;      // whether the tenant has details
    ui::Label& detailPropertyLabel;
    ui::ComboBox& detailProperty;  // none, then the property list
    ui::Button& propertiesButton;  // 物件の一覧
    ui::Label& detailUseLabel;
    ui::ComboBox& detailUse;  // 用途: empty (the property's), 住宅用, 住宅用以外
    ui::Label& detailAddressLabel;
    ui::Edit& detailAddress;  // 賃借人の住所
    ui::Label& contractLabel;
    ui::Edit& contractFrom;  // 契約期間 YYYY/MM
    ui::Label& contractDash;
    ui::Edit& contractTo;
    ui::Label& changeLabel;
    ui::Edit& changeMonth;  // the last month of the old rent, empty for no change
    ui::Label& rentAfterLabel;
    ui::Edit& rentAfter;  // 月額 from the month after changeMonth
    ui::Label& detailAreaLabel;
    ui::Edit& detailArea;  // 貸付面積 of the tenant's room, in ㎡
    ui::Label& detailHelp;
    ui::Button& detailButton;  // 明細を登録

  private:
    // Layout (tenant_layout.cpp).
    void LayoutActions();
    void LayoutInput();
    void LayoutList();
    void WireEvents();
    void FormShow();

    // The input row (tenant_input.cpp).
    std::vector<ui::Edit*> InputFields() const;
    int FieldIndex(const ui::Control& field) const;
    void InputKeyPress(ui::Edit& field, char32_t& ch);
    void InputKeyDown(ui::Edit& field, ui::Key& key, ui::Modifiers mods);
    void MarkKeyUp(ui::Edit& field, ui::Key key, ui::Modifiers mods);
    void FocusAfterMark(ui::Edit& field);
    bool WithinLimit(int index, const std::string& text);
    void NumberEntered(const std::string& text);
    void PeriodEntered(const std::string& text);
    void AmountEntered(ui::Edit& field, const std::string& text);
    void ItemError(const char* item);
    void ShowTenant(int number);
    morvane::TenantFields Fields() const;
    void ClearInput();

    // The list and the actions (tenant_list.cpp).
    void FillTenantList();
    void MarkRow(int row);
    void ListMouseUp(const ui::MouseInfo& m);
    void ListWheel(int notches, bool& handled);
    void ChooseAction(TenantAction action);
    void OnActionClick();
    bool CheckBeforeAction(int& n);
    void AfterAction(int n);
    void AfterUndo();
    bool ApplyEdit(const morvane::TenantEdit& edit);

    // The statement's details (tenant_details.cpp).
    void LayoutDetails();
    void WireDetails();
    std::vector<ui::Edit*> DetailFields() const;
    void FillDetailChoices(int chosen);
    void FillPropertyChoices(int number);
    void ChooseDetailTenant(int index);
    void ShowDetail();
    void DetailKeyPress(ui::Edit& field, char32_t& ch);
    bool CheckDetail(morvane::TenantDetail& detail);
    void StoreDetail();
    void OpenProperties();

    ProgramState& state_;
    morvane::Books& books_;
    TenantAction action_ = TenantAction::None;
    int mark_row_ = 0;
    int top_row_ = 1;
    UndoWiring<morvane::TenantEdit> undo_{
        *this,
        {undoButton, redoButton, state_.histories.tenants,
         [this](const morvane::TenantEdit& edit) { return ApplyEdit(edit); },
         [this] { AfterUndo(); }, "賃借人が変わったため\n元に戻す履歴を消しました"}};
};

}  // namespace screens
