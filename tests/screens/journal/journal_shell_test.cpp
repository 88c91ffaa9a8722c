// The journal screen inside the program: reached from the menu, filled when a
// year is opened, shown again by the compound check's answer Yes.

#include "screens/reports/program_fixture.h"

namespace screens {
namespace {

using namespace ui::testing;

// Runs against the whole program shell with a year already opened, so the menu, the journal and
// the reports are the real screens sharing one state.
class JournalShellTest : public testing::ProgramTest {
  protected:
    // Every check goes through the shell's single journal screen, so what one step leaves on it is
    // what the next step reads.
    JournalScreen& journal() { return shell.Journal(); }
};

TEST_F(JournalShellTest, TheMenuLeadsToTheFilledJournalAndBack) {
    // The journal button is enabled only because the fixture has already opened a year.
    EXPECT_TRUE(shell.Menu().journalButton.Enabled());
    Click(shell.Menu().journalButton);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    EXPECT_EQ(journal().Caption(), "仕訳日記帳：2016年(平成28年)");
    // The count covers the whole list, not just the journal rows: the other tests reach the list's
    // last row at SwkCount + 1 and start from row 1, which leaves row 0 as the header.
    EXPECT_EQ(journal().journalList.RowCount(), 10);
    EXPECT_EQ(journal().journalList.Cell(15, 1), "1月分家賃 佐藤");
    EXPECT_EQ(journal().journalList.Cell(2, 4), "x");
    EXPECT_EQ(journal().journalList.Cell(5, 6), "13/31");
    // After the switch the cursor waits in the serial number field, ready for the next action.
    EXPECT_EQ(journal().Focused(), &journal().serialNumber);
    Click(journal().menuButton);
    EXPECT_TRUE(shell.Menu().Visible());
    EXPECT_FALSE(journal().Visible());
}

TEST_F(JournalShellTest, AnUnbalancedCompoundGroupAnsweredYesOpensTheMarkedJournal) {
    // Edits go straight into the shared books, behind the screens' backs, to build a compound
    // group whose credits fall short of its debits.
    morvane::Books& books = shell.State().books;
    books.SwkArray[3].KasiKin = "40,000";
    // The row's own mark is cleared, so the mark on row 4 that is checked at the end has to come
    // from the balance check and not from the fixture.
    books.SwkArray[3].Fusen = "";
    // Without the changed flag, quitting would not ask about saving, and the balance check would
    // never run in this path.
    books.SwkChanged = 1;
    // The confirms are queued in the order they appear: the save question first, then the balance
    // error, whose text names the group's rows and the shortfall.
    app.Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
    app.Dialogs().ExpectConfirm(
        "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    　3-4行：貸方が 10,000 少ない\n\n"
        "仕訳日記帳に戻り訂正するなら「はい」\nあとで訂正するなら「いいえ」を押してく\nださい。"
        "\n\n変更ﾌｧｲﾙはまだ保存されていません。",
        ui::Answer::Yes);
    Click(shell.Menu().quitButton);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    // Both rows of the unbalanced group come back marked in column 2, the first as well as the
    // edited one.
    EXPECT_EQ(journal().journalList.Cell(2, 3), "x");
    EXPECT_EQ(journal().journalList.Cell(2, 4), "x");
}

TEST_F(JournalShellTest, AnsweringYesShowsTheFirstMarkedRowOfALongJournal) {
    morvane::Books& books = shell.State().books;
    const morvane::TSwkArray plain = books.SwkArray[0];
    // Inserting 40 copies at the front shifts every old row down by 40, and the count has to be
    // raised by hand because the vector insert does not touch SwkCount.
    books.SwkArray.insert(books.SwkArray.begin(), 40, plain);
    books.SwkCount += 40;
    // Index 43 is list row 44, the old fourth row; its group now starts at row 43, which is where
    // the message, the top row and the first mark point.
    books.SwkArray[43].KasiKin = "40,000";
    books.SwkChanged = 1;
    app.Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
    app.Dialogs().ExpectConfirm(
        "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    　43-44行：貸方が 10,000 少ない\n\n"
        "仕訳日記帳に戻り訂正するなら「はい」\nあとで訂正するなら「いいえ」を押してく\nださい。"
        "\n\n変更ﾌｧｲﾙはまだ保存されていません。",
        ui::Answer::Yes);
    Click(shell.Menu().quitButton);
    ASSERT_TRUE(journal().Visible());
    EXPECT_EQ(journal().journalList.TopRow(), 43);
    EXPECT_EQ(journal().journalList.Cell(2, 43), "x");
    // The row just before the group stays unmarked, so only the group's rows are marked.
    EXPECT_EQ(journal().journalList.Cell(2, 42), "");
}

// 帳簿間の相互関連性: a double click on a journal row shows the ledger of its debit
// account (the credit account's from the credit side) with the row's line
// selected, and a double click on that line shows the row at the top of the journal.
TEST_F(JournalShellTest, AJournalRowAndItsLedgerLineLeadToEachOther) {
    morvane::Books& books = shell.State().books;
    const morvane::TSwkArray first = books.SwkArray[0];
    books.SwkArray.insert(books.SwkArray.begin(), 40, first);
    books.SwkCount += 40;
    // Serial numbers are renumbered 1..N so that each list row's serial equals its row number,
    // which lets the ledger's column 1 be compared with the journal row directly.
    for (int i = 0; i < books.SwkCount; ++i) books.SwkArray[i].SerNo = std::to_string(i + 1);
    Click(shell.Menu().journalButton);
    // The list is filled when a year is opened, so it is refilled here to show the 40 rows added
    // since.
    journal().FillSwkList();
    LedgerScreen& ledger = shell.Reports().Ledger();
    struct Case {
        const char* name;
        int col, row;
        const char* code;
    } cases[] = {{"debit side", 7, 45, "740"},
                 {"credit side", 12, 45, "100"},
                 {"description", 15, 45, "740"},
                 {"a row without a debit account", 8, 44, "700"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target row is scrolled to the top so it is on screen when it is double clicked.
        journal().journalList.SetTopRow(c.row);
        ASSERT_TRUE(DoubleClickCell(journal().journalList, c.col, c.row));
        ASSERT_TRUE(ledger.Visible());
        EXPECT_FALSE(journal().Visible());
        EXPECT_EQ(ledger.codeEdit.Text(), c.code);
        // The ledger selects the line that belongs to the journal row, and column 1 of that line
        // holds the row's serial, which equals the row number here.
        const int line = ledger.ledgerGrid.Row();
        EXPECT_EQ(ledger.ledgerGrid.Cell(1, line), std::to_string(c.row));
        ASSERT_TRUE(DoubleClickCell(ledger.ledgerGrid, 1, line));
        ASSERT_TRUE(journal().Visible());
        EXPECT_FALSE(ledger.Visible());
        // Coming back, the journal both scrolls the row to the top and selects it.
        EXPECT_EQ(journal().journalList.TopRow(), c.row);
        EXPECT_EQ(journal().journalList.Row(), c.row);
    }
    // The totals lead nowhere.
    journal().journalList.SetTopRow(45);
    ASSERT_TRUE(DoubleClickCell(journal().journalList, 7, 45));
    // The ledger's last row is its totals line; its serial cell is empty, so it points at no
    // journal row.
    const int total = ledger.ledgerGrid.RowCount() - 1;
    ASSERT_EQ(ledger.ledgerGrid.Cell(1, total), "");
    ASSERT_TRUE(DoubleClickCell(ledger.ledgerGrid, 1, total));
    EXPECT_TRUE(ledger.Visible());
    EXPECT_FALSE(journal().Visible());
}

}  // namespace
}  // namespace screens
