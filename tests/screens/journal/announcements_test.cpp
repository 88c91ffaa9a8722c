// A change made on one screen reaches the others that show the books: they
// listen to the year's announcements instead of polling flags.

#include "core/books/text_fields.h"
#include "journal_fixture.h"
#include "screens/journal/account_help_screen.h"
#include "screens/journal/journal_help_fields.h"
#include "screens/reports/ledger_screen.h"

namespace screens::testing {
namespace {

TEST_F(JournalTest, ARowDeletedInTheJournalClearsTheLedgerShownBeside) {
    SetRows(DescribedRows(3));
    LedgerScreen ledger(app, state);
    ledger.Show();
    ledger.accountList.SetText("100");
    ledger.codeEdit.SetText("100");
    Click(ledger.displayButton);
    ASSERT_NE(ledger.ledgerGrid.Cell(5, 1), "");
    Open();
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "2");
    ClickAction(kDelete, ui::Answer::Yes);
    EXPECT_EQ(books().SwkCount, 2);
    EXPECT_EQ(ledger.codeEdit.Text(), "");
    EXPECT_EQ(ledger.ledgerGrid.Cell(5, 1), "");
}

TEST_F(JournalTest, AnAccountNamedElsewhereAppearsInTheOpenAccountHelp) {
    Open();
    AccountHelp help(app, state);
    JournalHelpFields fields(screen, state.app);
    Focus(screen.debitCode);
    help.Open(fields);
    const int before = help.accountGrid.RowCount();
    morvane::TCtrlArray* unnamed = nullptr;
    for (int i = 0; i < state.books.CtrlCount && !unnamed; ++i)
        if (morvane::Trim(state.books.CtrlArray[i].Name).empty())
            unnamed = &state.books.CtrlArray[i];
    ASSERT_NE(unnamed, nullptr) << "the chart has an unnamed slot";
    unnamed->Name = "駐車場収入";
    morvane::MarkChanged(state.books, morvane::Changed::Accounts);
    EXPECT_EQ(help.accountGrid.RowCount(), before + 1);
    // The rows of the journal are not the help's concern.
    morvane::MarkChanged(state.books, morvane::Changed::Rows);
    EXPECT_EQ(help.accountGrid.RowCount(), before + 1);
}

TEST_F(JournalTest, AChartChangedElsewhereEmptiesTheJournalsListOfCodesToSearch) {
    SetRows(DescribedRows(3));
    Open();
    Click(screen.searchCode);
    ASSERT_TRUE(screen.searchCode.Checked());
    ASSERT_FALSE(screen.searchText.Items().empty());
    morvane::MarkChanged(state.books, morvane::Changed::Rows);
    EXPECT_TRUE(screen.searchCode.Checked());
    // The names listed may be gone: the choice is made again.
    morvane::MarkChanged(state.books, morvane::Changed::Accounts);
    EXPECT_FALSE(screen.searchCode.Checked());
    EXPECT_TRUE(screen.searchText.Items().empty());
    EXPECT_EQ(screen.searchText.Text(), "");
}

}  // namespace
}  // namespace screens::testing
