// The search box: what to search for, the search text, and the forward search
// that continues from the last hit while the list stays where the hit put it.

#include "core/engine/journal_search.h"
#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/search_target.h"

namespace screens {

namespace {

// Captions for searchHintPanel: kPick when the kind offers a list to pick from, kType when the
// text is typed.
constexpr const char* kPick = "▼で選びます";
constexpr const char* kType = "下に入力します";

}  // namespace

SearchKind JournalScreen::SearchChoice() const {
    return CheckedChoice(
        {searchVoucher, searchMarkOrMonth, searchCode, searchAmount, searchDescription});
}

void JournalScreen::ChooseSearch(SearchKind kind) {
    // SwkFindRow is the position handed to SearchOnward; zeroing it keeps a new kind from going on
    // from the old kind's hit.
    app_state_.SwkFindRow = 0;
    searchText.ClearItems();
    searchText.SetText("");
    std::vector<std::string> items;
    if (kind == SearchKind::MarkOrMonth) {
        items.push_back("付箋");
        // The mark item comes first, then the month items 1月 through 13月, fourteen items in all.
        for (int m = 1; m <= 13; ++m) items.push_back(std::to_string(m) + "月");
    } else if (kind == SearchKind::Code) {
        for (int i = 0; i < books_.CtrlCount; ++i) {
            const morvane::TCtrlArray& a = books_.CtrlArray[i];
            // Only entries whose CnoUseSu is nonzero are offered, each indented by LevelIndent of
            // its Attr.
            if (a.CnoUseSu != 0)
                items.push_back(morvane::LevelIndent(a.Attr) + a.Code + " " + a.Name);
        }
    }
    if (kind == SearchKind::MarkOrMonth || kind == SearchKind::Code) {
        searchText.SetItems(std::move(items));
        searchHintPanel.SetCaption(kPick);
        searchText.SetImeMode(ui::ImeMode::DontCare);
        // An empty code list leaves nothing selected; otherwise the first item is chosen, and
        // focus is not moved for the picking kinds.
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
    // Enter is swallowed here; a bad amount keeps focus in the box, and any other text moves it to
    // searchButton.
    key = ui::Key::None;
    const std::string text = morvane::Trim(searchText.Text());
    // An amount that already has a comma is taken as formatted and goes unchecked.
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
    if (books_.SwkCount == 0) {
        App().dialogs().Info("仕訳日記帳はできていません");
        return;
    }
    SearchOnward(*this, SearchChoice(), searchText, journalList, books_, app_state_.SwkFindRow);
}

void JournalScreen::ForgetCodeSearch() {
    // Does nothing unless code search is checked; otherwise it drops the code list that
    // ChooseSearch built, along with the text.
    if (!searchCode.Checked())
        return;
    searchCode.SetChecked(false);
    searchText.ClearItems();
    searchText.SetText("");
}

}  // namespace screens
