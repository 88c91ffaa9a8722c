/*
 * Joins the journal screen to its model helpers through std::function hooks filled in on both
 * sides. The constructor gives the journal's five hooks and the display's two hooks lambdas that
 * capture this, and the destructor empties the journal's five again. The account help, the
 * journal's help fields and the display are owned here for the object's whole life. The
 * registration, the examples and the bank import are stack objects that live for one modal run
 * each.
 */
#include "screens/models/model_screens.h"

#include "screens/journal/bank_import_screen.h"
#include "screens/journal/journal_examples_screen.h"
#include "screens/models/model_registration_screen.h"

namespace screens {

morvane::TSwkMdlArray JournalInputModel(const JournalScreen& j) {
    return {j.debitCode.Text(),  j.debitName.Text(),    j.debitAmount.Text(), j.creditCode.Text(),
            j.creditName.Text(), j.creditAmount.Text(), j.description.Text()};
}

ModelScreens::ModelScreens(ui::Application& app, ProgramState& state, JournalScreen& journal)
    : app_(app),
      state_(state),
      journal_(journal),
      help_(std::make_unique<AccountHelp>(app, state)),
      journal_fields_(std::make_unique<JournalHelpFields>(journal, state.app)),
      display_(std::make_unique<ModelDisplayScreen>(app, state)) {
    display_->ShowJournal = [this] { journal_.Show(); };
    display_->StartTransfer = [this](int first, int count) {
        journal_.StartModelTransfer(first, count);
    };
    journal_.ShowModels = [this] { display_->Show(); };
    journal_.RegisterModels = [this] { RegisterModels(); };
    journal_.ShowAccountHelp = [this] { help_->Open(*journal_fields_); };
    journal_.ShowExamples = [this] { ShowExamples(); };
    journal_.ImportStatement = [this] { ImportStatement(); };
}

// Emptied so that a later call from the journal cannot reach this object after it is gone.
ModelScreens::~ModelScreens() {
    for (std::function<void()>* f :
         {&journal_.ShowModels, &journal_.RegisterModels, &journal_.ShowAccountHelp,
          &journal_.ShowExamples, &journal_.ImportStatement})
        *f = nullptr;
}

void ModelScreens::AddLinks(MenuLinks& links) {
    // The handler already in links is captured by value and run first, so the display refills
    // after it.
    links.yearOpened = [this, opened = links.yearOpened] {
        if (opened)
            opened();
        display_->FillGrid();
    };
    // Same chaining: the earlier free handler runs before the help and the display are hidden.
    links.freeScreens = [this, free = links.freeScreens] {
        if (free)
            free();
        help_->Hide();
        display_->Hide();
    };
}

void ModelScreens::RegisterModels() {
    {
        // The block ends the screen's life before the journal is shown again.
        ModelRegistrationScreen screen(app_, state_, *help_, JournalInputModel(journal_));
        screen.ShowModal();
    }
    journal_.Show();
}

void ModelScreens::ImportStatement() {
    BankImportScreen screen(app_, state_, *help_, [this](morvane::RowsAdded step) {
        journal_.RowsBooked(std::move(step));
    });
    screen.ShowModal();
}

void ModelScreens::ShowExamples() {
    JournalExamplesScreen screen(app_);
    screen.ShowModal();
}

}  // namespace screens
