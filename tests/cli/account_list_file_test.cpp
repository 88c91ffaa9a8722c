// 勘定科目一覧.txt written by the settings screen equals byte for byte the file
// morvane-cli writes, and shows a blank opening balance as an empty field.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "core/engine/account_actions.h"
#include "core/support/test_support.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::RunCli;
using ui::testing::Click;

// The same day serves as the screen's today and as the CLI's --date, so both files share their
// heading line and can match byte for byte.
constexpr const char* kDate = "2016/12/31";

// The demo's 2016 chart (levels 11 to 32 and memos) with a level-31 account, a
// blank opening balance in the balance class and a zero one.
void ChangeChart(const std::string& root) {
    // Reads the demo's 2016 control file straight from disk, edits it through the core and writes
    // it back, so the screen and the CLI both start from the changed chart.
    morvane::Books books = morvane::testing::MakeYearBooks(root, "2016");
    morvane::ReadCtrlFile(books, books.CtrlFile, morvane::CtrlRecords::All);
    morvane::RecomputeLevels(books);
    morvane::SilentMessages quiet;
    // The account is added in Correct mode with opening "0" and a memo, which the export must
    // write as 0 and as a quoted field.
    ASSERT_EQ(morvane::ApplyCtrlAction(books, morvane::CtrlMode::Correct,
                                       {"4311", "預り保証金", "0", "B棟"}, quiet),
              morvane::ActionResult::Done);
    // The export writes an opening of -1 on account 120 as an empty field, and the first expected
    // line below checks this.
    books.CtrlArray[morvane::FindCtrlCode(books, morvane::SearchDir::Fwd, "120", -1).index]
        .KisyuZanF = -1;
    morvane::WriteCtrlFile(books);
}

TEST(AccountListFileTest, TheScreenAndTheCliWriteTheSameBytes) {
    morvane::testing::TempDir dir;
    const std::string root = (dir.path() / "ZEMTARw").string();
    ASSERT_EQ(RunCli("--data-root " + Quote(root) + " demo").exit, 0);
    ChangeChart(root);
    const std::string path = (dir.path() / "ZEMTARw" / "Y2016" / "勘定科目一覧.txt").string();

    ui::testing::TestApplication app;
    app.SetToday(kDate);
    screens::ProgramShell shell{app, root};
    screens::testing::ExpectYearChosen(app, "2016");
    shell.Start();
    Click(shell.Menu().settingsButton);
    // The saving message is expected before the click that brings it up.
    app.Dialogs().ExpectInfo("勘定科目一覧の保存が終わりました");
    Click(shell.Settings().saveListButton);
    const std::string fromScreen = morvane::testing::ReadBytes(path);
    // Removing the screen's file forces the CLI run to write it anew; otherwise the comparison
    // could read the same file twice.
    fs::remove(path);

    const auto r = RunCli("--data-root " + Quote(root) + " export 2016 accounts --date " + kDate);
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    const std::string fromCli = morvane::testing::ReadBytes(path);
    EXPECT_TRUE(fromScreen == fromCli);

    std::string text;
    ASSERT_TRUE(morvane::Cp932ToUtf8(fromCli, text));
    // Each expected line starts with CRLF, so it can only match from the beginning of a record.
    for (const char* line :
         {"\r\n,資産,120,定期預金,,,\r\n",  // blank: empty, not 0
          "\r\n,負債,4311,預り保証金,0,\"B棟\",\r\n", "\r\n*,資産,111,みなと銀行,"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.starts_with("勘定科目一覧：     2016年,2016/12/31,\r\n"));
    app.Dialogs().VerifyAllShown();
}

}  // namespace
