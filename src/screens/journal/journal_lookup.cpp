// Account codes of the input row and of the bulk change, looked up in the chart.

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

const char* SideWord(JournalField field) {
    switch (field) {
        case JournalField::DebitCode:
            return "借方";
        case JournalField::CreditCode:
            return "貸方";
        case JournalField::OldCode:
            return "変更前";
        default:
            return "変更後";
    }
}

}  // namespace

// True when the code is accepted (with its questions answered Yes). moveFocus is
// false when the bulk change button checks a field the user did not confirm.
bool JournalScreen::LookupAccount(ui::Edit& codeField, bool moveFocus) {
    const JournalField field = FieldOf(codeField);
    const morvane::CodeLookup found = morvane::LookupCodeName(books_, codeField.Text());
    if (found.kind == morvane::LookupKind::EmptyCode &&
        (field == JournalField::DebitCode || field == JournalField::CreditCode))
        return EmptyAccount(field);
    const std::optional<std::string> name =
        AcceptedSideName(App().dialogs(), SideWord(field), found);
    if (!name)
        return false;
    AcceptAccount(field, *name, moveFocus);
    return field != JournalField::NewCode || new_code_accepted_;
}

// A code that names an account, with the parent's question answered Yes; tells
// why a code is refused.
bool JournalScreen::AccountAccepted(JournalField field, const morvane::CodeLookup& found) {
    return AccountAcceptedOnSide(App().dialogs(), SideWord(field), found);
}

// The action button can be clicked with a code typed but never confirmed by
// Enter: the codes are checked as Enter checks them and the names follow the
// codes. A name already shown for the code was accepted by Enter.
bool JournalScreen::ActionCodeChecks() {
    ui::Edit* refused = CheckTypedCodes(books_, {{debitCode, debitName}, {creditCode, creditName}},
                                        [this](ui::Edit& code, const morvane::CodeLookup& found) {
                                            return AccountAccepted(FieldOf(code), found);
                                        });
    if (refused)
        FocusControl(*refused);
    return refused == nullptr;
}

void JournalScreen::AcceptAccount(JournalField field, const std::string& name, bool moveFocus) {
    switch (field) {
        case JournalField::DebitCode:
            debitName.SetText(name);
            FocusControl(debitAmount);
            return;
        case JournalField::CreditCode:
            creditName.SetText(name);
            FocusControl(creditAmount);
            return;
        case JournalField::OldCode:
            old_code_accepted_ = true;
            if (moveFocus)
                FocusControl(newCode);
            return;
        default:
            break;
    }
    if (morvane::Trim(oldCode.Text()) == morvane::Trim(newCode.Text()) &&
        App().dialogs().Confirm(msg::kSameCode) != ui::Answer::Yes) {
        FocusControl(oldCode);
        return;
    }
    new_code_accepted_ = true;
    if (moveFocus)
        FocusControl(changeCodeButton);
}

// An empty code leaves a one-sided row; both sides empty is refused.
bool JournalScreen::EmptyAccount(JournalField field) {
    if (field == JournalField::DebitCode) {
        Entry().ClearSide(true);
        FocusControl(creditCode);
        return true;
    }
    if (morvane::Trim(debitCode.Text()).empty()) {
        App().dialogs().Info(msg::kBothCodesEmpty);
        return false;
    }
    Entry().ClearSide(false);
    FocusControl(description);
    return true;
}

}  // namespace screens
