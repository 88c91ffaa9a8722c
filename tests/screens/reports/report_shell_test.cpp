// The report screens inside the program: the menu's buttons, the journal's
// 勘定元帳へ and the ledger's way back.

#include "screens/reports/program_fixture.h"

namespace screens {
namespace {

using namespace ui::testing;

class ReportShellTest : public testing::ProgramTest {
  protected:
    MenuScreen& menu() { return shell.Menu(); }
    LedgerScreen& ledger() { return shell.Reports().Ledger(); }
};

// With the demo data, all five report buttons of the menu are enabled.
TEST_F(ReportShellTest, EveryReportButtonOfTheMenuIsEnabled) {
    for (ui::Button* b :
         {&menu().ledgerButton, &menu().profitLossButton, &menu().balanceSheetButton,
          &menu().trialBalanceButton, &menu().monthlyListButton})
        EXPECT_TRUE(b->Enabled()) << b->Caption();
}

TEST_F(ReportShellTest, TheLedgerFromTheMenuAndBack) {
    Click(menu().ledgerButton);
    // The ledger replaces the menu on screen rather than running modally.
    EXPECT_TRUE(ledger().Visible());
    EXPECT_FALSE(menu().Visible());
    EXPECT_EQ(ledger().Caption(), "勘定元帳：2016年(平成28年)");
    EXPECT_EQ(shell.State().app.MotoReset, 0);  // set at start, used by the first showing
    EXPECT_FALSE(ledger().accountList.Items().empty());
    Click(ledger().menuButton);
    EXPECT_TRUE(menu().Visible());
    EXPECT_FALSE(ledger().Visible());
}

TEST_F(ReportShellTest, JournalAndLedgerLeadToEachOther) {
    Click(menu().journalButton);
    JournalScreen& journal = shell.Journal();
    // The assertion stops the test if the journal offers no way to the ledger.
    ASSERT_TRUE(journal.ledgerButton.Enabled());
    Click(journal.ledgerButton);
    EXPECT_TRUE(ledger().Visible());
    EXPECT_FALSE(journal.Visible());
    // The ledger's way back leads to the journal it came from, not to the menu.
    Click(ledger().journalButton);
    EXPECT_TRUE(journal.Visible());
    EXPECT_FALSE(ledger().Visible());
    // By default the journal comes back with focus on its serial number field.
    EXPECT_EQ(journal.Focused(), &journal.serialNumber);
    // With 新規 chosen the journal comes back on its voucher field.
    Click(journal.newAction);
    Click(journal.ledgerButton);
    Click(ledger().journalButton);
    EXPECT_EQ(journal.Focused(), &journal.voucherNumber);
}

TEST_F(ReportShellTest, TheStatementsFromTheMenuAndBack) {
    Click(menu().profitLossButton);
    // A statement exists only while it is open: the pointer is null again once its menu button
    // closes it.
    ASSERT_NE(shell.Reports().ProfitLoss(), nullptr);
    EXPECT_TRUE(shell.Reports().ProfitLoss()->Visible());
    EXPECT_FALSE(menu().Visible());
    Click(shell.Reports().ProfitLoss()->menuButton);
    EXPECT_EQ(shell.Reports().ProfitLoss(), nullptr);
    EXPECT_TRUE(menu().Visible());
    Click(menu().balanceSheetButton);
    ASSERT_NE(shell.Reports().BalanceSheet(), nullptr);
    Click(shell.Reports().BalanceSheet()->menuButton);
    EXPECT_TRUE(menu().Visible());
}

TEST_F(ReportShellTest, TheListsRunModallyAndTheMenuComesBack) {
    // The handler runs while the trial balance is modal, so the menu is checked as hidden at that
    // point; the button is looked up by its name.
    app.ExpectModal("trialBalance", [this](ui::Form& f) {
        EXPECT_FALSE(menu().Visible());
        Click(f.Get<ui::Button>("menuButton"));
    });
    Click(menu().trialBalanceButton);
    // The menu shows again only after the modal run has ended.
    EXPECT_TRUE(menu().Visible());
    app.ExpectModal("monthlyList", [](ui::Form& f) { Click(f.Get<ui::Button>("menuButton")); });
    Click(menu().monthlyListButton);
    EXPECT_TRUE(menu().Visible());
}

}  // namespace
}  // namespace screens
