#pragma once
// 起動ダイアログ: choose the year and what to do with it; deletes years and
// print folders inside the dialog.

#include <optional>
#include <string>

#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

class StartDialog : public ui::Form {
  public:
    // The task chosen, kept as AppState::StartChoice: the menu reads kRebuild.
    enum Task { kBookkeeping = 0, kRebuild = 1, kDeleteYear = 2, kDeletePrintFolders = 3 };

    StartDialog(ui::Application& app, ProgramState& state);

    // Refills the year list and the grid from the data root.
    void ScanYears();

    ui::Panel& versionPanel;
    ui::GroupBox& taskBox;
    ui::RadioButton& bookkeepingRadio;         // 記帳
    ui::RadioButton& deleteYearRadio;          // 年次削除
    ui::RadioButton& deletePrintFoldersRadio;  // 印刷用フォルダ削除
    ui::RadioButton& rebuildRadio;             // 再構築
    ui::Label& rebuildNote;
    ui::GroupBox& yearBox;
    ui::Label& instructionLabel;
    ui::Label& westernYearLabel;
    ui::Edit& yearEdit;
    ui::Label& yearUnitLabel;
    ui::Label& eraYearLabel;
    ui::Label& yearHint;
    ui::GroupBox& registeredBox;
    ui::StringGrid& yearGrid;
    ui::Button& okButton;       // OK
    ui::Button& quitButton;     // 終了
    ui::Button& backupsButton;  // バックアップ世代から復元

  private:
    void Layout();
    void FormShow();
    void OnTaskClick(ui::Control& sender);
    void OnYearKeyDown(ui::Key& key);
    void OnYearChange();
    void ShowEraOf(const std::string& text);
    // The grid row of a year, -1 when it is not listed.
    int ListedRow(const std::string& text) const;
    // Marks the row of the year in the field and brings it into view; its row or -1.
    int MarkFieldYear();
    void OnYearGridMouseUp(const ui::MouseInfo& mouse);
    // OK: a year that is not listed is asked about first, unless Enter just did.
    void Proceed(bool newYearConfirmed);
    void OnBackupsClick();
    void DeleteChosen(Task task, const std::string& text);
    // Four digits from 2001 to 2050; otherwise told, emptied and focused.
    bool AcceptYearText(const std::string& text);
    // Takes the year from other processes; told and false when one has it.
    bool TakeYear(const std::string& text);
    bool DeleteYearFolders(Task task, const std::string& name);
    void ClearMarks();
    void ChooseRow(int row);
    std::optional<Task> ChosenTask() const;

    ProgramState& state_;
};

}  // namespace screens
