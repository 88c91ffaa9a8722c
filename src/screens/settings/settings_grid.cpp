// The account grid: clicks copy into the input fields, the class header jumps
// from group to group, 先頭/末尾 and the wheel scroll.

#include <algorithm>

#include "core/books/text_fields.h"
#include "screens/settings/settings_screen.h"

namespace screens {

namespace {

// Row 0 of the grid is the header, and data rows start at 1.
constexpr int kRowsInView = 24;
constexpr int kClassColumn = 0;

}  // namespace

// On the header, only the class column reacts: the left button jumps forward a group and another
// button jumps back. On a data row, the class column copies the whole row, and a non-left click on
// columns 2 and up copies that one cell.
void SettingsScreen::GridMouseUp(const ui::MouseInfo& m) {
    if (m.row < 0 || m.col < 0)
        return;
    if (m.row == 0) {
        if (m.col == kClassColumn)
            JumpClassGroup(m.button == ui::MouseButton::Left);
        return;
    }
    if (m.col == kClassColumn)
        CopyGridRow(m.row);
    else if (m.button != ui::MouseButton::Left && m.col >= 2)
        CopyGridCell(m.col, m.row);
}

// Columns 2 to 5 hold code, name, balance and memo. An empty balance disables the opening field
// and its label.
void SettingsScreen::CopyGridRow(int row) {
    code.SetText(morvane::Trim(accountGrid.Cell(2, row)));
    name.SetText(morvane::Trim(accountGrid.Cell(3, row)));
    const std::string& balance = accountGrid.Cell(4, row);
    opening.SetText(balance);
    opening.SetEnabled(!balance.empty());
    openingLabel.SetEnabled(!balance.empty());
    memo.SetText(accountGrid.Cell(5, row));
    FocusControl(code);
    RememberTopRow();
}

void SettingsScreen::CopyGridCell(int col, int row) {
    ui::Edit* fields[] = {&code, &name, &opening, &memo};
    // col - 2 maps columns 2 to 5 onto the four fields. Code and name are trimmed, while balance
    // and memo are copied as shown.
    ui::Edit& field = *fields[col - 2];
    const std::string& text = accountGrid.Cell(col, row);
    field.SetText(col <= 3 ? morvane::Trim(text) : text);
    if (field.CanFocus())
        FocusControl(field);
    if (col == 2)
        RememberTopRow();
}

void SettingsScreen::JumpClassGroup(bool forward) {
    const int top = accountGrid.TopRow();
    const auto classOf = [this](int row) -> const std::string& {
        return accountGrid.Cell(kClassColumn, row);
    };
    // The first row from `from` in the direction whose class differs, or -1.
    const auto differing = [&](int from, int step) {
        const std::string& group = classOf(from);
        for (int r = from + step; r >= 1 && r < accountGrid.RowCount(); r += step)
            if (classOf(r) != group)
                return r;
        return -1;
    };
    if (forward) {
        if (const int next = differing(top, 1); next > 0)
            accountGrid.SetTopRow(next);
        return;
    }
    // Going back finds the last row of the previous group, then the row before that group. With
    // groups A in rows 1-5, B in 6-9 and C in 10-14, a top of 12 gives 9, then 5, so the view
    // starts at row 6.
    const int before = differing(top, -1);
    if (before < 0)
        return;
    const int earlier = differing(before, -1);
    // No earlier group means the previous group is the first one, so the view starts at row 1.
    accountGrid.SetTopRow(earlier < 0 ? 1 : earlier + 1);
}

void SettingsScreen::ShowLastRows() {
    if (DataRows() > kRowsInView)
        accountGrid.SetTopRow(accountGrid.RowCount() - kRowsInView);
}

void SettingsScreen::GridWheel(int notches, bool& handled) {
    handled = true;
    if (DataRows() <= kRowsInView)
        return;
    // The top row is clamped so that the last kRowsInView rows still fill the view. With 40 rows,
    // the top stays between 1 and 16.
    const int top = accountGrid.TopRow() - notches;
    accountGrid.SetTopRow(std::clamp(top, 1, accountGrid.RowCount() - kRowsInView));
}

}  // namespace screens
