#pragma once
// 仕訳日記帳: the input row with its four actions above, the journal list
// below, with search, sticky marks, jumps, the bulk code change, the balance
// box and the CSV file. Lives for the whole run; shown and hidden.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/books/records.h"
#include "screens/shell/program_state.h"
#include "ui/ui.h"

namespace morvane {
struct SwkInput;
}

namespace screens {

class JournalScreen : public ui::Form {
  public:
    JournalScreen(ui::Application& app, ProgramState& state);

    // Set by the shell: shows the main menu / the general ledger.
    std::function<void()> ShowMenu;
    std::function<void()> ShowLedger;

    // Rebuilds the list from the journal and scrolls it to row 1.
    void FillSwkList();
    // After a year is read: the list, with its last page in view.
    void YearOpened();

    // Transfers into the input row, one row per action.
    void StartModelTransfer(int first, int count);
    void StartOtherYearTransfer(std::vector<morvane::TSwkArray> rows);

    // The list row with the "*" mark (0 for none), the remembered top row.
    int SwkMarkRow() const { return swk_mark_row_; }
    int SwkTopRow() const { return swk_top_row_; }

    // Input row.
    ui::Label& Label1;
    ui::StringGrid& StringGrid2;
    ui::StringGrid& StringGrid1;
    ui::StringGrid& StringGrid5;
    ui::Edit& Edit9;           // 連番
    ui::Edit& Edit1;           // 伝票
    ui::Edit& Edit2;           // 月/日
    ui::Edit& Edit3;           // debit code
    ui::Edit& Edit4;           // debit name
    ui::Edit& Edit13;          // debit amount
    ui::Edit& Edit5;           // credit code
    ui::Edit& Edit6;           // credit name
    ui::Edit& Edit7;           // credit amount
    ui::Edit& Edit8;           // 摘要
    ui::Edit& Edit14;          // saved description
    ui::Panel& Panel3;         // month/day store
    ui::Button& SpeedButton3;  // ↓
    ui::Button& SpeedButton8;  // ↑
    ui::GroupBox& GroupBox1;
    ui::RadioButton& RadioButton1;  // 新規
    ui::RadioButton& RadioButton2;  // 訂正
    ui::RadioButton& RadioButton3;  // 削除
    ui::RadioButton& RadioButton4;  // 前に挿入
    ui::Button& Button2;            // the action
    ui::Button& Button3;            // 入力欄クリアー
    ui::Label& Label3;              // 転送残
    ui::Edit& Edit10;
    ui::Panel& Panel4;  // 科目ヘルプ
    ui::Panel& Panel5;  // 仕訳の例
    ui::GroupBox& GroupBox3;
    ui::Button& Button11;  // 表示
    ui::Button& Button10;  // 登録
    ui::Button& BitBtn1;   // 他年次の仕訳日記帳
    ui::Button& Button1;   // メニューへ
    ui::Button& Button5;   // 勘定元帳へ
    ui::Label& Label4;

    // List.
    ui::Label& Label2;
    ui::StringGrid& StringGrid4;
    std::array<ui::Button*, 12> MonthButtons;  // SpeedButton1, SpeedButton9 .. SpeedButton19
    ui::Button& SpeedButton4;                  // 先頭
    ui::Button& SpeedButton5;                  // 末尾
    ui::Button& SpeedButton6;                  // ＜
    ui::Button& SpeedButton7;                  // ＞
    ui::Label& Label9;
    ui::GroupBox& GroupBox2;         // 検索
    ui::RadioButton& RadioButton10;  // 伝票
    ui::RadioButton& RadioButton5;   // 付箋/月
    ui::RadioButton& RadioButton9;   // 借(貸)方ｺｰﾄﾞ
    ui::RadioButton& RadioButton7;   // 借(貸)金額
    ui::RadioButton& RadioButton8;   // 摘要
    ui::Panel& Panel1;
    ui::ComboBox& ComboBox1;
    ui::Button& Button7;      // 検索
    ui::GroupBox& GroupBox5;  // 一括変更
    ui::Label& Label5;
    ui::Edit& Edit11;
    ui::Label& Label6;
    ui::Label& Label7;
    ui::Edit& Edit12;
    ui::Button& Button4;       // 変更
    ui::GroupBox& GroupBox4;   // 印刷用
    ui::Button& SpeedButton2;  // ＣＳＶ出力

  private:
    // Layout and showing (journal_layout.cpp, journal_screen.cpp).
    void LayoutInputRow();
    void LayoutInputButtons();
    void LayoutList();
    void LayoutListTools();
    void LayoutSearch();
    void WireEvents();
    void WireListEvents();
    void FormShow();
    void ResetScreen();

    // Input row (journal_input.cpp).
    std::vector<ui::Edit*> EntryFields() const;
    void EntryEnter(ui::Control& field);
    void EntryExit();
    void EntryKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods);
    void EnterPressed(ui::Edit& field);
    bool WithinLimit(int tag, const std::string& text);
    void FieldStep(ui::Edit& field, const std::string& text);
    void SerNoStep(const std::string& text);
    void MonthDayStep(const std::string& text);
    void AmountStep(ui::Edit& field, const std::string& text);
    void CtrlLeft(int tag);
    bool LookupAccount(int tag, bool moveFocus);
    // The name in a LookupCodeName result ("1"/"2" + code + "/" + name), or "".
    static std::string FoundName(const std::string& found);
    void AcceptAccount(int tag, const std::string& name, bool moveFocus);
    bool EmptyAccount(int tag);
    bool CheckSerNo(const std::string& text, int& n);

    // Input row helpers and actions (journal_actions.cpp).
    void ClearInputRow(bool all);
    void ResetInputRow();
    morvane::SwkInput InputRow() const;
    void ChooseAction(int tag);
    void Button2Click();
    bool ActionChecks();
    bool RowChecks();
    bool SerNoAndAmountChecks();
    void CarryOut(int n);
    void AfterAction(int n);
    void WatchNegative();
    void Button3Click();
    void FocusAfterRefusal();
    void SetButtonBold(bool bold);

    // Transfers (journal_transfer.cpp).
    void LoadNextTenso();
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
    void PageBack();
    void PageForward();
    void ListWheel(int notches, bool& handled);
    void MonthButtonClick(ui::Control& button);
    void JumpFusen(bool forward);
    void JumpMonth(bool forward);

    // Mouse on the list (journal_mouse.cpp).
    void StringGrid4MouseUp(const ui::MouseInfo& mouse);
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
    void ChooseSearch(int tag);
    void ComboBox1KeyDown(ui::Key& key);
    void Button7Click();
    int SearchChoice() const;

    // Bulk code change and CSV (bulk_change.cpp, journal_csv.cpp).
    void Button4Click();
    void SpeedButton2Click();

    ProgramState& state_;
    morvane::Books& books_;
    morvane::AppState& app_state_;
    int swk_mark_row_ = 0;
    int swk_top_row_ = 1;
    // The bulk-change fields passed their check (and questions) since last edited.
    bool old_code_accepted_ = false;
    bool new_code_accepted_ = false;
};

}  // namespace screens
