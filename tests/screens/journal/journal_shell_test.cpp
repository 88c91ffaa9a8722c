// The journal screen inside the program: reached from the menu, filled when a
// year is opened, shown again by the compound check's answer Yes.

#include "screens/reports/program_fixture.h"

namespace screens {
namespace {

using namespace ui::testing;

class JournalShellTest : public testing::ProgramTest {
  protected:
    JournalScreen& journal() { return shell.Journal(); }
};

TEST_F(JournalShellTest, TheMenuLeadsToTheFilledJournalAndBack) {
    EXPECT_TRUE(shell.Menu().journalButton.Enabled());
    Click(shell.Menu().journalButton);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    EXPECT_EQ(journal().Caption(), "仕訳日記帳：2016年(平成28年)");
    EXPECT_EQ(journal().journalList.RowCount(), 10);
    EXPECT_EQ(journal().journalList.Cell(15, 1), "1月分家賃 佐藤");
    EXPECT_EQ(journal().journalList.Cell(2, 4), "x");
    EXPECT_EQ(journal().journalList.Cell(5, 6), "13/31");
    EXPECT_EQ(journal().Focused(), &journal().serialNumber);
    Click(journal().menuButton);
    EXPECT_TRUE(shell.Menu().Visible());
    EXPECT_FALSE(journal().Visible());
}

TEST_F(JournalShellTest, AnUnbalancedCompoundGroupAnsweredYesOpensTheMarkedJournal) {
    morvane::Books& books = shell.State().books;
    books.SwkArray[3].KasiKin = "40,000";
    books.SwkArray[3].Fusen = "";
    books.SwkChanged = 1;
    app.Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
    app.Dialogs().ExpectConfirm(
        "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    　3-4行：貸方が 10,000 少ない\n\n"
        "仕訳日記帳に戻り訂正するなら「はい」\nあとで訂正するなら「いいえ」を押してく\nださい。"
        "\n\n変更ﾌｧｲﾙはまだ保存されていません。",
        ui::Answer::Yes);
    Click(shell.Menu().quitButton);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    EXPECT_EQ(journal().journalList.Cell(2, 3), "x");
    EXPECT_EQ(journal().journalList.Cell(2, 4), "x");
}

TEST_F(JournalShellTest, AnsweringYesShowsTheFirstMarkedRowOfALongJournal) {
    morvane::Books& books = shell.State().books;
    const morvane::TSwkArray plain = books.SwkArray[0];
    books.SwkArray.insert(books.SwkArray.begin(), 40, plain);
    books.SwkCount += 40;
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
    EXPECT_EQ(journal().journalList.Cell(2, 42), "");
}

}  // namespace
}  // namespace screens
