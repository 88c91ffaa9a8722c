#pragma once
// The journal's helpers in the program: the account help and the model display
// live for the whole run; the model registration, the examples and the bank
// statement import are created for one modal run each. Wires the journal's buttons to them.

#include <memory>

#include "core/books/records.h"
#include "screens/common/menu_links.h"
#include "screens/common/program_state.h"
#include "screens/journal/account_help_screen.h"
#include "screens/journal/journal_help_fields.h"
#include "screens/journal/journal_screen.h"
#include "screens/models/model_display_screen.h"

namespace screens {

// The journal's input row as a model: what the registration starts with.
morvane::TSwkMdlArray JournalInputModel(const JournalScreen& journal);

class ModelScreens {
  public:
    ModelScreens(ui::Application& app, ProgramState& state, JournalScreen& journal);
    ~ModelScreens();

    // A year opened: the display shows its models. Before the end: hidden.
    void AddLinks(MenuLinks& links);

    AccountHelp& Help() { return *help_; }
    ModelDisplayScreen& Display() { return *display_; }

  private:
    void RegisterModels();
    void ShowExamples();
    void ImportStatement();

    ui::Application& app_;
    ProgramState& state_;
    JournalScreen& journal_;
    std::unique_ptr<AccountHelp> help_;
    std::unique_ptr<JournalHelpFields> journal_fields_;
    std::unique_ptr<ModelDisplayScreen> display_;
};

}  // namespace screens
