// The other year's search: as the journal's, over the list, with the accounts
// the other year used to choose from.

#include "core/engine/journal_search.h"
#include "screens/journal/other_year_screen.h"
#include "screens/journal/search_target.h"

namespace screens {

namespace {

constexpr const char* kPick = "▼で選びます";
constexpr const char* kType = "右に入力します";

// A code of the first level stands left; the others one blank in.
std::string CodeItem(const morvane::TUseCodeArray& used) {
    const bool topLevel = used.Code.size() >= 3 && used.Code[2] == '0';
    return (topLevel ? "" : " ") + used.Code + " " + used.Name;
}

}  // namespace

SearchKind OtherYearScreen::SearchChoice() const {
    return CheckedChoice(
        {searchVoucher, searchMarkOrMonth, searchCode, searchAmount, searchDescription});
}

void OtherYearScreen::ChooseSearch(SearchKind kind) {
    other_find_row_ = 0;
    searchText.ClearItems();
    searchText.SetText("");
    if (kind == SearchKind::MarkOrMonth || kind == SearchKind::Code) {
        std::vector<std::string> items;
        if (kind == SearchKind::MarkOrMonth) {
            items.push_back("付箋");
            for (int m = 1; m <= 13; ++m) items.push_back(std::to_string(m) + "月");
        } else {
            for (const morvane::TUseCodeArray& used : use_codes_) items.push_back(CodeItem(used));
        }
        searchText.SetItems(std::move(items));
        searchHintPanel.SetCaption(kPick);
        return;
    }
    searchText.SetImeMode(kind == SearchKind::Description ? ui::ImeMode::Hiragana
                                                          : ui::ImeMode::Off);
    searchHintPanel.SetCaption(kType);
}

void OtherYearScreen::OnSearchClick() {
    SearchOnward(*this, SearchChoice(), searchText, journalList, rows_, other_find_row_);
}

}  // namespace screens
