// The four input fields of the chart: Enter checks the field and moves on,
// CTRL+↑ moves back.

#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/account_actions.h"
#include "screens/common/entry_checks.h"
#include "screens/settings/settings_messages.h"
#include "screens/settings/settings_screen.h"

namespace screens {

namespace {

constexpr char32_t kBackspace = 8;

// The Tag of each input field holds its AccountField value.
AccountField FieldOf(const ui::Control& field) {
    return static_cast<AccountField>(field.Tag());
}

// Limits are in half-width (CP932 byte) units: code 4, opening balance 10, and name and memo 20.
std::size_t FieldLimit(AccountField field) {
    switch (field) {
        case AccountField::Code:
            return 4;
        case AccountField::Opening:
            return 10;
        default:
            return 20;
    }
}

}  // namespace

std::vector<ui::Edit*> SettingsScreen::InputFields() const {
    return {&code, &name, &opening, &memo};
}

// The opening balance is measured in the form RightAlignPlain gives it, not as typed.
bool SettingsScreen::WithinLimit(const ui::Edit& field) {
    const AccountField which = FieldOf(field);
    std::string text = morvane::Trim(field.Text());
    if (which == AccountField::Opening)
        text = morvane::RightAlignPlain(text, 0);
    const std::size_t limit = FieldLimit(which);
    if (morvane::Cp932Length(text) <= limit)
        return true;
    App().dialogs().Info("半角換算で" + std::to_string(limit) + "桁を越えています");
    return false;
}

void SettingsScreen::InputKeyPress(ui::Edit& field, char32_t& ch) {
    // Backspace always passes so that an overlong entry can be shortened. Any other key first runs
    // the limit check, and only Enter continues, where it is consumed.
    if (ch == kBackspace || !WithinLimit(field) || ch != U'\r')
        return;
    ch = 0;
    const AccountField which = FieldOf(field);
    // The name must be writable without quotes and the memo with quotes, matching how the chart
    // writes each field.
    if ((which == AccountField::Name || which == AccountField::Memo) &&
        !TextKept(App().dialogs(), field.Text(),
                  which == AccountField::Name ? FieldWriting::Plain : FieldWriting::Quoted))
        return;
    switch (which) {
        case AccountField::Code:
            return CodeEntered();
        case AccountField::Name:
            return NameEntered();
        case AccountField::Opening:
            return OpeningEntered();
        case AccountField::Memo:
            return ReadyAction();
    }
}

void SettingsScreen::InputKeyDown(ui::Edit& field, ui::Key& key, ui::Modifiers mods) {
    if (key != ui::Key::Up || mods != ui::Ctrl)
        return;
    key = ui::Key::None;
    // CTRL+↑ steps back one field and skips a disabled one. From the code field it does nothing.
    switch (FieldOf(field)) {
        case AccountField::Name:
            return FocusControl(code);
        case AccountField::Opening:
            return FocusControl(name.Enabled() ? name : code);
        case AccountField::Memo:
            return FocusControl(opening.Enabled() ? opening : name);
        case AccountField::Code:
            return;
    }
}

void SettingsScreen::SetFieldEditable(ui::Edit& field, bool editable) {
    field.SetReadOnly(!editable);
    // A read-only field is not painted as the one being typed into.
    field.SetFocusHighlight(editable);
}

void SettingsScreen::CodeEntered() {
    const std::string typed = morvane::Trim(code.Text());
    // A code that fails the check leaves the focus in the code field and changes nothing.
    if (const morvane::CodeCheck check = morvane::CheckAccountCode(books_, typed);
        check != morvane::CodeCheck::Ok) {
        App().dialogs().Info(morvane::CodeCheckMessage(check));
        return;
    }
    // Only the fields for which EntryForCode returns a value are overwritten. It also decides
    // whether the name and the opening balance may be edited.
    const morvane::CodeEntry entry = morvane::EntryForCode(books_, typed);
    if (entry.name)
        name.SetText(*entry.name);
    if (entry.opening)
        opening.SetText(*entry.opening);
    if (entry.memo)
        memo.SetText(*entry.memo);
    SetFieldEditable(name, entry.nameEditable);
    SetFieldEditable(opening, entry.openingEditable);
    RememberTopRow();
    if (action_ == AccountAction::Delete)
        ReadyAction();  // the code is all a deletion needs
    else if (entry.nameEditable)
        FocusControl(name);
    else
        FocusAfterName();
}

void SettingsScreen::FocusAfterName() {
    if (!opening.ReadOnly() && opening.Enabled())
        FocusControl(opening);
    else
        FocusControl(memo);
}

void SettingsScreen::NameEntered() {
    if (name.Text().empty()) {
        App().dialogs().Info(settings_msg::kNameEmpty);
        return;
    }
    FocusAfterName();
}

void SettingsScreen::OpeningEntered() {
    // An empty balance counts as 0. Only digits or all zeros are accepted, and the text is then
    // shown with commas.
    std::string plain = morvane::RightAlignPlain(morvane::Trim(opening.Text()), 0);
    if (plain.empty())
        plain = "0";
    const morvane::DigitText d = morvane::CheckDigitText(plain);
    if (d != morvane::DigitText::Number && d != morvane::DigitText::AllZeros) {
        App().dialogs().Info(std::string(morvane::kOpeningError));
        return;
    }
    opening.SetText(morvane::RightAlignComma(plain, 0));
    FocusControl(memo);
}

void SettingsScreen::ReadyAction() {
    // The grid returns to the top row remembered when the row was chosen, if one was remembered.
    if (top_row_ > 0)
        accountGrid.SetTopRow(top_row_);
    actionButton.SetEnabled(true);
    actionButton.SetBold(true);
    FocusControl(actionButton);
}

// The opening field is enabled again because copying a row without a balance disables it.
void SettingsScreen::ClearInput() {
    for (ui::Edit* e : InputFields()) e->SetText("");
    opening.SetEnabled(true);
    openingLabel.SetEnabled(true);
    actionButton.SetEnabled(false);
    actionButton.SetBold(false);
    FocusControl(code);
}

}  // namespace screens
