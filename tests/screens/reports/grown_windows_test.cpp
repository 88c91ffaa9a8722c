// List screens grow with their window: the list and its widest column take the
// new room, what lies below it stays below it, and nothing becomes smaller than
// designed.

#include "report_fixture.h"
#include "screens/models/model_display_screen.h"
#include "screens/reports/income_breakdown_screen.h"
#include "screens/reports/ledger_screen.h"
#include "screens/reports/monthly_list_screen.h"
#include "screens/reports/profit_loss_screen.h"
#include "screens/reports/trial_balance_screen.h"

namespace screens::testing {
namespace {

class GrownWindowsTest : public ReportTest {};

// Adds up every column width, so a hidden zero-width column counts as nothing and the totals can
// be compared exactly before and after a resize.
int ColumnsWidth(const ui::StringGrid& list) {
    int width = 0;
    for (int c = 0; c < list.ColCount(); ++c) width += list.ColWidth(c);
    return width;
}

// Shows the form, grows it by 80 wide and 95 (5 * 19) high, then asks for less than it had at the
// start. Each child's top is recorded first, so it can be compared with the list's top after the
// resize.
void ExpectGrowsWithItsList(ui::Form& form, ui::StringGrid& list) {
    form.Show();
    ASSERT_TRUE(form.Resizable());
    const int width = form.Width(), height = form.Height();
    const int listWidth = list.Width(), listHeight = list.Height(), fit = list.RowsThatFit();
    const int columns = ColumnsWidth(list);
    std::vector<std::pair<ui::Control*, int>> tops;
    for (const auto& c : form.Children()) tops.emplace_back(c.get(), c->Top());
    // The list has to take all of the added width and height, and the column widths together must
    // grow by the same 80.
    form.UserResize(width + 80, height + 5 * 19);
    EXPECT_EQ(list.Width(), listWidth + 80);
    EXPECT_EQ(list.Height(), listHeight + 5 * 19);
    EXPECT_GT(list.RowsThatFit(), fit);
    EXPECT_EQ(ColumnsWidth(list), columns + 80);  // the columns take the new width too
    for (const auto& [control, top] : tops) {
        SCOPED_TRACE(control->Name());
        // Controls whose top lay below the list's top move down by the 95 the list grew; controls
        // above it stay where they were.
        EXPECT_EQ(control->Top(), top > list.Top() ? top + 5 * 19 : top);
    }
    // A size smaller than designed is refused: the form width returns to its original, and the
    // list height and column total come back to their first values.
    form.UserResize(width - 50, height - 50);
    EXPECT_EQ(form.Width(), width);
    EXPECT_EQ(list.Height(), listHeight);
    EXPECT_EQ(ColumnsWidth(list), columns);
    form.Hide();
}

// Each screen lives in its own block, so it is destroyed before the next one is built; the trace
// names the screen a failure came from.
TEST_F(GrownWindowsTest, TheReportAndModelListsGrowWithTheirWindow) {
    {
        SCOPED_TRACE("ledger");
        LedgerScreen ledger{app, state};
        ExpectGrowsWithItsList(ledger, ledger.ledgerGrid);
    }
    {
        SCOPED_TRACE("profit and loss");
        ProfitLossScreen pl{app, state};
        ExpectGrowsWithItsList(pl, pl.reportGrid);
    }
    {
        SCOPED_TRACE("trial balance");
        TrialBalanceScreen trial{app, state};
        ExpectGrowsWithItsList(trial, trial.reportGrid);
    }
    {
        SCOPED_TRACE("monthly list");
        MonthlyListScreen monthly{app, state};
        ExpectGrowsWithItsList(monthly, monthly.reportGrid);
    }
    {
        SCOPED_TRACE("model display");
        ModelDisplayScreen models{app, state};
        ExpectGrowsWithItsList(models, models.modelGrid);
    }
}

}  // namespace
}  // namespace screens::testing
