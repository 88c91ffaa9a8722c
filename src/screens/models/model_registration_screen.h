#pragma once
// 仕訳モデルの登録: models appended, corrected, deleted, inserted, and ranges
// moved or copied, chosen with the mouse in column 0 of the list. Created for
// each opening from the journal and shown modally.

#include <functional>
#include <string>
#include <vector>

#include "core/books/mdl_list.h"
#include "core/books/records.h"
#include "screens/common/entry_row.h"
#include "screens/common/program_state.h"
#include "screens/common/undo_buttons.h"
#include "screens/journal/account_help_screen.h"
#include "ui/ui.h"

namespace screens {

// The number of each input field (its tag). While a field has the focus
// MdlFieldNo is its number less 10: the account help reads it.
enum class ModelField {
    None = 0,
    Number = 11,  // 連番
    DebitAmount = 12,
    DebitCode = 13,
    DebitName = 14,
    CreditCode = 15,
    CreditName = 16,
    CreditAmount = 17,
    Description = 18,  // also the saved description
};

// The action chosen (AppState::MdlAction), also the tag of its radio button.
enum class ModelAction {
    None = 0,
    New = 1,        // 新規
    Correct = 2,    // 訂正
    Delete = 3,     // 削除
    Insert = 4,     // 前に挿入
    Move = 5,       // 移動
    MoveToEnd = 6,  // 末尾に移動
    Copy = 7,       // 複写
    CopyToEnd = 8,  // 末尾に複写
};

// How far the rows of a deletion, move or copy are chosen; the value is the
// mark the system has always shown for it.
enum class MdlSel : char {
    None = 'N',
    DeleteStart = '*',  // first row of a deletion chosen
    SourceStart = 'F',  // first source row chosen
    SourceRange = 'T',  // source range chosen
    Complete = 'E',     // selection complete
};

class ModelRegistrationScreen : public ui::Form, public AccountHelpTarget {
  public:
    // journalRow: the journal's input row, taken in at opening.
    ModelRegistrationScreen(ui::Application& app, ProgramState& state, AccountHelp& help,
                            const morvane::TSwkMdlArray& journalRow);
    ~ModelRegistrationScreen() override;

    MdlSel SelState() const { return sel_state_; }
    int SelStart() const { return sel_start_; }
    int SelEnd() const { return sel_end_; }
    int SelTarget() const { return sel_target_; }

    // AccountHelpTarget.
    ui::Edit* HelpField(int fieldNo) override;
    int HelpFieldNo() const override { return app_state_.MdlFieldNo; }

    ui::GroupBox& actionGroup;
    ui::RadioButton& newAction;        // 新規
    ui::RadioButton& correctAction;    // 訂正
    ui::RadioButton& deleteAction;     // 削除
    ui::RadioButton& insertAction;     // 前に挿入
    ui::RadioButton& moveAction;       // 移動
    ui::RadioButton& moveToEndAction;  // 末尾に移動
    ui::RadioButton& copyAction;       // 複写
    ui::RadioButton& copyToEndAction;  // 末尾に複写
    ui::Button& actionButton;
    ui::Button& backButton;        // 戻る
    ui::Button& clearInputButton;  // 入力欄クリアー
    ui::Panel& accountHelpPanel;   // 科目ヘルプ
    ui::Label& inputRowLabel;      // 仕訳モデル入力欄
    ui::StringGrid& captionGrid;   // 連番 .. 摘要
    ui::Edit& modelNumber;         // 連番
    ui::Edit& debitCode;
    ui::Edit& debitName;
    ui::Edit& debitAmount;
    ui::Edit& creditCode;
    ui::Edit& creditName;
    ui::Edit& creditAmount;
    ui::Edit& description;
    ui::Edit& savedDescription;
    ui::Button& saveDescriptionButton;     // ↓
    ui::Button& restoreDescriptionButton;  // ↑
    ui::Label& listLabel;                  // 登録した仕訳モデル
    ui::Button& firstPageButton;           // 先頭
    ui::Button& lastPageButton;            // 末尾
    ui::Button& undoButton;                // 元に戻す (Ctrl+Z)
    ui::Button& redoButton;                // やり直し (Ctrl+Y)
    ui::StringGrid& modelGrid;

  private:
    // Layout (model_registration_layout.cpp).
    void LayoutActions();
    void LayoutInputRow();
    void LayoutList();
    void WireEvents();
    void FormShow(const morvane::TSwkMdlArray& journalRow);

    // Input row (model_registration_input.cpp).
    std::vector<ui::Edit*> InputFields() const;
    static ModelField FieldOf(const ui::Control& field);
    void FieldKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods);
    void EnterPressed(ui::Edit& field);
    void FieldStep(ui::Edit& field, const std::string& text);
    bool AcceptModelAmount(ui::Edit& field, const std::string& plain, const ui::Edit* debit);
    void NumberStep(const std::string& text);
    void CodeStep(ui::Edit& codeField);
    void EmptyCode(bool debit);
    void UnknownCode(bool debit, const std::string& text);
    bool ActionCodeChecks();
    bool TextFieldsKept();
    EntryRow Entry() const;
    void CtrlLeft(const ui::Control& from);
    void PutModel(const morvane::TSwkMdlArray& model);
    morvane::TSwkMdlArray InputModel() const;
    void ShowMdlRow(int row);
    void ClearInput();

    // Choosing and carrying out (model_registration_actions.cpp).
    ModelAction Action() const;
    void ChooseAction(ModelAction action);
    void OnActionClick();
    bool SelectionComplete();
    bool CarryOut(ModelAction action);
    void DeleteRange();
    void MoveOrCopy(ModelAction action);
    void AfterChange();
    void ScrollNearEnd();
    void AfterListChange();

    // The mouse on the list (model_registration_mouse.cpp).
    void OnGridMouseUp(const ui::MouseInfo& mouse);
    void HeaderClick(int col);
    void TakeItem(int col, int row);
    void MarkClick(int row, bool ctrl);
    void MarkForSingleRow(int row);
    void DeleteClick(int row, bool ctrl);
    void RangeClick(int row, bool ctrl, bool toEnd);
    void ClickError();
    void ResetMdlSelection();
    void ParkAndRefuse(const char* text);
    void GridWheel(int notches, bool& handled);

    ProgramState& state_;
    morvane::Books& books_;
    AppState& app_state_;
    AccountHelp& help_;
    MdlSel sel_state_ = MdlSel::None;
    int sel_start_ = 0, sel_end_ = 0, sel_target_ = 0;
    int mark_row_ = 0;  // the single "*" of 新規, 訂正 and 前に挿入
    int top_row_ = 1;   // the grid's top row, restored after an action
    // What the finished action leaves marked.
    morvane::MdlPlacement placed_;
    int after_row_ = 0;
    UndoWiring<morvane::MdlEdit> undo_{
        *this,
        {undoButton, redoButton, state_.histories.models,
         [this](const morvane::MdlEdit& edit) { return morvane::ApplyMdlEdit(books_, edit); },
         [this] {
             ResetMdlSelection();
             AfterListChange();
         },
         "仕訳モデルが変わったため\n元に戻す履歴を消しました"}};
};

}  // namespace screens
