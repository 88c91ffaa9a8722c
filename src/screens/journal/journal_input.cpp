// The input row: Enter checks the field and moves right, CTRL+← moves left.

#include <optional>

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

// Limit of each field in CP932 bytes.
std::size_t FieldLimit(JournalField field) {
    switch (field) {
        case JournalField::MonthDay:
            return 5;
        case JournalField::DebitName:
        case JournalField::CreditName:
            return 20;
        case JournalField::Description:
            return 40;
        case JournalField::CreditAmount:
        case JournalField::DebitAmount:
            return 8;
        default:
            return 4;
    }
}

// The fields of free text, and how the journal file writes each.
std::optional<FieldWriting> WritingOf(JournalField field) {
    switch (field) {
        case JournalField::VoucherNumber:
        case JournalField::DebitName:
        case JournalField::CreditName:
            return FieldWriting::Plain;
        case JournalField::Description:
            return FieldWriting::Quoted;
        default:
            return std::nullopt;
    }
}

bool IsAmountField(JournalField field) {
    return field == JournalField::CreditAmount || field == JournalField::DebitAmount;
}

std::string TwoDigits(const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
}

}  // namespace

JournalField JournalScreen::FieldOf(const ui::Control& field) {
    return static_cast<JournalField>(field.Tag());
}

std::vector<ui::Edit*> JournalScreen::EntryFields() const {
    return {&serialNumber,     &voucherNumber, &monthDay,   &debitCode,    &debitName,
            &debitAmount,      &creditCode,    &creditName, &creditAmount, &description,
            &savedDescription, &oldCode,       &newCode};
}

void JournalScreen::EntryEnter(ui::Control& field) {
    // The saved description has no number: a value that names no field.
    app_state_.SwkFieldNo = SwkFieldNoOf(FieldOf(field));
}

void JournalScreen::EntryExit() {
    app_state_.SwkFieldNo = 0;
}

void JournalScreen::EntryKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods) {
    if (key == ui::Key::Left && mods == ui::Ctrl) {
        key = ui::Key::None;
        CtrlLeft(FieldOf(field));
        return;
    }
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    EnterPressed(static_cast<ui::Edit&>(field));
}

void JournalScreen::EnterPressed(ui::Edit& field) {
    // The bulk-change codes work without an action.
    if (&field != &oldCode && &field != &newCode) {
        if (app_state_.SwkAction == JournalAction::None) {
            App().dialogs().Info(msg::kNoAction);
            return;
        }
        if (&field == &savedDescription)
            return;
    }
    const JournalField which = FieldOf(field);
    std::string text = field.Text();
    if (IsAmountField(which))
        text = morvane::RightAlignPlain(text, 0);
    if (!WithinLimit(which, text) || !TextKeptIn(which, text))
        return;
    FieldStep(field, text);
}

bool JournalScreen::WithinLimit(JournalField field, const std::string& text) {
    return WithinByteLimit(App().dialogs(), text, FieldLimit(field));
}

bool JournalScreen::TextKeptIn(JournalField field, const std::string& text) {
    const std::optional<FieldWriting> writing = WritingOf(field);
    return !writing || TextKept(App().dialogs(), text, *writing);
}

// The action button can be clicked without Enter in the text fields.
bool JournalScreen::TextFieldsKept() {
    std::vector<TextField> fields;
    for (ui::Edit* e : {&voucherNumber, &debitName, &creditName, &description})
        fields.push_back({*e, *WritingOf(FieldOf(*e))});
    return screens::TextFieldsKept(*this, App().dialogs(), fields);
}

void JournalScreen::FieldStep(ui::Edit& field, const std::string& text) {
    switch (FieldOf(field)) {
        case JournalField::SerialNumber:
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
            journalList.SetTopRow(swk_top_row_);
            return;
        case JournalField::CreditAmount:
        case JournalField::DebitAmount:
            return AmountStep(field, text);
        case JournalField::DebitCode:
        case JournalField::CreditCode:
        case JournalField::OldCode:
        case JournalField::NewCode:
            LookupAccount(field, true);
            return;
        case JournalField::None:
            return;
    }
}

// The sequence number names a journal row: digits, not all zeros, not past the end.
bool JournalScreen::CheckSerNo(const std::string& text, int& n) {
    if (!CheckRowNumber(App().dialogs(), text, books_.SwkCount, n))
        return false;
    // Leading zeros would end up in SerNo; the row's number is its position.
    serialNumber.SetText(std::to_string(n));
    return true;
}

void JournalScreen::SerNoStep(const std::string& text) {
    int n = 0;
    if (!CheckSerNo(text, n))
        return;
    MarkSwkRow(n);
    swk_top_row_ = journalList.TopRow();
    switch (app_state_.SwkAction) {
        case JournalAction::Correct:
            ListGetRow(n);
            FocusControl(voucherNumber);
            break;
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
    std::string text = morvane::SlashedMonthDay(typed);
    const JournalAction action = app_state_.SwkAction;
    const bool storeOffered = action == JournalAction::New || action == JournalAction::Insert;
    if (storeOffered && (text == "d" || text == "D")) {
        text = monthDayStore.Caption();
        monthDay.SetText(text);
    }
    const morvane::MonthDay kind = morvane::CheckMonthDay(text, books_.FebLastDay);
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
    std::string month, day;
    morvane::ExtractBetween(text, "", "", "/", month);
    morvane::ExtractBetween(text, "/", "", "", day);
    monthDay.SetText(TwoDigits(month) + "/" + TwoDigits(day));
    FocusControl(debitCode);
}

void JournalScreen::AmountStep(ui::Edit& field, const std::string& text) {
    const bool credit = &field == &creditAmount;
    if (AcceptAmount(App().dialogs(), field, text, credit ? &debitAmount : nullptr))
        FocusControl(credit ? description : creditCode);
}

// The read-only names are passed over.
void JournalScreen::CtrlLeft(JournalField from) {
    ui::Edit* to = nullptr;
    switch (from) {
        case JournalField::VoucherNumber:
            to = serialNumber.Visible() ? &serialNumber : nullptr;
            break;
        case JournalField::MonthDay:
            to = &voucherNumber;
            break;
        case JournalField::DebitCode:
            to = &monthDay;
            break;
        case JournalField::CreditCode:
            to = &debitAmount;
            break;
        case JournalField::CreditAmount:
            to = &creditCode;
            break;
        case JournalField::Description:
            to = &creditAmount;
            break;
        case JournalField::DebitAmount:
            to = &debitCode;
            break;
        default:
            break;
    }
    if (to)
        FocusControl(*to);
}

}  // namespace screens
