#pragma once
// The program: the splash, the screens that live for the whole run, and the menu.

#include <functional>
#include <memory>
#include <string>

#include "screens/common/print_port.h"
#include "screens/common/program_state.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/other_year_screen.h"
#include "screens/models/model_screens.h"
#include "screens/reports/report_screens.h"
#include "screens/settings/settings_screen.h"
#include "screens/shell/menu_screen.h"
#include "screens/shell/notebook_screen.h"

namespace screens {

class ProgramShell {
  public:
    ProgramShell(ui::Application& app, std::string dataRoot);
    ~ProgramShell();

    // Shows the splash while the screens are created, then the menu, whose first
    // showing opens a year.
    void Start();

    ProgramState& State() { return state_; }
    MenuScreen& Menu() { return *menu_; }
    NotebookScreen& Notebook() { return *notebook_; }
    JournalScreen& Journal() { return *journal_; }
    OtherYearScreen& OtherYear() { return *other_year_; }
    SettingsScreen& Settings() { return *settings_; }
    ReportScreens& Reports() { return *reports_; }
    ModelScreens& Models() { return *models_; }

    // The program is to end.
    std::function<void()> OnQuit;
    // Set before Start(): the printed documents. Without it the PDF buttons stay
    // disabled.
    PrintPort print;

  private:
    void CreateScreens(const std::function<void(int)>& advance);
    void LinkOtherYear();
    void LinkPrinting();
    MenuLinks Links();

    ui::Application& app_;
    ProgramState state_;
    std::unique_ptr<NotebookScreen> notebook_;
    std::unique_ptr<SettingsScreen> settings_;
    std::unique_ptr<JournalScreen> journal_;
    std::unique_ptr<OtherYearScreen> other_year_;
    std::unique_ptr<ModelScreens> models_;
    std::unique_ptr<ReportScreens> reports_;
    std::unique_ptr<MenuScreen> menu_;
};

}  // namespace screens
