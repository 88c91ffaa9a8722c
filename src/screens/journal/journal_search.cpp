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
    if (morvane::CheckDigitText(month) == morvane::DigitText::Number && month.size() <= 2)
        return (month.size() == 1 ? "0" : "") + month;
    return month;
}

// An amount to search for: digits, zeros allowed.
bool IsAmountDigits(const std::string& text) {
    const morvane::DigitText digits = morvane::CheckDigitText(text);
    return digits == morvane::DigitText::Number || digits == morvane::DigitText::AllZeros;
}

}  // namespace

SearchKind JournalScreen::SearchChoice() const {
    for (const ui::RadioButton* rb :
         {&searchVoucher, &searchMarkOrMonth, &searchCode, &searchAmount, &searchDescription})
        if (rb->Checked())
            return static_cast<SearchKind>(rb->Tag());
    return SearchKind::None;
}

void JournalScreen::ChooseSearch(SearchKind kind) {
    app_state_.SwkFindRow = 0;
    searchText.ClearItems();
    searchText.SetText("");
    std::vector<std::string> items;
    if (kind == SearchKind::MarkOrMonth) {
        items.push_back("付箋");
        for (int m = 1; m <= 13; ++m) items.push_back(std::to_string(m) + "月");
    } else if (kind == SearchKind::Code) {
        for (int i = 0; i < books_.CtrlCount; ++i) {
            const morvane::TCtrlArray& a = books_.CtrlArray[i];
            if (a.CnoUseSu != 0)
                items.push_back(morvane::LevelIndent(a.Attr) + a.Code + " " + a.Name);
        }
    }
    if (kind == SearchKind::MarkOrMonth || kind == SearchKind::Code) {
        searchText.SetItems(std::move(items));
        searchHintPanel.SetCaption(kPick);
        searchText.SetImeMode(ui::ImeMode::DontCare);
        if (!searchText.Items().empty())
            searchText.SetItemIndex(0);
        return;
    }
    searchHintPanel.SetCaption(kType);
    const bool byDescription = kind == SearchKind::Description;
    searchText.SetImeMode(byDescription ? ui::ImeMode::Hiragana : ui::ImeMode::Off);
    if (byDescription)
        searchText.SetText("'で囲まない");
    FocusControl(searchText);
}

void JournalScreen::OnSearchTextKeyDown(ui::Key& key) {
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    const std::string text = morvane::Trim(searchText.Text());
    if (SearchChoice() == SearchKind::Amount && text.find(',') == std::string::npos) {
        if (!IsAmountDigits(text)) {
            App().dialogs().Info(msg::kNotDigits);
            return;
        }
        searchText.SetText(morvane::RightAlignComma(text, 0));
    }
    FocusControl(searchButton);
}

void JournalScreen::OnSearchClick() {
    ui::Dialogs& dialogs = App().dialogs();
    if (books_.SwkCount == 0) {
        dialogs.Info("仕訳日記帳はできていません");
        return;
    }
    const std::string key = morvane::Trim(searchText.Text());
    std::string target = key, suffix;
    morvane::SwkFindKind kind = morvane::SwkFindKind::Text;
    switch (SearchChoice()) {
        case SearchKind::Voucher:
            if (utf8::Length(key) > 4) {
                dialogs.Info("長さが4桁を越えています");
                FocusControl(searchText);
                return;
            }
            kind = morvane::SwkFindKind::Den;
            break;
        case SearchKind::MarkOrMonth:
            if (key == "付箋") {
                target = "v,x";
                kind = morvane::SwkFindKind::Fusen;
            } else {
                target = MonthTarget(key);
                suffix = "月";
                kind = morvane::SwkFindKind::Month;
            }
            break;
        case SearchKind::Code: {
            const morvane::CodeKey code = morvane::SplitCodeKey(key);
            target = code.code;
            suffix = " " + code.name;
            kind = morvane::SwkFindKind::Code;
            break;
        }
        case SearchKind::Amount: {
            const std::string plain = morvane::RightAlignPlain(key, 0);
            if (utf8::Length(plain) > 11) {
                dialogs.Info("数字部分が11桁を越えています");
                FocusControl(searchText);
                return;
            }
            if (!IsAmountDigits(plain)) {
                dialogs.Info(msg::kNotDigits);
                return;
            }
            target = morvane::RightAlignComma(plain, 0);
            searchText.SetText(target);
            kind = morvane::SwkFindKind::Kin;
            break;
        }
        case SearchKind::Description:
            break;
        case SearchKind::None:
            dialogs.Info("検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません");
            return;
    }
    const int top = journalList.TopRow();
    const int start = top == app_state_.SwkFindRow ? top + 1 : top;
    app_state_.SwkFindRow = start;
    const int found = morvane::FindSwkRow(books_, kind, target, start);
    if (found == 0) {
        dialogs.Info("「" + target + suffix + "」はありません");
        return;
    }
    journalList.SetTopRow(found);
    app_state_.SwkFindRow = found;
}

}  // namespace screens
