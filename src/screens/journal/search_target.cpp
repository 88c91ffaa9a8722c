/*
 * Turns the chosen search kind and the box's text into a SearchTarget: a find kind, the target the
 * rows are compared with, and a suffix for the not-found message. Bad input is refused through the
 * dialogs. SearchOnward runs that target through FindSwkRow from the row after the last hit,
 * wrapping once to the top. It keeps the hit in findRow, which MarkFoundRow then colours.
 * PlaceSearchChoices stores each radio button's SearchKind in its Tag, and CheckedChoice reads it
 * back, so the buttons must be placed before a choice is read.
 */
#include "screens/journal/search_target.h"

#include "screens/common/place.h"

#include "core/books/text_fields.h"
#include "screens/journal/journal_messages.h"
#include "text/utf8.h"

namespace screens {

namespace {

// "4" → "04"; a text that is no month number is searched as it is.
std::string MonthTarget(const std::string& key) {
    // A one-digit number gets a leading zero and a two-digit one is kept. A longer number, or text
    // that is no number, is returned trimmed as extracted.
    std::string month;
    morvane::ExtractBetween(key, "", "", "月", month);
    month = morvane::Trim(month);
    if (morvane::CheckDigitText(month) == morvane::DigitText::Number && month.size() <= 2)
        return (month.size() == 1 ? "0" : "") + month;
    return month;
}

SearchTarget Refusal(ui::Dialogs& dialogs, const char* text, SearchTarget::Outcome outcome) {
    dialogs.Info(text);
    SearchTarget refused;
    refused.outcome = outcome;
    return refused;
}

}  // namespace

bool IsAmountDigits(const std::string& text) {
    const morvane::DigitText digits = morvane::CheckDigitText(text);
    return digits == morvane::DigitText::Number || digits == morvane::DigitText::AllZeros;
}

std::string NotFoundText(const SearchTarget& search) {
    return "「" + search.target + search.suffix + "」はありません";
}

SearchTarget ReadSearchTarget(SearchKind choice, const std::string& text, ui::Dialogs& dialogs) {
    using Outcome = SearchTarget::Outcome;
    // Trimmed first, so length checks and the not-found message both use the trimmed text.
    const std::string key = morvane::Trim(text);
    SearchTarget s;
    s.target = key;
    switch (choice) {
        case SearchKind::Voucher:
            if (utf8::Length(key) > 4)
                return Refusal(dialogs, "長さが4桁を越えています", Outcome::RefusedAtText);
            s.kind = morvane::SwkFindKind::Den;
            break;
        case SearchKind::MarkOrMonth:
            // The word 付箋 switches to the Fusen kind with its fixed target and no suffix; any
            // other text is treated as a month.
            if (key == "付箋") {
                s.target = "v,x";
                s.kind = morvane::SwkFindKind::Fusen;
            } else {
                s.target = MonthTarget(key);
                s.suffix = "月";
                s.kind = morvane::SwkFindKind::Month;
            }
            break;
        case SearchKind::Code: {
            const morvane::CodeKey code = morvane::SplitCodeKey(key);
            s.target = code.code;
            // The not-found message then reads the code followed by a space and its name.
            s.suffix = " " + code.name;
            s.kind = morvane::SwkFindKind::Code;
            break;
        }
        case SearchKind::Amount: {
            // A plain text longer than 11 sends the focus back to the box. Text that is not digits
            // only tells the user. An accepted amount becomes its comma form, which SearchOnward
            // writes back into the box because `amount` is set.
            const std::string plain = morvane::RightAlignPlain(key, 0);
            if (utf8::Length(plain) > 11)
                return Refusal(dialogs, "数字部分が11桁を越えています", Outcome::RefusedAtText);
            if (!IsAmountDigits(plain))
                return Refusal(dialogs, msg::kNotDigits, Outcome::Refused);
            s.target = morvane::RightAlignComma(plain, 0);
            s.kind = morvane::SwkFindKind::Kin;
            s.amount = true;
            break;
        }
        // Kind stays Text and the target is the trimmed key, so an empty description is searched
        // too.
        case SearchKind::Description:
            break;
        case SearchKind::None:
            return Refusal(dialogs, "検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません", Outcome::Refused);
    }
    return s;
}

SearchKind CheckedChoice(const SearchChoices& c) {
    // Each button's Tag holds the SearchKind that PlaceSearchChoices stored. If several were
    // checked, the first in this order wins.
    for (const ui::RadioButton* rb :
         {&c.voucher, &c.markOrMonth, &c.code, &c.amount, &c.description})
        if (rb->Checked())
            return static_cast<SearchKind>(rb->Tag());
    return SearchKind::None;
}

void SearchOnward(ui::Form& form, SearchKind choice, ui::ComboBox& box, ui::StringGrid& list,
                  const morvane::Books& rows, int& findRow) {
    ui::Dialogs& dialogs = form.App().dialogs();
    const SearchTarget search = ReadSearchTarget(choice, box.Text(), dialogs);
    if (search.outcome != SearchTarget::Outcome::Search) {
        if (search.outcome == SearchTarget::Outcome::RefusedAtText)
            form.FocusControl(box);
        return;
    }
    if (search.amount)
        box.SetText(search.target);
    // First from the row after the last hit. Only if that fails and there was a hit is the search
    // run again from row 1. Example: findRow 7 with a match only at row 3 gives 0, then 3. With no
    // match at all, findRow becomes 0, which clears the mark.
    int found = morvane::FindSwkRow(rows, search.kind, search.target, findRow + 1);
    if (found == 0 && findRow > 0)
        found = morvane::FindSwkRow(rows, search.kind, search.target, 1);
    findRow = found;
    list.Invalidate();  // the mark moves
    if (found == 0) {
        dialogs.Info(NotFoundText(search));
        return;
    }
    // Scrolls so the hit is the grid's top row.
    list.SetTopRow(found);
}

void MarkFoundRow(ui::CellStyle& style, int row, int findRow, const ui::CellState& state) {
    // Fixed cells and the selected cell keep their own colours, so only the other cells of the hit
    // row are tinted.
    if (findRow > 0 && row == findRow && !state.fixed && !state.selected)
        style.background = kFoundRowColor;
}

void PlaceSearchChoices(const SearchChoices& c) {
    struct Choice {
        ui::RadioButton& rb;
        const char* caption;
        SearchKind kind;
        int left, width;
    } choices[] = {{c.voucher, "伝票", SearchKind::Voucher, 10, 52},
                   {c.markOrMonth, "付箋/月", SearchKind::MarkOrMonth, 64, 72},
                   {c.code, "借(貸)方ｺｰﾄﾞ", SearchKind::Code, 138, 104},
                   {c.amount, "借(貸)金額", SearchKind::Amount, 244, 88},
                   {c.description, "摘要", SearchKind::Description, 334, 52}};
    // All five share a top of 18 and a height of 20; only left and width differ.
    for (Choice& choice : choices) {
        Place(choice.rb, choice.caption, choice.left, 18, choice.width, 20);
        choice.rb.SetTag(static_cast<int>(choice.kind));
    }
}

}  // namespace screens
