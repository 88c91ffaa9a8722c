// The input row: Enter checks the field and moves right, CTRL+← moves left.

#include "core/books/account_codes.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

// Limit of each field in CP932 bytes, by tag.
std::size_t FieldLimit(int tag) {
    switch (tag) {
        case 12:
            return 5;
        case 14:
        case 16:
            return 20;
        case 18:
            return 40;
        case 17:
        case 20:
            return 8;
        default:
            return 4;
    }
}

bool IsAmountField(int tag) {
    return tag == 17 || tag == 20;
}

std::string TwoDigits(const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
}

}  // namespace

std::vector<ui::Edit*> JournalScreen::EntryFields() const {
    return {&Edit9, &Edit1, &Edit2, &Edit3,  &Edit4,  &Edit13, &Edit5,
            &Edit6, &Edit7, &Edit8, &Edit14, &Edit11, &Edit12};
}

void JournalScreen::EntryEnter(ui::Control& field) {
    // Edit14 has no number: tag 0 gives a value that names no field.
    app_state_.SwkFieldNo = field.Tag() - 10;
}

void JournalScreen::EntryExit() {
    app_state_.SwkFieldNo = 0;
}

void JournalScreen::EntryKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods) {
    if (key == ui::Key::Left && mods == ui::Ctrl) {
        key = ui::Key::None;
        CtrlLeft(field.Tag());
        return;
    }
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    EnterPressed(static_cast<ui::Edit&>(field));
}

void JournalScreen::EnterPressed(ui::Edit& field) {
    const int tag = field.Tag();
    if (tag < 21) {
        if (app_state_.SwkAction == 0) {
            App().dialogs().Info(msg::kNoAction);
            return;
        }
        if (&field == &Edit14)
            return;
    }
    std::string text = field.Text();
    if (IsAmountField(tag))
        text = morvane::RightAlignPlain(text, 0);
    if (!WithinLimit(tag, text))
        return;
    FieldStep(field, text);
}

bool JournalScreen::WithinLimit(int tag, const std::string& text) {
    const std::size_t limit = FieldLimit(tag);
    if (morvane::Cp932Length(text) <= limit)
        return true;
    App().dialogs().Info("半角相当の" + std::to_string(limit) + "桁を越えています");
    return false;
}

void JournalScreen::FieldStep(ui::Edit& field, const std::string& text) {
    switch (field.Tag()) {
        case 19:
            return SerNoStep(text);
        case 11:
            return FocusControl(Edit2);
        case 12:
            return MonthDayStep(text);
        case 14:
            return FocusControl(Edit13);
        case 16:
            return FocusControl(Edit7);
        case 18:
            FocusControl(Button2);
            StringGrid4.SetTopRow(swk_top_row_);
            return;
        case 17:
        case 20:
            return AmountStep(field, text);
        default:
            LookupAccount(field.Tag(), true);  // 13, 15, 21, 22
    }
}

// The sequence number names a journal row: digits, not all zeros, not past the end.
bool JournalScreen::CheckSerNo(const std::string& text, int& n) {
    if (morvane::CheckDigitText(text) != 1) {
        App().dialogs().Info(msg::kBadSerNo);
        return false;
    }
    n = morvane::ParseInt(text);
    if (n > books_.SwkCount) {
        App().dialogs().Info(msg::kSerNoPastEnd);
        return false;
    }
    // Leading zeros would end up in SerNo; the row's number is its position.
    Edit9.SetText(std::to_string(n));
    return true;
}

void JournalScreen::SerNoStep(const std::string& text) {
    int n = 0;
    if (!CheckSerNo(text, n))
        return;
    MarkSwkRow(n);
    swk_top_row_ = StringGrid4.TopRow();
    switch (app_state_.SwkAction) {
        case 2:
            ListGetRow(n);
            FocusControl(Edit1);
            break;
        case 3:
            FocusControl(Button2);
            break;
        case 4:
            FocusControl(Edit1);
            break;
        default:
            break;
    }
}

void JournalScreen::MonthDayStep(const std::string& typed) {
    std::string text = typed;
    const int action = app_state_.SwkAction;
    if ((action == 1 || action == 4) && (text == "d" || text == "D")) {
        text = Panel3.Caption();
        Edit2.SetText(text);
    }
    const int kind = morvane::CheckMonthDay(text, books_.FebLastDay);
    if (kind == 0) {
        if (App().dialogs().Confirm(msg::kNoMonthDay) != ui::Answer::Yes)
            return;
        ClearInputRow(false);
        FocusControl(Edit8);
        return;
    }
    if (kind == 5) {
        App().dialogs().Info(msg::kBadMonthDay);
        return;
    }
    std::string month, day;
    morvane::ExtractBetween(text, "", "", "/", month);
    morvane::ExtractBetween(text, "/", "", "", day);
    Edit2.SetText(TwoDigits(month) + "/" + TwoDigits(day));
    FocusControl(Edit3);
}

void JournalScreen::AmountStep(ui::Edit& field, const std::string& text) {
    ui::Edit& next = field.Tag() == 20 ? Edit5 : Edit8;
    if (field.Tag() == 17 && text.empty() && !morvane::Trim(Edit13.Text()).empty()) {
        Edit7.SetText(Edit13.Text());
        FocusControl(next);
        return;
    }
    if (morvane::CheckDigitText(text) != 1) {
        App().dialogs().Info(msg::kBadAmount);
        return;
    }
    field.SetText(morvane::RightAlignComma(text, 0));
    FocusControl(next);
}

void JournalScreen::CtrlLeft(int tag) {
    ui::Edit* to = nullptr;
    switch (tag) {
        case 11:
            to = Edit9.Visible() ? &Edit9 : nullptr;
            break;
        case 12:
            to = &Edit1;
            break;
        case 13:
            to = &Edit2;
            break;
        case 15:
            to = &Edit13;
            break;
        case 17:
            to = &Edit5;
            break;
        case 18:
            to = &Edit7;
            break;
        case 20:
            to = &Edit3;
            break;
        default:
            break;
    }
    if (to)
        FocusControl(*to);
}

}  // namespace screens
