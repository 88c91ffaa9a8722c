/*
 * Shows the chart's accounts in a grid that stays on top, and writes a right-clicked account into
 * a field of whichever screen opened it. Open records that screen as the target and fills the grid
 * from AccountHelpRows, keeping the row marks. A right click on an account row runs Transfer: the
 * panel caption decides whether anything may be sent, and the target's current field number
 * decides which fields receive it. CloseHelp then hides the form and returns focus to the target's
 * field. Forget clears the target when that screen goes. Clicks on the class header and the mouse
 * wheel only move the grid's top row.
 */
#include "screens/journal/account_help_screen.h"

#include "screens/common/wheel_rows.h"

#include "screens/common/place.h"

#include "core/books/text_fields.h"
#include "core/reports/account_help_rows.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(249, 239, 250);
constexpr ui::Color kPanelColor = ui::Rgb(255, 255, 128);
constexpr ui::Color kFixedColor = ui::Rgb(243, 254, 203);
// The number of account rows the grid is sized to show at once. The grid's height, the last-page
// button and the wheel limit all depend on it.
constexpr int kRowsInView = 17;

// Grid column indexes. Column kHidden is given width 0 in Layout, so it holds cells that are never
// seen.
enum Col { kClass = 0, kHidden = 1, kCode = 2, kName = 3, kMemo = 4 };

// The panel caption for a destination. Transfer compares the caption with "な し" to refuse a
// transfer, so the text returned for None must stay the same as that string.
const char* DestinationText(HelpDestination destination) {
    switch (destination) {
        case HelpDestination::Debit:
            return "借 方";
        case HelpDestination::Credit:
            return "貸 方";
        case HelpDestination::Description:
            return "摘 要";
        case HelpDestination::OldCode:
            return "前ｺｰﾄﾞ";
        case HelpDestination::NewCode:
            return "後ｺｰﾄﾞ";
        case HelpDestination::None:
            break;
    }
    return "な し";
}

// HelpField returns nullptr for numbers a target lacks. For example, the bank import has no credit
// fields, so such writes are skipped here.
void SetText(ui::Edit* field, const std::string& text) {
    if (field)
        field->SetText(text);
}

}  // namespace

// The code and name field of one side map to the same destination. So with the debit name focused
// (4), a transfer still fills both the debit code (3) and the debit name. Any unlisted number,
// including the 0 that FieldNo gives with no target, maps to None.
HelpDestination DestinationOf(int fieldNo) {
    switch (fieldNo) {
        case kDebitCodeNo:
        case kDebitNameNo:
            return HelpDestination::Debit;
        case kCreditCodeNo:
        case kCreditNameNo:
            return HelpDestination::Credit;
        case kDescriptionNo:
            return HelpDestination::Description;
        case kOldCodeNo:
            return HelpDestination::OldCode;
        case kNewCodeNo:
            return HelpDestination::NewCode;
        default:
            return HelpDestination::None;
    }
}

AccountHelp::AccountHelp(ui::Application& app, ProgramState& state)
    : ui::Form(app, "accountHelp"),
      destinationLabel(Add<ui::Label>("destinationLabel")),
      destinationPanel(Add<ui::Panel>("destinationPanel")),
      accountGrid(Add<ui::StringGrid>("accountGrid")),
      howLabel(Add<ui::Label>("howLabel")),
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      closeButton(Add<ui::Button>("closeButton")),
      state_(state) {
    Layout();
    accountGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnGridMouseUp(m); };
    accountGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        GridWheel(notches, handled);
    };
    // Row 0 is the fixed header, so row 1 is the first account.
    firstPageButton.OnClick = [this](ui::Control&) { accountGrid.SetTopRow(1); };
    // This only scrolls when the data rows (RowCount - 1) exceed the view. For example, 40 rows
    // put row 23 on top, which shows rows 23 to 39.
    lastPageButton.OnClick = [this](ui::Control&) {
        if (accountGrid.RowCount() - 1 > kRowsInView)
            accountGrid.SetTopRow(accountGrid.RowCount() - kRowsInView);
    };
    // Closing without a transfer returns focus to the field with the current field number itself.
    closeButton.OnClick = [this](ui::Control&) { CloseHelp(false); };
}

void AccountHelp::Layout() {
    SetCaption("科目名ヘルプ");
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    // The help is not modal and must stay visible above the screen whose fields it fills.
    SetStayOnTop(true);
    Place(destinationLabel, " 転送先：", 10, 12, 60, 16);
    Place(destinationPanel, "な し", 72, 8, 70, 24);
    destinationPanel.SetColor(kPanelColor);
    Place(howLabel, " 転送はｺｰﾄﾞを右ｸﾘｯｸ ", 160, 12, 150, 16);
    howLabel.SetTransparent(false);
    howLabel.SetColor(ui::colors::Yellow);
    ui::StringGrid& g = accountGrid;
    // Five columns to match Col. The two rows are the header and one data row, which is the least
    // FillAccounts keeps.
    g.SetSize(5, 2);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(17);
    g.SetRowHeight(0, 22);
    g.SetColWidths({35, 0, 40, 134, 125});
    g.SetScrollBars(ui::ScrollBars::Vertical);
    g.SetFixedColor(kFixedColor);
    g.SetParkOnExit(true);
    // The width 334 is the sum of the column widths (35+0+40+134+125). The height allows a
    // 23-pixel header and 18 pixels for each of the kRowsInView rows.
    g.SetBounds(10, 38, 4 + 4 + 334 + ui::kScrollBarThickness, 4 + 23 + kRowsInView * 18 + 2);
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return DrawCell(col, row);
    };
    const int below = g.Top() + g.Height() + 8;
    Place(firstPageButton, "先頭", 10, below, 44, 24);
    Place(lastPageButton, "末尾", 56, below, 44, 24);
    for (ui::Button* b : {&firstPageButton, &lastPageButton}) b->SetStyle(ui::ButtonStyle::Speed);
    // The close button is right-aligned with the grid. It sits 2 pixels higher because it is 4
    // pixels taller than the page buttons.
    Place(closeButton, "閉じる", g.Left() + g.Width() - 80, below - 2, 80, 28);
    // The grid's left margin is repeated on the right.
    SetWidth(g.Left() * 2 + g.Width());
    SetHeight(below + 36);
}

// With no target the result is 0, which DestinationOf maps to None.
int AccountHelp::FieldNo() const {
    return target_ ? target_->HelpFieldNo() : 0;
}

void AccountHelp::Open(AccountHelpTarget& target) {
    target_ = &target;
    // An already shown help takes the new target, but keeps its position, caption and list. Only a
    // hidden help is re-placed and re-captioned from the field number at opening.
    if (Visible()) {
        Show();
        return;
    }
    SetLeft(250);
    SetTop(240);
    destinationPanel.SetCaption(DestinationText(DestinationOf(FieldNo())));
    FillAccounts();
    Show();
}

// Only the screen the help currently serves can close it, so a different screen going leaves the
// help open.
void AccountHelp::Forget(const AccountHelpTarget& target) {
    if (target_ != &target)
        return;
    target_ = nullptr;
    Hide();
}

void AccountHelp::FillAccounts() {
    const morvane::HelpRows rows = morvane::AccountHelpRows(state_.books);
    marks_ = rows.marks;
    ui::StringGrid& g = accountGrid;
    ui::UpdateBlock block(g);
    // At least one data row is kept, even for an empty chart. Row 1 is cleared so that a shorter
    // list leaves no old account in it.
    g.SetRowCount(std::max(rows.grid.RowCount(), 2));
    g.SetRowCells(0, rows.grid.headers);
    g.ClearRow(1);
    for (int r = 1; r < rows.grid.RowCount(); ++r) g.SetRowCells(r, rows.grid.rows[r - 1]);
    g.SetTopRow(1);
    g.ParkSelection();
}

ui::CellStyle AccountHelp::DrawCell(int col, int row) const {
    ui::CellStyle style;
    if (row == 0 || col == kClass)
        style.align = ui::Alignment::Center;
    if (col == kName || col == kMemo)
        style.family = ui::FontFamily::Proportional;
    // The mark is looked up only for rows that have one. The blank row of an empty list gets none.
    const bool used = row >= 1 && row <= static_cast<int>(marks_.size()) && marks_[row - 1] == "*";
    if (col == kCode && used)
        style.background = ui::colors::Yellow;
    return style;
}

void AccountHelp::OnGridMouseUp(const ui::MouseInfo& mouse) {
    // Negative indexes mean the click fell outside the cells.
    if (mouse.row < 0 || mouse.col < 0)
        return;
    if (mouse.row == 0) {
        // On the class header, a left click jumps to the next class and any other button jumps to
        // the previous one.
        if (mouse.col == kClass)
            JumpClass(mouse.button == ui::MouseButton::Left);
        return;
    }
    // A left click only selects; the rows below the list hold no account.
    if (mouse.button == ui::MouseButton::Left || mouse.row > static_cast<int>(marks_.size()))
        return;
    Transfer(mouse.row);
}

void AccountHelp::Transfer(int row) {
    // The test uses the destination fixed when the help was opened, not the current field number.
    if (destinationPanel.Caption() == "な し") {
        App().dialogs().Info("転送はできません。この画面を閉じます");
        CloseHelp(false);
        return;
    }
    const ui::StringGrid& g = accountGrid;
    const std::string code = morvane::Trim(g.Cell(kCode, row));
    const std::string name = morvane::Trim(g.Cell(kName, row));
    // With no target nothing is written, but CloseHelp(true) still hides the form. The name is
    // trimmed, but the memo is sent as it stands in its cell.
    if (AccountHelpTarget* target = target_) {
        switch (DestinationOf(FieldNo())) {
            case HelpDestination::Debit:
                SetText(target->HelpField(kDebitCodeNo), code);
                SetText(target->HelpField(kDebitNameNo), name);
                break;
            case HelpDestination::Credit:
                SetText(target->HelpField(kCreditCodeNo), code);
                SetText(target->HelpField(kCreditNameNo), name);
                break;
            case HelpDestination::Description:
                SetText(target->HelpField(kDescriptionNo), g.Cell(kMemo, row));
                break;
            case HelpDestination::OldCode:
                SetText(target->HelpField(kOldCodeNo), code);
                break;
            case HelpDestination::NewCode:
                SetText(target->HelpField(kNewCodeNo), code);
                break;
            case HelpDestination::None:
                break;
        }
    }
    CloseHelp(true);
}

// The focus goes back to the caller's field of the present field number; after
// a transfer into a name, to its code.
void AccountHelp::CloseHelp(bool transferred) {
    Hide();
    AccountHelpTarget* target = target_;
    if (!target)
        return;
    int no = FieldNo();
    // Each name field number is its code's plus one (4 to 3, 6 to 5). So after a transfer, focus
    // lands on the code.
    if (transferred && (no == kDebitNameNo || no == kCreditNameNo))
        no -= 1;
    ui::Edit* field = target->HelpField(no);
    if (field && field->CanFocus())
        field->OwnerForm()->FocusControl(*field);
}

// Rows of one class must be adjacent. For example, with class A in rows 1-4 and class B in rows
// 5-9, a top row of 2 goes forward to 5. A top row of 7 goes back to 1, because the jump goes to
// the start of the previous class, not the current one.
void AccountHelp::JumpClass(bool forward) {
    ui::StringGrid& g = accountGrid;
    const int last = static_cast<int>(marks_.size());
    const int top = g.TopRow();
    // An empty list gives last 0, so the method stops here.
    if (top < 1 || top > last)
        return;
    const std::string cls = g.Cell(kClass, top);
    if (forward) {
        int r = top;
        while (r + 1 <= last && g.Cell(kClass, r + 1) == cls) ++r;
        if (r + 1 <= last)
            g.SetTopRow(r + 1);
        return;
    }
    int a = top;
    while (a - 1 >= 1 && g.Cell(kClass, a - 1) == cls) --a;
    if (a == 1)
        return;
    const std::string previous = g.Cell(kClass, a - 1);
    int b = a - 1;
    while (b - 1 >= 1 && g.Cell(kClass, b - 1) == previous) --b;
    g.SetTopRow(b);
}

void AccountHelp::GridWheel(int notches, bool& handled) {
    // The event is always marked handled, so the grid's own scrolling never runs. When every row
    // fits (18 rows or fewer), the wheel does nothing, and otherwise it stops at the same top row
    // as the last-page button.
    handled = true;
    ui::StringGrid& g = accountGrid;
    if (g.RowCount() <= kRowsInView + 1)
        return;
    WheelRows(g, notches, g.RowCount() - kRowsInView);
}

}  // namespace screens
