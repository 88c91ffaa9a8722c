#pragma once
// 減価償却: the year's asset register with its input row, the list of the assets
// with the year's depreciation, the total, the print file and the transfer of
// the year's (or one asset's) amount into the journal's input row. Created when
// opened, destroyed when closed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/fixed_assets.h"
#include "core/books/records.h"
#include "core/engine/asset_rules.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

// The action chosen for the register; the values are the tags of its radio buttons.
enum class AssetAction { None = 0, New = 1, Correct = 2, Delete = 3, Insert = 4 };

class DepreciationScreen : public ui::Form {
  public:
    DepreciationScreen(ui::Application& app, ProgramState& state);

    enum class Leaving { ToMenu, ToJournal };
    // Set by the owner; the row is the journal entry to transfer, if any.
    std::function<void(Leaving, std::optional<morvane::TSwkArray>)> OnLeave;

    AssetAction Action() const { return action_; }
    int MarkRow() const { return mark_row_; }

    ui::GroupBox& actionGroup;
    ui::RadioButton& newAction;      // 新規
    ui::RadioButton& correctAction;  // 訂正
    ui::RadioButton& deleteAction;   // 削除
    ui::RadioButton& insertAction;   // 前に挿入
    ui::Button& actionButton;
    ui::Button& clearButton;  // 入力欄クリアー
    ui::Button& closeButton;  // メニューへ
    ui::Label& keyHelp;
    ui::Label& inputLabel;
    ui::StringGrid& inputHeader;
    ui::Edit& number;       // No
    ui::Edit& assetName;    // 名称等
    ui::Edit& quantity;     // 面積又は数量
    ui::Edit& acquired;     // 取得年月 YYYY/MM
    ui::Edit& cost;         // 取得価額
    ui::ComboBox& method;   // 償却方法
    ui::Edit& life;         // 耐用年数
    ui::Edit& elapsed;      // 中古の経過年数 (gives the simplified life)
    ui::Edit& rate;         // 償却率
    ui::Edit& months;       // 本年中の償却期間 (月数)
    ui::Edit& business;     // 事業専用割合 (%)
    ui::Edit& openingBook;  // 期首の未償却残高
    ui::Edit& debitCode;    // 借方 (770 減価償却費)
    ui::Edit& creditCode;   // 貸方 (the asset's account)
    ui::Edit& memo;         // 摘要
    ui::Label& lifeChoiceLabel;
    ui::ComboBox& lifeChoice;     // the statutory lives: a choice fills life and rate
    ui::Label& secondHandHelp;    // what 中古経過 does
    ui::GroupBox& privateUseBox;  // a private home later let
    ui::Label& privatePeriodLabel;
    ui::Edit& privatePeriod;  // the private use, years or years/months
    ui::Label& privateRateLabel;
    ui::Edit& privateRate;      // the old straight-line rate of 1.5 × the life
    ui::Button& privateButton;  // 貸付開始時の未償却残高
    ui::Label& privateResult;
    ui::Label& listLabel;
    ui::StringGrid& assetList;
    ui::Label& totalLabel;  // the year's totals
    ui::GroupBox& transferBox;
    ui::Button& transferAllButton;  // 本年分の合計を仕訳日記帳へ
    ui::Button& transferOneButton;  // No の資産を仕訳日記帳へ
    ui::GroupBox& printBox;         // 印刷用
    ui::Button& csvButton;          // ＣＳＶ出力

  private:
    // Layout (depreciation_layout.cpp).
    void LayoutActions();
    void LayoutInput();
    void LayoutWorkings();
    void LayoutList();
    void WireEvents();
    void FormShow();

    // The input row (depreciation_input.cpp).
    std::vector<ui::TextEntry*> InputFields() const;
    int FieldIndex(const ui::Control& field) const;
    void InputKeyPress(ui::TextEntry& field, char32_t& ch);
    void InputKeyDown(ui::TextEntry& field, ui::Key& key, ui::Modifiers mods);
    bool CheckField(int index);
    bool CheckNumber(int& n);
    bool CheckText(ui::Edit& field, std::size_t limit, bool required);
    bool CheckAcquired();
    bool CheckYen(ui::Edit& field, bool allowZero);
    bool CheckMethod();
    bool CheckLife();
    bool CheckElapsed();
    bool CheckRate();
    bool CheckMonths();
    bool CheckBusiness();
    bool CheckOpening();
    bool CheckCode(ui::Edit& field);
    void FocusNext(int index);
    bool Pooled() const;
    void ItemError(const std::string& item);
    bool LawAllows(morvane::AssetField field);
    std::size_t TypedPosition() const;
    void ShowAsset(int n);
    morvane::FixedAsset Asset() const;
    void ClearInput();

    // The pick list of lives, the second-hand life, the private home let
    // (depreciation_workings.cpp).
    void LifeChosen();
    void PrivateUseClick();
    void ClearWorkings();

    // The list, the actions, the output (depreciation_list.cpp).
    void FillList();
    void MarkRow(int row);
    void ListMouseUp(const ui::MouseInfo& m);
    void ListWheel(int notches, bool& handled);
    void ChooseAction(AssetAction action);
    void OnActionClick();
    bool CheckBeforeAction(int& n);
    void AfterAction(int n);
    void CsvClick();
    void TransferClick(bool all);
    void Leave(Leaving where, std::optional<morvane::TSwkArray> row);

    ProgramState& state_;
    morvane::Books& books_;
    AssetAction action_ = AssetAction::None;
    int mark_row_ = 0;
    int top_row_ = 1;
    // The statutory life the life field's second-hand life was made from.
    struct SecondHandLife {
        int statutory = 0;
        int shortened = 0;
    };
    std::optional<SecondHandLife> second_hand_;
};

}  // namespace screens
