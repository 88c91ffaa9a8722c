// The input row: Enter checks the field and moves right, CTRL+← moves left.

#include <optional>

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/common/entry_row.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

// Pads a one-character number with a zero, e.g. "3" gives "03". Longer text, and the empty string,
// come back unchanged.
std::string TwoDigits(const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
}

}  // namespace

// The tag is the JournalField value that the layout code sets on each edit, with None for the
// saved description.
JournalField JournalScreen::FieldOf(const ui::Control& field) {
    return static_cast<JournalField>(field.Tag());
}

// Every edit of the input row plus the saved description and the two bulk-change codes, thirteen
// in all.
std::vector<ui::Edit*> JournalScreen::EntryFields() const {
    return {&serialNumber,     &voucherNumber, &monthDay,   &debitCode,    &debitName,
            &debitAmount,      &creditCode,    &creditName, &creditAmount, &description,
            &savedDescription, &oldCode,       &newCode};
}

// Only the seven fields that EntryRow handles. The serial, voucher and month/day fields lie
// outside it and are checked by CheckedText itself.
EntryRow JournalScreen::Entry() const {
    return {&debitCode,  &debitName,    &debitAmount, &creditCode,
            &creditName, &creditAmount, &description};
}

// The number stored here is what JournalHelpFields::HelpFieldNo returns, so the account help knows
// which field has focus.
void JournalScreen::EntryEnter(ui::Control& field) {
    // The saved description has no number: a value that names no field.
    app_state_.SwkFieldNo = SwkFieldNoOf(FieldOf(field));
}

// Zero once focus leaves the row, so the help then has no field.
void JournalScreen::EntryExit() {
    app_state_.SwkFieldNo = 0;
}

// Enter and CTRL+← each reach the screen through their own callback. Everything else is left to
// InputKeyDown.
void JournalScreen::EntryKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods) {
    InputKeyDown(
        key, mods, [&] { CtrlLeft(field); }, [&] { EnterPressed(static_cast<ui::Edit&>(field)); });
}

void JournalScreen::EnterPressed(ui::Edit& field) {
    // The bulk-change codes work without an action.
    if (&field != &oldCode && &field != &newCode) {
        // With no action chosen, Enter in any row field only shows a message and the focus stays
        // put.
        if (app_state_.SwkAction == JournalAction::None) {
            App().dialogs().Info(msg::kNoAction);
            return;
        }
        // The saved description has no next field, so Enter there does nothing.
        if (&field == &savedDescription)
            return;
    }
    // A refused text has already shown its message, and nullopt keeps the focus where it is.
    if (const std::optional<std::string> text = CheckedText(field))
        FieldStep(field, *text);
}

// Enter's checks: those of the row, or the limit of the number, voucher and
// date fields, the voucher kept as its file writes it.
std::optional<std::string> JournalScreen::CheckedText(ui::Edit& field) {
    ui::Dialogs& dialogs = App().dialogs();
    // Code, name, amount and description fields get the row's own checks.
    if (const std::optional<RowPart> part = Entry().PartOf(field))
        return EnterChecked(dialogs, *part, field.Text());
    const JournalField which = FieldOf(field);
    const std::string text = field.Text();
    // The limit is 5 bytes for month/day, e.g. "12/31", and 4 for every other field that reaches
    // here: serial, voucher and the bulk-change codes.
    if (!WithinByteLimit(dialogs, text, which == JournalField::MonthDay ? 5 : 4))
        return std::nullopt;
    if (which == JournalField::VoucherNumber && !TextKept(dialogs, text, FieldWriting::Plain))
        return std::nullopt;
    return text;
}

// The action button can be clicked without Enter in the text fields.
bool JournalScreen::TextFieldsKept() {
    // The voucher number is checked first, then the row's text fields in their order.
    std::vector<TextField> fields{{voucherNumber, FieldWriting::Plain}};
    for (const TextField& f : Entry().TextFields()) fields.push_back(f);
    return screens::TextFieldsKept(*this, App().dialogs(), fields);
}

void JournalScreen::FieldStep(ui::Edit& field, const std::string& text) {
    switch (FieldOf(field)) {
        case JournalField::SerialNumber:
            // Each case moves the focus itself, or leaves it where it is after a refusal.
            return SerNoStep(text);
        case JournalField::VoucherNumber:
            return FocusControl(monthDay);
        case JournalField::MonthDay:
            return MonthDayStep(text);
        case JournalField::DebitName:
            return FocusControl(debitAmount);
        case JournalField::CreditName:
            return FocusControl(creditAmount);
        case JournalField::Description:
            FocusControl(actionButton);
            // The description ends the row, so the list scrolls back to the top row that SerNoStep
            // remembered.
            journalList.SetTopRow(swk_top_row_);
            return;
        case JournalField::CreditAmount:
        case JournalField::DebitAmount:
            return AmountStep(field, text);
        case JournalField::DebitCode:
        case JournalField::CreditCode:
        case JournalField::OldCode:
        case JournalField::NewCode:
            // LookupAccount moves the focus on acceptance.
            LookupAccount(field, true);
            return;
        case JournalField::None:
            return;
    }
}

// The sequence number names a journal row: digits, not all zeros, not past the end.
bool JournalScreen::CheckSerNo(const std::string& text, int& n) {
    // On success n holds the row number.
    if (!CheckRowNumber(App().dialogs(), text, books_.SwkCount, n))
        return false;
    // Leading zeros would end up in SerNo; the row's number is its position.
    serialNumber.SetText(std::to_string(n));
    // E.g. "007" is shown again as "7".
    return true;
}

void JournalScreen::SerNoStep(const std::string& text) {
    int n = 0;
    if (!CheckSerNo(text, n))
        return;
    // Marks the chosen row with "*" and remembers the list's scroll position for the end of the
    // row.
    MarkSwkRow(n);
    swk_top_row_ = journalList.TopRow();
    switch (app_state_.SwkAction) {
        case JournalAction::Correct:
            // Correct copies the row's cells into the input fields to be edited.
            ListGetRow(n);
            FocusControl(voucherNumber);
            break;
        // Delete needs nothing more than the row, so the focus goes straight to the action button.
        case JournalAction::Delete:
            FocusControl(actionButton);
            break;
        case JournalAction::Insert:
            FocusControl(voucherNumber);
            break;
        default:
            break;
    }
}

void JournalScreen::MonthDayStep(const std::string& typed) {
    // The typed text is converted first, so every later check sees the converted form.
    std::string text = morvane::SlashedMonthDay(typed);
    const JournalAction action = app_state_.SwkAction;
    const bool storeOffered = action == JournalAction::New || action == JournalAction::Insert;
    // Only New and Insert accept "d" or "D", which takes the date kept in the month/day store.
    if (storeOffered && (text == "d" || text == "D")) {
        text = monthDayStore.Caption();
        monthDay.SetText(text);
    }
    const morvane::MonthDay kind = morvane::CheckMonthDay(text, books_.FebLastDay);
    // An empty date is accepted only after Yes. It clears the row and skips to the description.
    if (kind == morvane::MonthDay::Empty) {
        if (App().dialogs().Confirm(msg::kNoMonthDay) != ui::Answer::Yes)
            return;
        ClearInputRow(false);
        FocusControl(description);
        return;
    }
    if (kind == morvane::MonthDay::Invalid) {
        App().dialogs().Info(msg::kBadMonthDay);
        return;
    }
    // The month is the text before "/" and the day the text after it, each padded, e.g. "3/5"
    // becomes "03/05".
    std::string month, day;
    morvane::ExtractBetween(text, "", "", "/", month);
    morvane::ExtractBetween(text, "/", "", "", day);
    monthDay.SetText(TwoDigits(month) + "/" + TwoDigits(day));
    FocusControl(debitCode);
}

void JournalScreen::AmountStep(ui::Edit& field, const std::string& text) {
    const bool credit = &field == &creditAmount;
    // Only the credit amount passes the debit amount along. Debit moves on to the credit code, and
    // credit moves on to the description.
    if (AcceptAmount(App().dialogs(), field, text, credit ? &debitAmount : nullptr))
        FocusControl(credit ? description : creditCode);
}

// The read-only names are passed over.
void JournalScreen::CtrlLeft(const ui::Control& from) {
    // The month/day field is the left edge for the row's fields. The voucher goes to the serial
    // number only while it is shown, and any other field keeps the focus.
    ui::Edit* to = nullptr;
    if (const std::optional<RowPart> part = Entry().PartOf(from))
        to = FieldLeftOf(Entry(), *part, &monthDay);
    else if (&from == &monthDay)
        to = &voucherNumber;
    else if (&from == &voucherNumber && serialNumber.Visible())
        to = &serialNumber;
    if (to)
        FocusControl(*to);
}

}  // namespace screens
