// Account codes of the input row and of the bulk change, looked up in the chart.

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

const char* SideWord(int tag) {
    switch (tag) {
        case 13:
            return "借方";
        case 15:
            return "貸方";
        case 21:
            return "変更前";
        default:
            return "変更後";
    }
}

}  // namespace

std::string JournalScreen::FoundName(const std::string& found) {
    const std::size_t slash = found.find('/');
    return slash == std::string::npos ? "" : found.substr(slash + 1);
}

// True when the code is accepted (with its questions answered Yes). moveFocus is
// false when the bulk change button checks a field the user did not confirm.
bool JournalScreen::LookupAccount(int tag, bool moveFocus) {
    ui::Edit& field = tag == 13 ? Edit3 : tag == 15 ? Edit5 : tag == 21 ? Edit11 : Edit12;
    const std::string found = morvane::LookupCodeName(books_, field.Text());
    ui::Dialogs& dialogs = App().dialogs();
    const std::string side = SideWord(tag);
    switch (found.empty() ? '4' : found[0]) {
        case '2':
            if (dialogs.Confirm(found.substr(1, 3) + " は子(孫)があります\n処理していいですか") !=
                ui::Answer::Yes)
                return false;
            [[fallthrough]];
        case '1':
            AcceptAccount(tag, FoundName(found), moveFocus);
            return tag != 22 || new_code_accepted_;
        case '3':
            if (tag == 13 || tag == 15)
                return EmptyAccount(tag);
            dialogs.Info(side + "科目ｺｰﾄﾞが空白です\n確認してください");
            return false;
        case '5':
            dialogs.Info(side + "科目名が空白です\n初期設定してください");
            return false;
        default:
            dialogs.Info(side + "科目ｺｰﾄﾞのあやまり");
            return false;
    }
}

void JournalScreen::AcceptAccount(int tag, const std::string& name, bool moveFocus) {
    switch (tag) {
        case 13:
            Edit4.SetText(name);
            FocusControl(Edit13);
            return;
        case 15:
            Edit6.SetText(name);
            FocusControl(Edit7);
            return;
        case 21:
            old_code_accepted_ = true;
            if (moveFocus)
                FocusControl(Edit12);
            return;
        default:
            break;
    }
    if (morvane::Trim(Edit11.Text()) == morvane::Trim(Edit12.Text()) &&
        App().dialogs().Confirm(msg::kSameCode) != ui::Answer::Yes) {
        FocusControl(Edit11);
        return;
    }
    new_code_accepted_ = true;
    if (moveFocus)
        FocusControl(Button4);
}

// An empty code leaves a one-sided row; both sides empty is refused.
bool JournalScreen::EmptyAccount(int tag) {
    if (tag == 13) {
        Edit4.SetText("");
        Edit13.SetText("");
        FocusControl(Edit5);
        return true;
    }
    if (morvane::Trim(Edit3.Text()).empty()) {
        App().dialogs().Info(msg::kBothCodesEmpty);
        return false;
    }
    Edit6.SetText("");
    Edit7.SetText("");
    FocusControl(Edit8);
    return true;
}

}  // namespace screens
