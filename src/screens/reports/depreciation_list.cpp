// The asset list with the year's depreciation, its total and the four actions.

#include <algorithm>

#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"
#include "core/reports/depreciation_report.h"
#include "screens/reports/depreciation_screen.h"

namespace screens {

namespace {

// The number of asset rows the list shows at once; scrolling in ListWheel and AfterAction only
// happens when the register has more assets than this.
constexpr int kRowsInView = 12;
// A click picks a row only in this column or in column 0, the mark column.
constexpr int kNumberColumn = 1;

// Gives the action button its caption; None leaves the switch and gets the generic caption.
const char* ActionCaption(AssetAction action) {
    switch (action) {
        case AssetAction::New:
            return "新 規";
        case AssetAction::Correct:
            return "訂 正";
        case AssetAction::Delete:
            return "削 除";
        case AssetAction::Insert:
            return "挿 入";
        case AssetAction::None:
            break;
    }
    return "ｱｸｼｮﾝ";
}

// The list's cells of a row of the form: *, No, then the form's columns.
std::vector<std::string> ListCells(const morvane::DepreciationRow& row, const std::string& no,
                                   bool marked) {
    // Column 0 holds the mark and column 1 the row number, so column k of the report row lands in
    // list column k + 2.
    std::vector<std::string> cells = {marked ? "*" : "", no};
    cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

}  // namespace

// The list always has at least one row below the header: with 0 assets it has 2 rows, and
// ClearRow(1) leaves row 1 blank. With assets, rows 1..count are overwritten, and the row equal to
// mark_row_ gets "*" again.
void DepreciationScreen::FillList() {
    const std::vector<morvane::FixedAsset>& assets = books_.Assets.assets;
    const int count = static_cast<int>(assets.size());
    {
        // The braces end the update block's scope once the rows are rewritten, before the total is
        // worked out and shown.
        ui::UpdateBlock block(assetList);
        assetList.SetRowCount(std::max(2, count + 1));
        assetList.ClearRow(1);
        for (int i = 0; i < count; ++i)
            assetList.SetRowCells(
                i + 1, ListCells(morvane::DepreciationRowOf(assets[static_cast<std::size_t>(i)]),
                                 std::to_string(i + 1), i + 1 == mark_row_));
    }
    // The total covers every asset in the register, and the caption's count is the number of
    // assets, not the number of rows in the list.
    const morvane::DepreciationRow total = morvane::DepreciationTotalRow(assets);
    using C = morvane::DepreciationColumn;
    // Reads one column of the total row as text, indexed by its DepreciationColumn value.
    const auto at = [&total](C c) { return total[static_cast<std::size_t>(c)]; };
    totalLabel.SetCaption("本年分の合計　普通償却費 " + at(C::Ordinary) + "円　必要経費算入額 " +
                          at(C::Deductible) + "円\n期末未償却残高 " + at(C::ClosingBook) +
                          "円　（" + std::to_string(count) + "件）");
}

// The old mark is cleared only while its row still exists, because a Delete can shrink the list
// first. The new row is stored even when it is out of range; MarkRow(0) just clears the mark.
void DepreciationScreen::MarkRow(int row) {
    if (mark_row_ > 0 && mark_row_ < assetList.RowCount())
        assetList.SetCell(0, mark_row_, "");
    mark_row_ = row;
    if (row > 0 && row < assetList.RowCount())
        assetList.SetCell(0, row, "*");
}

// Only rows 1..count react, so the header and the blank row of an empty list are ignored.
void DepreciationScreen::ListMouseUp(const ui::MouseInfo& m) {
    const int count = static_cast<int>(books_.Assets.assets.size());
    if (m.row < 1 || m.row > count || m.col < 0)
        return;
    if (m.col != 0 && m.col != kNumberColumn)
        return;
    if (action_ == AssetAction::None) {
        App().dialogs().Info("アクションの指定がありません");
        return;
    }
    // New does not use an existing row, so a click only sends the focus to the name.
    if (action_ == AssetAction::New)
        return FocusControl(assetName);
    number.SetText(std::to_string(m.row));
    MarkRow(m.row);
    // The current scroll position is kept so AfterAction can bring the list back to it after it is
    // refilled.
    top_row_ = assetList.TopRow();
    // Insert leaves the input row free for the new asset, which will go before row n.
    if (action_ != AssetAction::Insert)
        ShowAsset(m.row);
    // A Delete has nothing to edit, so the focus goes straight to the action button.
    FocusControl(action_ == AssetAction::Delete ? static_cast<ui::Control&>(actionButton) : number);
}

// The wheel is always reported as handled. The top row is clamped to 1..RowCount−kRowsInView; for
// example, 20 assets give 21 rows and a top row from 1 to 9, and each notch moves it one row.
void DepreciationScreen::ListWheel(int notches, bool& handled) {
    handled = true;
    if (static_cast<int>(books_.Assets.assets.size()) <= kRowsInView)
        return;
    assetList.SetTopRow(
        std::clamp(assetList.TopRow() - notches, 1, assetList.RowCount() - kRowsInView));
}

// Every action enables the button. Actions other than New need a No. New hides the No, clears the
// mark, and fills the business share (100) and the debit code (770) only if they are blank.
void DepreciationScreen::ChooseAction(AssetAction action) {
    action_ = action;
    actionButton.SetEnabled(true);
    actionButton.SetCaption(ActionCaption(action));
    if (action != AssetAction::New) {
        number.SetVisible(true);
        FocusControl(number);
        return;
    }
    number.SetVisible(false);
    MarkRow(0);
    if (morvane::Trim(business.Text()).empty())
        business.SetText("100");
    if (morvane::Trim(debitCode.Text()).empty())
        debitCode.SetText("770");
    FocusControl(assetName);
}

// Every field is checked again: the button may come before the Enter walk ends.
bool DepreciationScreen::CheckBeforeAction(int& n) {
    // For New, n becomes count + 1, the append position; for the other actions CheckNumber sets n
    // from the No field.
    n = static_cast<int>(books_.Assets.assets.size()) + 1;
    if (action_ != AssetAction::New && !CheckNumber(n)) {
        FocusControl(number);
        return false;
    }
    if (action_ == AssetAction::Delete)
        return true;
    const std::vector<ui::TextEntry*> fields = InputFields();
    // Fields are checked in order from index 1; the first one that fails gets the focus and the
    // action stops.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!CheckField(static_cast<int>(i))) {
            FocusControl(*fields[i]);
            return false;
        }
    }
    return true;
}

// Correct and Delete are carried out only after a Yes. Insert puts the new asset before the one at
// n, so that asset moves to n + 1.
void DepreciationScreen::OnActionClick() {
    ui::Dialogs& dialogs = App().dialogs();
    if (action_ == AssetAction::None) {
        dialogs.Info("アクションの指定がありません");
        return;
    }
    int n = 0;
    if (!CheckBeforeAction(n))
        return;
    const auto confirmed = [&dialogs](const char* question) {
        return dialogs.Confirm(question, ui::Buttons::YesNo) == ui::Answer::Yes;
    };
    std::vector<morvane::FixedAsset>& assets = books_.Assets.assets;
    // n is 1-based: n = 3 points at assets[2]. For New it equals end() and is not used.
    const auto at = assets.begin() + (n - 1);
    switch (action_) {
        case AssetAction::New:
            assets.push_back(Asset());
            break;
        case AssetAction::Correct:
            if (!confirmed("本当に訂正していいのですか"))
                return;
            *at = Asset();
            break;
        case AssetAction::Delete:
            if (!confirmed("本当に削除していいのですか"))
                return;
            assets.erase(at);
            break;
        case AssetAction::Insert:
            assets.insert(at, Asset());
            break;
        case AssetAction::None:
            return;
    }
    AfterAction(n);
}

// The mark follows the change: New marks the last row, Delete clears the mark, Insert marks n + 1
// (the asset that was pushed down), and Correct keeps the mark where it was.
void DepreciationScreen::AfterAction(int n) {
    morvane::MarkChanged(books_, morvane::Changed::Register);
    const int count = static_cast<int>(books_.Assets.assets.size());
    switch (action_) {
        case AssetAction::New:
            mark_row_ = count;
            break;
        case AssetAction::Delete:
            mark_row_ = 0;
            break;
        case AssetAction::Insert:
            mark_row_ = n + 1;
            break;
        default:
            break;
    }
    FillList();
    ClearInput();
    if (action_ == AssetAction::Insert)
        number.SetText(std::to_string(n + 1));
    // If the mark is below the visible rows, the list scrolls so the mark becomes the bottom row:
    // with top 1 and mark 15, the top becomes 15 − 12 + 1 = 4.
    if (count > kRowsInView && mark_row_ > top_row_ + kRowsInView - 1)
        top_row_ = mark_row_ - kRowsInView + 1;
    // The top row is kept within 1 and the last row; with 0 or 1 rows the lower bound of 1 still
    // holds.
    assetList.SetTopRow(std::clamp(top_row_, 1, std::max(1, assetList.RowCount() - 1)));
}

}  // namespace screens
