#pragma once
// 勘定元帳: the ledger of one account, or of every account in turn, and the
// files "009 @.txt". Lives for the whole run; MotoReset and MotoRefresh tell
// it at its next showing that the year or the books have changed.

#include <functional>
#include <vector>

#include "core/books/records.h"
#include "core/reports/ledger_list.h"
#include "screens/reports/report_grid_view.h"
#include "screens/shell/program_state.h"
#include "ui/ui.h"

namespace screens {

class LedgerScreen : public ui::Form {
  public:
    LedgerScreen(ui::Application& app, ProgramState& state);

    // Set by the owner: show the main menu / the journal screen.
    std::function<void()> ShowMenu;
    std::function<void()> ShowJournal;

    const std::vector<morvane::TCnoNameArray>& CnoNameArray() const { return list_.entries; }

    ui::Label& Label1;  // 勘　定　元　帳
    ui::Label& Label2;  // 元帳一覧：
    ui::ComboBox& ComboBox1;
    ui::Button& Button3;     // 表 示 / 次を表示
    ui::Button& Button2;     // 中 止
    ui::Edit& LabeledEdit1;  // コード：
    ui::Edit& LabeledEdit2;  // 科目名：
    ui::Label& Label3;       // the account's full name
    ui::StringGrid& StringGrid1;
    ui::Button& SpeedButton3;       // 先頭
    ui::Button& SpeedButton2;       // 末尾
    ui::Button& Button1;            // メニューへ
    ui::Button& Button6;            // 仕訳日記帳へ
    ui::GroupBox& GroupBox1;        // 印刷用
    ui::RadioButton& RadioButton1;  // 個別
    ui::RadioButton& RadioButton2;  // すべて
    ui::Button& Button4;            // ＣＳＶ出力

  private:
    enum class Mode { None, One, All };

    void Layout();
    void LayoutBottom();
    void Wire();
    void FormShow();
    void ClearChoice();

    // ledger_display.cpp
    void ComboBox1Change();
    void Button3Click();
    void StartSequence();
    void NextInSequence();
    void EndSequence();
    void ShowEntry(const morvane::TCnoNameArray& entry);
    bool ShowMoto(const std::string& code);
    void Button4Click();

    ProgramState& state_;
    ReportGridView view_;
    morvane::LedgerList list_;
    std::vector<morvane::TMotoArray> moto_;  // MotoArray
    Mode mode_ = Mode::None;                 // MotoMode
    int all_index_ = -1;                     // MotoAllIndex
};

}  // namespace screens
