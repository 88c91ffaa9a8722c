// The search box: what to search for, the search text, and the forward search
// that continues from the last hit while the list stays where the hit put it.

#include "core/engine/journal_search.h"
#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"
#include "text/utf8.h"

namespace screens {

namespace {

constexpr const char* kPick = "▼で選びます";
constexpr const char* kType = "下に入力します";

// "4" → "04"; a text that is no month number is searched as it is.
std::string MonthTarget(const std::string& key) {
    std::string month;
    morvane::ExtractBetween(key, "", "", "月", month);
    month = morvane::Trim(month);
    if (morvane::CheckDigitText(month) == 1 && month.size() <= 2)
        return (month.size() == 1 ? "0" : "") + month;
    return month;
}

}  // namespace

int JournalScreen::SearchChoice() const {
    for (const ui::RadioButton* rb :
         {&RadioButton10, &RadioButton5, &RadioButton9, &RadioButton7, &RadioButton8})
        if (rb->Checked())
            return rb->Tag();
    return 0;
}

void JournalScreen::ChooseSearch(int tag) {
    app_state_.SwkFindRow = 0;
    ComboBox1.ClearItems();
    ComboBox1.SetText("");
    std::vector<std::string> items;
    if (tag == 5) {
        items.push_back("付箋");
        for (int m = 1; m <= 13; ++m) items.push_back(std::to_string(m) + "月");
    } else if (tag == 9) {
        for (int i = 0; i < books_.CtrlCount; ++i) {
            const morvane::TCtrlArray& a = books_.CtrlArray[i];
            if (a.CnoUseSu != 0)
                items.push_back(morvane::LevelIndent(a.Attr) + a.Code + " " + a.Name);
        }
    }
    if (tag == 5 || tag == 9) {
        ComboBox1.SetItems(std::move(items));
        Panel1.SetCaption(kPick);
        ComboBox1.SetImeMode(ui::ImeMode::DontCare);
        if (!ComboBox1.Items().empty())
            ComboBox1.SetItemIndex(0);
        return;
    }
    Panel1.SetCaption(kType);
    ComboBox1.SetImeMode(tag == 8 ? ui::ImeMode::Hiragana : ui::ImeMode::Off);
    if (tag == 8)
        ComboBox1.SetText("'で囲まない");
    FocusControl(ComboBox1);
}

void JournalScreen::ComboBox1KeyDown(ui::Key& key) {
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    const std::string text = morvane::Trim(ComboBox1.Text());
    if (SearchChoice() == 7 && text.find(',') == std::string::npos) {
        const int digits = morvane::CheckDigitText(text);
        if (digits == 0 || digits == 3) {
            App().dialogs().Info(msg::kNotDigits);
            return;
        }
        ComboBox1.SetText(morvane::RightAlignComma(text, 0));
    }
    FocusControl(Button7);
}

void JournalScreen::Button7Click() {
    ui::Dialogs& dialogs = App().dialogs();
    if (books_.SwkCount == 0) {
        dialogs.Info("仕訳日記帳はできていません");
        return;
    }
    const std::string key = morvane::Trim(ComboBox1.Text());
    std::string target = key, suffix;
    morvane::SwkFindKind kind = morvane::SwkFindKind::Text;
    switch (SearchChoice()) {
        case 10:
            if (utf8::Length(key) > 4) {
                dialogs.Info("長さが4桁を越えています");
                FocusControl(ComboBox1);
                return;
            }
            kind = morvane::SwkFindKind::Den;
            break;
        case 5:
            if (key == "付箋") {
                target = "v,x";
                kind = morvane::SwkFindKind::Fusen;
            } else {
                target = MonthTarget(key);
                suffix = "月";
                kind = morvane::SwkFindKind::Month;
            }
            break;
        case 9: {
            const morvane::CodeKey code = morvane::SplitCodeKey(key);
            target = code.code;
            suffix = " " + code.name;
            kind = morvane::SwkFindKind::Code;
            break;
        }
        case 7: {
            const std::string plain = morvane::RightAlignPlain(key, 0);
            if (utf8::Length(plain) > 11) {
                dialogs.Info("数字部分が11桁を越えています");
                FocusControl(ComboBox1);
                return;
            }
            const int digits = morvane::CheckDigitText(plain);
            if (digits == 0 || digits == 3) {
                dialogs.Info(msg::kNotDigits);
                return;
            }
            target = morvane::RightAlignComma(plain, 0);
            ComboBox1.SetText(target);
            kind = morvane::SwkFindKind::Kin;
            break;
        }
        case 8:
            break;
        default:
            dialogs.Info("検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません");
            return;
    }
    const int top = StringGrid4.TopRow();
    const int start = top == app_state_.SwkFindRow ? top + 1 : top;
    app_state_.SwkFindRow = start;
    const int found = morvane::FindSwkRow(books_, kind, target, start);
    if (found == 0) {
        dialogs.Info("「" + target + suffix + "」はありません");
        return;
    }
    StringGrid4.SetTopRow(found);
    app_state_.SwkFindRow = found;
}

}  // namespace screens
