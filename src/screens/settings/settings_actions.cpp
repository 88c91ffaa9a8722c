// The chart's actions, the account list file and the ways to the tenant,
// statement details and candidate screens.

#include "core/books/file_ops.h"
#include "core/engine/account_actions.h"
#include "core/reports/account_list.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/entry_checks.h"
#include "screens/settings/candidate_screen.h"
#include "screens/settings/details_screen.h"
#include "screens/settings/settings_messages.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/tenant_screen.h"

namespace screens {

namespace {

// None, or any value outside the switch, falls through to the generic caption.
const char* ActionCaption(AccountAction action) {
    switch (action) {
        case AccountAction::New:
            return "新規に登録";
        case AccountAction::Correct:
            return "登録の訂正";
        case AccountAction::Delete:
            return "登録を削除";
        case AccountAction::None:
            break;
    }
    return "アクション";
}

}  // namespace

// Choosing an action only labels the button. The button stays disabled until ReadyAction enables
// it once the input is complete.
void SettingsScreen::ChooseAction(AccountAction action) {
    action_ = action;
    actionButton.SetCaption(ActionCaption(action));
    actionButton.SetEnabled(false);
    actionButton.SetBold(false);
    FocusControl(code);
}

void SettingsScreen::OnActionClick() {
    ui::Dialogs& dialogs = App().dialogs();
    if (action_ == AccountAction::None) {
        dialogs.Info(settings_msg::kNoAccountAction);
        return;
    }
    // A deletion needs only the code, so the name and memo texts are checked only for New and
    // Correct: the name must be writable plain and the memo quoted.
    if (action_ != AccountAction::Delete &&
        !TextFieldsKept(*this, dialogs,
                        {{name, FieldWriting::Plain}, {memo, FieldWriting::Quoted}}))
        return;
    // Correct and Delete ask for confirmation. A new registration goes ahead without asking.
    if (action_ != AccountAction::New) {
        const char* question = action_ == AccountAction::Correct ? settings_msg::kReallyCorrect
                                                                 : settings_msg::kReallyDelete;
        if (dialogs.Confirm(question, ui::Buttons::YesNo) != ui::Answer::Yes) {
            FocusControl(code);
            return;
        }
    }
    DialogMessages messages(dialogs);
    const morvane::CtrlFields fields{code.Text(), name.Text(), opening.Text(), memo.Text()};
    // A copy of the chart is taken before the change so that RecordChartChange can add the step to
    // the chart's undo history.
    const std::vector<morvane::TCtrlArray> before = books_.CtrlArray;
    // New and Correct both go through CtrlMode::Correct. Only a deletion uses a different mode.
    morvane::ApplyCtrlAction(
        books_,
        action_ == AccountAction::Delete ? morvane::CtrlMode::Delete : morvane::CtrlMode::Correct,
        fields, messages);
    morvane::RecordChartChange(state_.histories.chart, before, books_);
    AfterChartChange();
}

// Runs after each chart change: it redraws the grid, updates the undo controls, marks the accounts
// changed and resets the input.
void SettingsScreen::AfterChartChange() {
    FillCtrlGrid();
    undo_.ShowState();
    morvane::MarkChanged(books_, morvane::Changed::Accounts);
    ClearInput();
}

void SettingsScreen::OnSaveListClick() {
    const std::string folder = morvane::AccountListFolder(state_.app.DataRoot, books_);
    const std::string path = folder + "/" + std::string(morvane::kAccountListName);
    ui::Dialogs& dialogs = App().dialogs();
    // If the list file exists and the overwrite is not confirmed, nothing is written.
    if (morvane::DataFilePresent(path) &&
        dialogs.Confirm(settings_msg::kListExists, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    morvane::WritePrintFile(folder, morvane::AccountListFile(books_), App().Today());
    dialogs.Info(settings_msg::kListSaved);
}

void SettingsScreen::OpenTenants() {
    // The settings screen is hidden while the child runs. The inner block destroys the child
    // before Show brings the settings back.
    Hide();
    {
        TenantScreen tenants(App(), state_);
        tenants.ShowModal();
    }
    Show();
}

void SettingsScreen::OpenDetails() {
    Hide();
    {
        DetailsScreen details(App(), state_);
        details.ShowModal();
    }
    Show();
}

// The candidate list opens over the settings screen without hiding it. A candidate the user takes
// replaces the text of the name field.
void SettingsScreen::OpenCandidates() {
    CandidateScreen candidates(App(), books_);
    candidates.OnTake = [this](const std::string& taken) { name.SetText(taken); };
    candidates.ShowModal();
}

}  // namespace screens
