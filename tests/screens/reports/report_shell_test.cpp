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

TEST_F(ReportShellTest, EveryReportButtonOfTheMenuIsEnabled) {
    for (ui::Button* b :
         {&menu().Button3, &menu().Button7, &menu().Button6, &menu().Button8, &menu().Button9})
        EXPECT_TRUE(b->Enabled()) << b->Caption();
}

TEST_F(ReportShellTest, TheLedgerFromTheMenuAndBack) {
    Click(menu().Button3);
    EXPECT_TRUE(ledger().Visible());
    EXPECT_FALSE(menu().Visible());
    EXPECT_EQ(ledger().Caption(), "勘定元帳：2016年(平成28年)");
    EXPECT_EQ(shell.State().app.MotoReset, 0);  // set at start, used by the first showing
    EXPECT_FALSE(ledger().ComboBox1.Items().empty());
    Click(ledger().Button1);
    EXPECT_TRUE(menu().Visible());
    EXPECT_FALSE(ledger().Visible());
}

TEST_F(ReportShellTest, JournalAndLedgerLeadToEachOther) {
    Click(menu().Button2);
    JournalScreen& journal = shell.Journal();
    ASSERT_TRUE(journal.Button5.Enabled());
    Click(journal.Button5);
    EXPECT_TRUE(ledger().Visible());
    EXPECT_FALSE(journal.Visible());
    Click(ledger().Button6);
    EXPECT_TRUE(journal.Visible());
    EXPECT_FALSE(ledger().Visible());
    EXPECT_EQ(journal.Focused(), &journal.Edit9);
    // With 新規 chosen the journal comes back on its voucher field.
    Click(journal.RadioButton1);
    Click(journal.Button5);
    Click(ledger().Button6);
    EXPECT_EQ(journal.Focused(), &journal.Edit1);
}

TEST_F(ReportShellTest, TheStatementsFromTheMenuAndBack) {
    Click(menu().Button7);
    ASSERT_NE(shell.Reports().ProfitLoss(), nullptr);
    EXPECT_TRUE(shell.Reports().ProfitLoss()->Visible());
    EXPECT_FALSE(menu().Visible());
    Click(shell.Reports().ProfitLoss()->Button2);
    EXPECT_EQ(shell.Reports().ProfitLoss(), nullptr);
    EXPECT_TRUE(menu().Visible());
    Click(menu().Button6);
    ASSERT_NE(shell.Reports().BalanceSheet(), nullptr);
    Click(shell.Reports().BalanceSheet()->Button2);
    EXPECT_TRUE(menu().Visible());
}

TEST_F(ReportShellTest, TheListsRunModallyAndTheMenuComesBack) {
    app.ExpectModal("TForm9", [this](ui::Form& f) {
        EXPECT_FALSE(menu().Visible());
        Click(f.Get<ui::Button>("Button1"));
    });
    Click(menu().Button8);
    EXPECT_TRUE(menu().Visible());
    app.ExpectModal("TForm10", [](ui::Form& f) { Click(f.Get<ui::Button>("Button1")); });
    Click(menu().Button9);
    EXPECT_TRUE(menu().Visible());
}

}  // namespace
}  // namespace screens
