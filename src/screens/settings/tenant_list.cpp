// The tenant list and the four actions.

#include <algorithm>

#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/settings/settings_messages.h"
#include "screens/settings/tenant_screen.h"

namespace screens {

namespace {

// Matches the ten data rows the list layout shows.
constexpr int kRowsInView = 10;
// Column 2 is No, and columns 7 and up are marks; ListMouseUp splits clicks by these.
constexpr int kNumberColumn = 2;
constexpr int kFirstMarkColumn = 7;
// Same limit as rent and deposit in the input row.
constexpr std::size_t kAmountLimit = 7;

// Gives the action button's caption; None falls through to the neutral caption.
const char* ActionCaption(TenantAction action) {
    switch (action) {
        case TenantAction::New:
            return "新 規";
        case TenantAction::Correct:
            return "訂 正";
        case TenantAction::Delete:
            return "削 除";
        case TenantAction::Insert:
            return "挿 入";
        case TenantAction::None:
            break;
    }
    return "ｱｸｼｮﾝ";
}

// Runs the same amount checks as AmountEntered and WithinLimit in one step, for when the button is
// pressed without Enter.
bool AmountAccepted(const std::string& field) {
    const std::string text = morvane::TenantAmountText(field);
    const morvane::DigitText d = morvane::CheckDigitText(text);
    return (d == morvane::DigitText::Number || d == morvane::DigitText::AllZeros) &&
           morvane::Cp932Length(text) <= kAmountLimit;
}

}  // namespace

// Keeps at least one data row even with no tenants, and clears row 1 first so an empty book shows
// a blank row. Tenant i goes to row i + 1. Its cells are the "*" when it is mark_row_, an empty
// hidden cell, the 1-based number, the fields and the marks.
void TenantScreen::FillTenantList() {
    ui::UpdateBlock block(tenantList);
    tenantList.SetRowCount(std::max(2, books_.TenantCount + 1));
    tenantList.ClearRow(1);
    for (int i = 0; i < books_.TenantCount; ++i) {
        const morvane::TenantFields f = morvane::TenantFieldsOf(books_.TenantSyuArray[i]);
        std::vector<std::string> cells = {i + 1 == mark_row_ ? "*" : "",
                                          "",
                                          std::to_string(i + 1),
                                          f.name,
                                          f.period,
                                          f.rent,
                                          f.deposit};
        cells.insert(cells.end(), f.marks.begin(), f.marks.end());
        tenantList.SetRowCells(i + 1, cells);
    }
}

// Moves the "*" from mark_row_ to row. Rows outside 1 to RowCount − 1 only update mark_row_, so
// MarkRow(0) simply clears the mark.
void TenantScreen::MarkRow(int row) {
    if (mark_row_ > 0 && mark_row_ < tenantList.RowCount())
        tenantList.SetCell(0, mark_row_, "");
    mark_row_ = row;
    if (row > 0 && row < tenantList.RowCount())
        tenantList.SetCell(0, row, "*");
}

// Ignores clicks off the tenant rows. A left click acts only in column 0, while other buttons act
// in any column. Column 0 or No picks the row as the target number. Field columns copy one cell
// into its edit, and mark columns copy all 13 marks.
void TenantScreen::ListMouseUp(const ui::MouseInfo& m) {
    if (m.row < 1 || m.row > books_.TenantCount || m.col < 0)
        return;
    if (m.button == ui::MouseButton::Left && m.col != 0)
        return;
    if (action_ == TenantAction::None) {
        // Moves the grid's current column to the zero-width column 1.
        tenantList.SetCol(1);
        App().dialogs().Info(settings_msg::kNoTenantAction);
        return;
    }
    // Delete only takes a row pick, not field or mark cells.
    if (action_ == TenantAction::Delete && m.col > kNumberColumn)
        return;
    if (m.col == 0 || m.col == kNumberColumn) {
        if (action_ == TenantAction::New)
            return FocusControl(tenantName);
        number.SetText(std::to_string(m.row));
        MarkRow(m.row);
        top_row_ = tenantList.TopRow();
        if (action_ != TenantAction::Insert)
            ShowTenant(m.row);
        if (action_ == TenantAction::Delete)
            FocusControl(actionButton);
        else
            FocusControl(number);
        return;
    }
    if (m.col < kFirstMarkColumn) {
        ui::Edit* fields[] = {&tenantName, &period, &rent, &deposit};
        // Columns 3 to 6 map to indexes 0 to 3: name, period, rent, deposit.
        ui::Edit& field = *fields[m.col - 3];
        field.SetText(tenantList.Cell(m.col, m.row));
        FocusControl(field);
        return;
    }
    for (std::size_t k = 0; k < marks.size(); ++k)
        marks[k]->SetText(tenantList.Cell(kFirstMarkColumn + static_cast<int>(k), m.row));
    FocusControl(actionButton);
}

// Always reports the wheel as handled. It scrolls only when there are more tenants than fit, and
// keeps the top row between 1 and RowCount − 10. For example, 25 tenants give 26 rows, so the top
// row stays in 1 to 16.
void TenantScreen::ListWheel(int notches, bool& handled) {
    handled = true;
    if (books_.TenantCount <= kRowsInView)
        return;
    tenantList.SetTopRow(
        std::clamp(tenantList.TopRow() - notches, 1, tenantList.RowCount() - kRowsInView));
}

// New hides the number, since the target is one past the end, and moves focus to the name. Any
// other action shows the number and asks for it first. For New with over 11 tenants, the list
// scrolls toward the end: 20 tenants give top row 12.
void TenantScreen::ChooseAction(TenantAction action) {
    action_ = action;
    actionButton.SetEnabled(true);
    actionButton.SetCaption(ActionCaption(action));
    if (action != TenantAction::New) {
        number.SetVisible(true);
        FocusControl(number);
        return;
    }
    number.SetVisible(false);
    if (books_.TenantCount > 11)
        tenantList.SetTopRow(books_.TenantCount - 8);
    top_row_ = tenantList.TopRow();
    MarkRow(0);
    FocusControl(tenantName);
}

// The fields are checked as they are confirmed; the button may come first, so
// nothing outside the list is acted on and no period is stored unnormalised.
bool TenantScreen::CheckBeforeAction(int& n) {
    // The default target is one past the last tenant, where New appends. Other actions replace it
    // with the entered number.
    n = books_.TenantCount + 1;
    if (action_ != TenantAction::New) {
        const std::string text = morvane::Trim(number.Text());
        // The two-character limit matches kLimits[kNumber].
        if (morvane::CheckDigitText(text) != morvane::DigitText::Number || text.size() > 2) {
            ItemError("連番");
            FocusControl(number);
            return false;
        }
        n = morvane::ParseInt(text);
        if (n > books_.TenantCount) {
            App().dialogs().Info(settings_msg::kTenantNumberTooHigh);
            FocusControl(number);
            return false;
        }
    }
    // Delete needs only a valid number; the other fields are not checked.
    if (action_ == TenantAction::Delete)
        return true;
    std::vector<TextField> texts{{tenantName, FieldWriting::Quoted}};
    for (ui::Edit* mark : marks) texts.push_back({*mark, FieldWriting::Quoted});
    if (!TextFieldsKept(*this, App().dialogs(), texts))
        return false;
    // Checked again here because the button may be pressed without Enter on the period. The stored
    // value is the normalised form.
    const auto normal = morvane::NormaliseTenantPeriod(period.Text(), books_.FebLastDay);
    if (!normal) {
        ItemError("契約期間");
        FocusControl(period);
        return false;
    }
    period.SetText(*normal);
    for (ui::Edit* amount : {&rent, &deposit}) {
        if (!AmountAccepted(amount->Text())) {
            ItemError("賃貸料(月額)か敷金");
            FocusControl(*amount);
            return false;
        }
    }
    return true;
}

// Validates first, then snapshots the rows for undo history. Correct and Delete ask for
// confirmation, and a No returns before anything changes. After any change, the difference is
// recorded and the list, details and input row are refreshed.
void TenantScreen::OnActionClick() {
    ui::Dialogs& dialogs = App().dialogs();
    if (action_ == TenantAction::None) {
        dialogs.Info(settings_msg::kNoTenantAction);
        return;
    }
    int n = 0;
    if (!CheckBeforeAction(n))
        return;
    const std::vector<morvane::TTenantSyuArray> before = books_.TenantSyuArray;
    const auto confirmed = [&dialogs](const char* question) {
        return dialogs.Confirm(question, ui::Buttons::YesNo) == ui::Answer::Yes;
    };
    switch (action_) {
        case TenantAction::New:
            morvane::AppendTenantRow(books_, morvane::TenantRecord(Fields()));
            break;
        case TenantAction::Correct: {
            if (!confirmed(settings_msg::kReallyCorrect))
                return;
            // The old name is copied before the row is replaced, so details filed under it can be
            // moved to the new name.
            const std::string oldName = books_.TenantSyuArray[n - 1].TSName;
            morvane::ReplaceTenantRow(books_, n - 1, morvane::TenantRecord(Fields()));
            // A tenant renamed keeps its details.
            if (morvane::RenameTenantDetail(books_.Details, oldName,
                                            books_.TenantSyuArray[n - 1].TSName))
                morvane::MarkChanged(books_, morvane::Changed::Details);
            break;
        }
        case TenantAction::Delete:
            if (!confirmed(settings_msg::kReallyDelete))
                return;
            morvane::DeleteTenantRow(books_, n - 1);
            break;
        case TenantAction::Insert:
            // Opens an empty row at n − 1 and fills it. The new tenant takes number n, and the
            // former tenant n becomes n + 1.
            morvane::InsertTenantRow(books_, n - 1);
            morvane::ReplaceTenantRow(books_, n - 1, morvane::TenantRecord(Fields()));
            break;
        case TenantAction::None:
            return;
    }
    morvane::RecordTenantChange(state_.histories.tenants, before, books_);
    AfterAction(n);
}

// An undone or redone rename takes the tenant's details along as the rename did.
bool TenantScreen::ApplyEdit(const morvane::TenantEdit& edit) {
    // A change in row count is not treated as a rename. When exactly one row's name differs, the
    // details follow that name. Two or more differing names leave the details as they are.
    const std::vector<morvane::TTenantSyuArray> before = books_.TenantSyuArray;
    if (!morvane::ApplyTenantEdit(books_, edit))
        return false;
    const std::vector<morvane::TTenantSyuArray>& after = books_.TenantSyuArray;
    if (before.size() != after.size())
        return true;
    int renamed = -1;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i].TSName == after[i].TSName)
            continue;
        if (renamed >= 0)
            return true;  // more than one name changed: no rename
        renamed = static_cast<int>(i);
    }
    if (renamed >= 0 &&
        morvane::RenameTenantDetail(books_.Details, before[renamed].TSName, after[renamed].TSName))
        morvane::MarkChanged(books_, morvane::Changed::Details);
    return true;
}

// The top row is restored within 1 to RowCount − 1, since an undo can shorten the list below the
// saved position.
void TenantScreen::AfterUndo() {
    FillTenantList();
    FillDetailChoices(detailTenant.ItemIndex());
    morvane::MarkChanged(books_, morvane::Changed::Tenants);
    ClearInput();
    MarkRow(0);
    tenantList.SetTopRow(std::max(1, std::min(top_row_, tenantList.RowCount() - 1)));
}

// Deleting a row before the tenant shown in details shifts that selection up one: shown 5 with n =
// 3 gives 4. After New, the new last row is marked, and the list scrolls one row when it would
// fall more than 8 below the top. After Insert, the former tenant n, now n + 1, is marked and
// prefilled as the number.
void TenantScreen::AfterAction(int n) {
    FillTenantList();
    // The details box shows the tenant added, or the one it showed.
    const int shown = detailTenant.ItemIndex();
    switch (action_) {
        case TenantAction::New:
            FillDetailChoices(books_.TenantCount - 1);
            break;
        case TenantAction::Insert:
            FillDetailChoices(n - 1);
            break;
        case TenantAction::Delete:
            FillDetailChoices(shown > n - 1 ? shown - 1 : shown);
            break;
        default:
            FillDetailChoices(shown);
            break;
    }
    undo_.ShowState();
    ClearInput();
    switch (action_) {
        case TenantAction::New:
            MarkRow(books_.TenantCount);
            if (books_.TenantCount - top_row_ > 8)
                ++top_row_;
            break;
        case TenantAction::Delete:
            if (top_row_ > 1)
                --top_row_;
            MarkRow(0);
            break;
        case TenantAction::Insert:
            if (books_.TenantCount > 8)
                ++top_row_;
            MarkRow(n + 1);
            number.SetText(std::to_string(n + 1));
            break;
        default:
            MarkRow(mark_row_);
            break;
    }
    tenantList.SetTopRow(std::max(1, top_row_));
}

}  // namespace screens
