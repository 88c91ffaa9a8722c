#pragma once
// What the search button looks for: the choice of the radio buttons and the text
// of the box, checked as the journal screen and the other-year journal check it.

#include <string>

#include "core/engine/journal_search.h"
#include "screens/journal/journal_screen.h"
#include "ui/dialogs.h"
#include "ui/ui.h"

namespace screens {

struct SearchTarget {
    enum class Outcome {
        Search,
        Refused,        // told; nothing else happens
        RefusedAtText,  // told; the focus goes back to the box
    };
    Outcome outcome = Outcome::Search;
    morvane::SwkFindKind kind = morvane::SwkFindKind::Text;
    std::string target;   // what the rows are compared with
    std::string suffix;   // follows the target in "「…」はありません"
    bool amount = false;  // the box shows the target with its separators
};

// Refusals are told through the dialogs. An empty description or a text that is
// no month item is searched as it is and simply not found.
SearchTarget ReadSearchTarget(SearchKind choice, const std::string& text, ui::Dialogs& dialogs);

// An amount to search for: digits, zeros allowed.
bool IsAmountDigits(const std::string& text);

// The five search choices of a search group, as both journals lay them out.
struct SearchChoices {
    ui::RadioButton &voucher, &markOrMonth, &code, &amount, &description;
};
void PlaceSearchChoices(const SearchChoices& choices);
// The choice whose button is checked; None when none is.
SearchKind CheckedChoice(const SearchChoices& choices);

// 検索: the box's target looked for from the row after the last hit (findRow, 0
// for none) to the end, then once from the top; the row found comes to the top and
// is kept in findRow, which marks it. Refusals and "not found" are told.
void SearchOnward(ui::Form& form, SearchKind choice, ui::ComboBox& box, ui::StringGrid& list,
                  const morvane::Books& rows, int& findRow);

// The row found by the last search stands out from the rows around it.
inline constexpr ui::Color kFoundRowColor = ui::Rgb(255, 236, 140);
void MarkFoundRow(ui::CellStyle& style, int row, int findRow, const ui::CellState& state);

// The "not found" message of a search.
std::string NotFoundText(const SearchTarget& search);

}  // namespace screens
