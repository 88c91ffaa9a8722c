// The journal screen inside the program: reached from the menu, filled when a
// year is opened, shown again by the compound check's answer Yes.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/support/test_support.h"
#include "screens/shell/program_shell.h"
#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;

class JournalShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root.path() / "ZEMTARw");
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path() / "ZEMTARw",
                 fs::copy_options::recursive);
        app.ExpectModal("TForm8", [](ui::Form& form) {
            auto& d = dynamic_cast<StartDialog&>(form);
            Click(d.RadioButton1);
            d.Edit1.SetText("2016");
            Click(d.Button1);
        });
        shell.Start();
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }
    JournalScreen& journal() { return shell.Journal(); }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramShell shell{app, (root.path() / "ZEMTARw").string()};
};

TEST_F(JournalShellTest, TheMenuLeadsToTheFilledJournalAndBack) {
    EXPECT_TRUE(shell.Menu().Button2.Enabled());
    Click(shell.Menu().Button2);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    EXPECT_EQ(journal().Caption(), "仕訳日記帳：2016年(平成28年)");
    EXPECT_EQ(journal().StringGrid4.RowCount(), 10);
    EXPECT_EQ(journal().StringGrid4.Cell(15, 1), "1月分家賃 佐藤");
    EXPECT_EQ(journal().StringGrid4.Cell(2, 4), "x");
    EXPECT_EQ(journal().StringGrid4.Cell(5, 6), "13/31");
    EXPECT_EQ(journal().Focused(), &journal().Edit9);
    Click(journal().Button1);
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
    Click(shell.Menu().Button4);
    EXPECT_TRUE(journal().Visible());
    EXPECT_FALSE(shell.Menu().Visible());
    EXPECT_EQ(journal().StringGrid4.Cell(2, 3), "x");
    EXPECT_EQ(journal().StringGrid4.Cell(2, 4), "x");
}

}  // namespace
}  // namespace screens
