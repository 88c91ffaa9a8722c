#pragma once
// 起動ダイアログ: choose the year and what to do with it; deletes years and
// print folders inside the dialog.

#include <array>

#include "screens/shell/program_state.h"
#include "ui/ui.h"

namespace screens {

class StartDialog : public ui::Form {
  public:
    StartDialog(ui::Application& app, ProgramState& state);

    // Refills the year list and the grid from the data root.
    void ScanYears();

    ui::Panel& Panel2;
    ui::GroupBox& GroupBox1;
    ui::RadioButton& RadioButton1;  // 記帳
    ui::RadioButton& RadioButton3;  // 年次削除
    ui::RadioButton& RadioButton4;  // 印刷用フォルダ削除
    ui::RadioButton& RadioButton2;  // 再構築
    ui::Label& Label1;
    ui::GroupBox& GroupBox2;
    ui::Label& Label3;
    ui::Label& Label2;
    ui::Edit& Edit1;
    ui::Label& Label4;
    ui::Label& Label6;
    ui::Label& Label5;
    ui::GroupBox& GroupBox3;
    ui::StringGrid& StringGrid1;
    ui::Button& Button1;  // OK
    ui::Button& Button2;  // 終了

  private:
    void Layout();
    void FormShow();
    void RadioClick(ui::Control& sender);
    void Edit1KeyDown(ui::Key& key);
    void StringGrid1MouseUp(const ui::MouseInfo& mouse);
    void Button1Click();
    void DeleteChosen(int choice, const std::string& text);
    // Takes the year from other processes; told and false when one has it.
    bool TakeYear(const std::string& text);
    bool DeleteYearFolders(int choice, const std::string& name);
    void ClearMarks();
    void ChooseRow(int row);
    int Choice() const;

    ProgramState& state_;
};

}  // namespace screens
