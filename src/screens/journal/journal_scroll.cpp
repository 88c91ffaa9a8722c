// Moving through the list: pages, the wheel, month buttons, and the jumps to
// the next sticky mark or month.

#include <algorithm>

#include "core/books/text_fields.h"

#include "core/engine/journal_jumps.h"
#include "screens/common/wheel_rows.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"

namespace screens {

using namespace journal_list;

namespace {

// The jumps need more than one page of journal.
constexpr int kJumpRows = 20;
constexpr int kPageStep = 20;

}  // namespace

// The top row that shows the last journal row at the foot of the page.
int JournalScreen::LastPageTop() const {
    return books_.SwkCount - PageRows() + 1;
}

// Rows in view: 17 at the designed size, more in a larger window.
int JournalScreen::PageRows() const {
    return journalList.RowsThatFit();
}

void JournalScreen::ShowLastPage() {
    if (books_.SwkCount > PageRows())
        journalList.SetTopRow(LastPageTop());
}

// The row marked and, unless it is in view, brought to the middle of the list;
// the list comes back there after the action.
void JournalScreen::BringRowIntoView(int row) {
    MarkSwkRow(row);
    const int top = journalList.TopRow();
    if (row < top || row >= top + PageRows())
        journalList.SetTopRow(std::max(1, row - PageRows() / 2));
    swk_top_row_ = journalList.TopRow();
}

void JournalScreen::ShowCompoundMarks() {
    FillSwkList();
    for (int r = 1; r <= books_.SwkCount; ++r) {
        if (books_.SwkArray[r - 1].Fusen == "x") {
            journalList.SetTopRow(r);
            return;
        }
    }
}

void JournalScreen::PageBack() {
    const int top = journalList.TopRow();
    journalList.SetTopRow(top > kPageStep ? top - kPageStep : 1);
}

void JournalScreen::PageForward() {
    const int top = journalList.TopRow();
    if (books_.SwkCount >= top + kPageStep)
        journalList.SetTopRow(top + kPageStep);
}

void JournalScreen::ListWheel(int notches, bool& handled) {
    handled = true;
    if (books_.SwkCount <= PageRows())
        return;
    WheelRows(journalList, notches, LastPageTop());
}

// The journal is in date order: the scan stops at the first later month.
void JournalScreen::MonthButtonClick(ui::Control& button) {
    const int m = button.Tag();
    const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
    const ui::StringGrid& g = journalList;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string md = morvane::Trim(g.Cell(kMonDay, r));
        if (md.empty())
            continue;
        const std::string month = md.substr(0, 2);
        if (month == mm) {
            journalList.SetTopRow(r);
            return;
        }
        if (month > mm)
            break;
    }
    App().dialogs().Info(button.Caption() + "は見つかりません");
}

void JournalScreen::JumpFusen(bool forward) {
    if (books_.SwkCount < kJumpRows)
        return;
    const int top = journalList.TopRow();
    if (forward ? top == books_.SwkCount : top == 1)
        return;
    const int r = forward ? morvane::NextFusenRow(books_, top) : morvane::PrevFusenRow(books_, top);
    if (r > 0) {
        journalList.SetTopRow(r);
        return;
    }
    App().dialogs().Info(forward ? "付箋はこれより後方にはありません"
                                 : "付箋はこれより前方にはありません");
}

void JournalScreen::JumpMonth(bool forward) {
    if (books_.SwkCount < kJumpRows)
        return;
    const int top = journalList.TopRow();
    if (forward) {
        const int r = top == books_.SwkCount ? 0 : morvane::NextMonthRow(books_, top);
        if (r > 0)
            journalList.SetTopRow(r);
        else
            App().dialogs().Info("違う月はこれより後にはありません");
        return;
    }
    const char* none = "違う月はこれより前にはありません";
    if (top == 1) {
        App().dialogs().Info(none);
        return;
    }
    const morvane::MonthStart start = morvane::PrevMonthStart(books_, top);
    journalList.SetTopRow(start.row);
    if (!start.found)
        App().dialogs().Info(none);
}

}  // namespace screens
