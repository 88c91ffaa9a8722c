// Company data, the deduction box and the tax mode: each reaches the books as
// the user confirms it or leaves it.

#include <algorithm>

#include "core/books/blue_deduction.h"
#include "core/books/business_scale.h"
#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "screens/common/entry_checks.h"
#include "screens/settings/settings_messages.h"
#include "screens/settings/settings_screen.h"

namespace screens {

namespace {

constexpr std::size_t kCompanyLimit = 30;  // CP932 bytes, 15 full-width characters
constexpr char32_t kBackspace = 8;

}  // namespace

std::vector<ui::Edit*> SettingsScreen::CompanyFields() const {
    return {&companyName, &address1, &address2, &address3, &phone, &fax, &owner};
}

std::string& SettingsScreen::CompanyValue(const ui::Edit& field) {
    std::string* values[] = {&books_.CompanyName, &books_.Address1, &books_.Address2,
                             &books_.Address3,    &books_.Phone,    &books_.Fax,
                             &books_.Owner};
    return *values[field.Tag() - 1];
}

// Within the limit, and a text the control file writes without quotes.
bool SettingsScreen::CompanyFits(const ui::Edit& field) {
    if (morvane::Cp932Length(field.Text()) > kCompanyLimit) {
        App().dialogs().Info(settings_msg::kCompanyTooLong);
        return false;
    }
    return TextKept(App().dialogs(), field.Text(), FieldWriting::Plain);
}

void SettingsScreen::CompanyKeyPress(ui::Edit& field, char32_t& ch) {
    if (ch == kBackspace || !CompanyFits(field) || ch != U'\r')
        return;
    ch = 0;
    CompanyValue(field) = field.Text();
    morvane::MarkChanged(books_, morvane::Changed::Company);
    const std::vector<ui::Edit*> fields = CompanyFields();
    if (&field == fields.back())
        FocusControl(deductionBox);
    else
        FocusControl(*fields[field.Tag()]);
}

// Leaving a field stores what it shows, under the check of Enter, so that the
// year saves what the screen showed. Too long, the focus stays to shorten it.
void SettingsScreen::CompanyExit(ui::Edit& field) {
    if (field.Text() == CompanyValue(field))
        return;
    if (!CompanyFits(field)) {
        FocusControl(field);
        return;
    }
    CompanyValue(field) = field.Text();
    morvane::MarkChanged(books_, morvane::Changed::Company);
}

void SettingsScreen::CompanyChange(ui::Edit& field) {
    if (!loading_ && field.Text() != CompanyValue(field))
        morvane::MarkChanged(books_, morvane::Changed::Company);
}

void SettingsScreen::CompanyKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods) {
    if (key != ui::Key::Up || mods != ui::Ctrl)
        return;
    key = ui::Key::None;
    const std::vector<ui::Edit*> fields = CompanyFields();
    if (&field == &deductionBox)
        FocusControl(*fields.back());
    else if (field.Tag() > 1)
        FocusControl(*fields[field.Tag() - 2]);
}

// The year's choices with the one the books hold, none when they hold none.
void SettingsScreen::ShowDeduction() {
    const std::string& held = books_.BlueDeduction;
    const std::vector<std::string> items =
        morvane::DeductionChoicesShowing(books_.TargetYear, held);
    deductionBox.SetItems(items);
    const auto at = std::find(items.begin(), items.end(), held);
    deductionBox.SetItemIndex(at == items.end() ? -1 : static_cast<int>(at - items.begin()));
}

void SettingsScreen::TakeDeduction() {
    if (loading_)
        return;
    books_.BlueDeduction = deductionBox.Text();
    books_.DeductionAmount = morvane::DeductionFromText(books_.BlueDeduction);
    morvane::MarkChanged(books_, morvane::Changed::Company);
    if (const auto refusal = morvane::DeductionNotAllowed(books_))
        App().dialogs().Info(*refusal);
    FocusControl(code);
}

void SettingsScreen::ChooseTaxMode(bool simplified) {
    taxModePanel.SetCaption(simplified ? "簡易課税" : "免 税");
    if (loading_)
        return;
    books_.TaxSimplified = simplified ? 1 : 0;
    morvane::MarkChanged(books_, morvane::Changed::Company);
    if (TaxModeChanged)
        TaxModeChanged();
}

}  // namespace screens
