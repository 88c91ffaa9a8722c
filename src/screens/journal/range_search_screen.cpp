/*
 * A dialog that filters the open year's journal by a day range, an amount range and a piece of the
 * description or an account name, and lists the hits. DayText and Yen turn each typed bound into
 * the filter's form, with an empty box meaning no bound. BuildSearchGrid returns both the grid and
 * rows_, one entry per hit, so a double click on a hit can store that entry plus one in chosen_
 * and close the dialog.
 */
#include "screens/journal/range_search_screen.h"

#include <optional>

#include "core/books/text_fields.h"
#include "core/reports/search_rows.h"
#include "screens/common/place.h"

namespace screens {

namespace {

// MM/DD with two digits each, typed as the input row takes it ("4/5", "0405");
// empty for no bound, nothing when it is no date of the year.
std::optional<std::string> DayText(const std::string& typed, const std::string& febLastDay) {
    const std::string text = morvane::SlashedMonthDay(morvane::Trim(typed));
    const morvane::MonthDay kind = morvane::CheckMonthDay(text, febLastDay);
    if (kind == morvane::MonthDay::Empty)
        return std::string();
    if (kind == morvane::MonthDay::Invalid)
        return std::nullopt;
    const std::size_t slash = text.find('/');
    // Each part is padded to two digits, so 4/5 becomes 04/05 and 12/1 becomes 12/01.
    auto two = [](std::string part) { return part.size() == 1 ? "0" + part : part; };
    return two(text.substr(0, slash)) + "/" + two(text.substr(slash + 1));
}

// Whole yen, "#,0" or plain; nothing for an empty text or, with bad set, no amount.
std::optional<long long> Yen(const std::string& text, bool& bad) {
    const std::string plain = morvane::RightAlignPlain(text, 0);
    // Nothing typed means no bound and leaves bad untouched.
    if (plain.empty())
        return std::nullopt;
    // At most 11 digits, so the largest value is 99,999,999,999, which fits well inside long long
    // and keeps stoll from overflowing.
    if (morvane::CheckDigitText(plain) == morvane::DigitText::NotDigits || plain.size() > 11) {
        // bad is only ever set here and never cleared, so one flag serves both amount boxes.
        bad = true;
        return std::nullopt;
    }
    return std::stoll(plain);
}

}  // namespace

RangeSearchScreen::RangeSearchScreen(ui::Application& app, const morvane::Books& books)
    : ui::Form(app, "journalRangeSearch"),
      dayLabel(Add<ui::Label>("dayLabel")),
      fromDay(Add<ui::Edit>("fromDay")),
      dayToLabel(Add<ui::Label>("dayToLabel")),
      toDay(Add<ui::Edit>("toDay")),
      amountLabel(Add<ui::Label>("amountLabel")),
      minAmount(Add<ui::Edit>("minAmount")),
      amountToLabel(Add<ui::Label>("amountToLabel")),
      maxAmount(Add<ui::Edit>("maxAmount")),
      textLabel(Add<ui::Label>("textLabel")),
      searchText(Add<ui::Edit>("searchText")),
      searchButton(Add<ui::Button>("searchButton")),
      countLabel(Add<ui::Label>("countLabel")),
      foundGrid(Add<ui::StringGrid>("foundGrid")),
      closeButton(Add<ui::Button>("closeButton")),
      books_(books),
      view_(foundGrid) {
    SetCaption("仕訳の条件検索：" + books.YearTitle);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(60, 80, 900, 520);
    Place(dayLabel, "月/日", 12, 16, 36, 18);
    fromDay.SetBounds(50, 12, 56, 22);
    Place(dayToLabel, "～", 110, 16, 16, 18);
    toDay.SetBounds(128, 12, 56, 22);
    Place(amountLabel, "金額", 200, 16, 32, 18);
    minAmount.SetBounds(234, 12, 90, 22);
    Place(amountToLabel, "～", 328, 16, 16, 18);
    maxAmount.SetBounds(346, 12, 90, 22);
    // Days and amounts are typed with the IME off, while the text box below uses hiragana.
    for (ui::Edit* e : {&fromDay, &toDay, &minAmount, &maxAmount}) e->SetImeMode(ui::ImeMode::Off);
    minAmount.SetAlignment(ui::Alignment::Right);
    maxAmount.SetAlignment(ui::Alignment::Right);
    Place(textLabel, "摘要・科目", 452, 16, 70, 18);
    searchText.SetBounds(524, 12, 200, 22);
    searchText.SetImeMode(ui::ImeMode::Hiragana);
    searchText.SetHint("摘要（取引先）か科目名の一部");
    Place(searchButton, "検 索", 734, 8, 70, 28);
    Place(countLabel, "", 812, 16, 80, 18);
    foundGrid.SetBounds(12, 44, 876, 420);
    foundGrid.SetRowSelect(true);
    foundGrid.SetFixedRows(1);
    foundGrid.SetFixedCols(0);
    foundGrid.SetDefaultRowHeight(18);
    Place(closeButton, "戻 る", 792, 474, 96, 32);
    // 戻る closes the dialog with the Cancel result and leaves chosen_ untouched.
    closeButton.SetModalResult(ui::ModalResult::Cancel);
    searchButton.OnClick = [this](ui::Control&) { OnSearchClick(); };
    foundGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnFoundMouseUp(m); };
    // The headers over one empty row until the first search.
    morvane::ReportGrid empty = morvane::BuildSearchGrid(books_, {"", "", 0, -1, ""}).grid;
    empty.AddRow();
    view_.Show(std::move(empty));
    foundGrid.SetColWidths({40, 40, 44, 150, 84, 150, 84, 250});
}

void RangeSearchScreen::OnSearchClick() {
    const std::optional<std::string> from = DayText(fromDay.Text(), books_.FebLastDay);
    const std::optional<std::string> to = DayText(toDay.Text(), books_.FebLastDay);
    // Both days are checked before either amount, so one message covers a bad start, a bad end or
    // both.
    if (!from || !to) {
        App().dialogs().Info("月/日は 4/5 のように入力してください");
        return;
    }
    bool bad = false;
    // Both Yen calls run before bad is looked at, and either one may set it.
    morvane::SwkFilter filter{*from, *to, Yen(minAmount.Text(), bad), Yen(maxAmount.Text(), bad),
                              morvane::Trim(searchText.Text())};
    if (bad) {
        App().dialogs().Info("金額は数字で入力してください");
        return;
    }
    morvane::SearchResult found = morvane::BuildSearchGrid(books_, filter);
    rows_ = std::move(found.rows);
    // The count comes from rows_ before any blank row is added, so a search with no hits shows 0
    // 件.
    countLabel.SetCaption(std::to_string(rows_.size()) + " 件");
    // The blank row keeps a data row under the fixed header when nothing is found.
    if (found.grid.rows.empty())
        found.grid.AddRow();
    view_.Show(std::move(found.grid));
}

void RangeSearchScreen::OnFoundMouseUp(const ui::MouseInfo& m) {
    // Only a double click on a row backed by a hit counts; the blank row of an empty result has no
    // entry in rows_ and is ignored.
    if (m.clicks != 2 || m.row < 1 || m.row > static_cast<int>(rows_.size()))
        return;
    // chosen_ stores the clicked hit's rows_ entry plus one, so an entry of 0 is stored as 1.
    chosen_ = rows_[m.row - 1] + 1;
    Close();
}

}  // namespace screens
