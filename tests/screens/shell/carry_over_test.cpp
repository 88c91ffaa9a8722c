// 前年初期設定の引継ぎ from the menu: the two questions, the refusal without a
// previous year, the new openings, and a damaged previous year that changes nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/books/backup_generations.h"
#include "core/books/ctrl_file.h"
#include "core/books/swk_file.h"
#include "core/engine/carry_over.h"
#include "core/engine/open_year.h"
#include "core/engine/openings.h"
#include "core/support/test_support.h"
#include "screens/announced.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using ui::Answer;
using ui::testing::Click;

// Drives the menu's carry-over button through the shell against fixture data. Start copies the
// current 2016 folder, and optionally the older-layout 2015 folder, into a temporary data root,
// has the start-up dialog pick 2016 and requires the button to be enabled. Each test queues the
// dialogs it expects on the test application before clicking, in the order they must appear, and
// TearDown checks that every queued dialog and modal was shown. Expected runs
// CarryOverPreviousYear on a copy of the open books with silent messages, so a test gets the same
// result or exception the screen must produce without any dialog.
const std::string kReally = "本当に「引継ぎ」をしてもいいのですか";
// The second question, asked only after the first is answered yes; every test here has a control
// file in the new year, so this text is always the one asked.
const std::string kControlThere =
    "新しい年の制御ﾌｧｲﾙがあります。引継ぎ\nをすると科目と期首残高、会社データ、仕訳ﾓﾃﾞﾙ、\n"
    "前年からの入居者と決算書の明細が前年の内容に\n置き換わります。この年に加えた入居者、\n"
    "e-Taxの登録と消費税の区分は残ります。\n"
    "初期設定画面、仕訳ﾓﾃﾞﾙ登録画面で\n確認してください\n\n実行してよいですか？";
// Tests match this only as the start of the message, because the closing text goes on to name the
// backup generation it made.
const std::string kDone = "「引継ぎ」がおわりました";

// The members are built in declaration order: shell is built from app and Root(), which reads
// root, so both must stay above shell.
class MenuCarryOverTest : public ::testing::Test {
  protected:
    // 2015 in the older file layout, 2016 in the current one.
    void Start(bool withPreviousYear = true) {
        // The data root must exist before the fixture folders are copied into it.
        fs::create_directories(Root());
        // Without the 2015 folder the carry-over has no previous year to read, which is the case
        // WithoutThePreviousYearItSaysSoAndChangesNothing covers.
        if (withPreviousYear)
            fs::copy(std::string(MORVANE_FIXTURES) + "/old", Root(), fs::copy_options::recursive);
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", Root(), fs::copy_options::recursive);
        // The start-up modal is queued before Start because the shell shows it during Start.
        testing::ExpectYearChosen(app, "2016");
        shell.Start();
        // The button is enabled even when 2015 is missing; the missing year is only reported after
        // both questions.
        ASSERT_TRUE(shell.Menu().carryOverButton.Enabled());
    }
    // The same path is handed to the shell, so tests and shell look at one folder.
    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    // A reference into the shell's live state: edits made through it are what the button then acts
    // on.
    morvane::Books& books() { return shell.State().books; }
    // What the carry-over must give, worked out apart from the screen.
    morvane::Books Expected() {
        // A copy of the open books, so the shell's own books stay untouched; CarryOverPreviousYear
        // may throw, which the damaged-year test uses to capture the exact message.
        morvane::Books expected = books();
        morvane::SilentMessages quiet;
        morvane::CarryOverPreviousYear(expected, Root(), quiet);
        return expected;
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    morvane::testing::TempDir root;
    ui::testing::TestApplication app;
    ProgramShell shell{app, Root()};
};

TEST_F(MenuCarryOverTest, BothQuestionsAnsweredYesCarryLastYearsClosingBalances) {
    Start();
    // The openings straight from the previous year's books.
    morvane::Books previous;
    morvane::SilentMessages quiet;
    // The 2015 books are read on their own and rolled forward, giving the chart codes, opening
    // balances and company name the carry-over must produce.
    morvane::LoadYearBooks(previous, Root(), "2015", false, quiet);
    morvane::RollChartIntoNextYear(previous);
    // The journal is captured before the click because the carry-over must leave its rows and
    // bytes as they were.
    const int journalRows = books().SwkCount;
    const std::string journal = morvane::BuildSwkFileBytes(books());
    // Created before the click, so it counts only the change notices the carry-over itself sends.
    const testing::Announced announced(books());
    // Queued in the order shown: the two questions, then the closing message.
    app.Dialogs().ExpectConfirm(kReally, Answer::Yes);
    app.Dialogs().ExpectConfirm(kControlThere, Answer::Yes);
    app.Dialogs().ExpectInfoStartingWith(kDone);
    Click(shell.Menu().carryOverButton);

    // The counts are asserted first so the loop below never indexes past the end of the shell's
    // array.
    ASSERT_EQ(books().CtrlCount, previous.CtrlCount);
    for (int i = 0; i < previous.CtrlCount; ++i) {
        // Names the account code in any failure inside the loop.
        SCOPED_TRACE(previous.CtrlArray[i].Code);
        EXPECT_EQ(books().CtrlArray[i].Code, previous.CtrlArray[i].Code);
        EXPECT_EQ(books().CtrlArray[i].KisyuZanF, previous.CtrlArray[i].KisyuZanF);
    }
    EXPECT_EQ(books().CompanyName, previous.CompanyName);
    // The target year stays 2016 although chart and balances came from 2015.
    EXPECT_EQ(books().TargetYear, "2016");
    EXPECT_EQ(books().SwkCount, journalRows);
    EXPECT_EQ(morvane::BuildSwkFileBytes(books()), journal);
    // The control data is left marked as changed, so saving on leaving the year writes it.
    EXPECT_EQ(books().CtrlChanged, 1);
    auto& app_state = shell.State().app;
    EXPECT_EQ(announced.Count(morvane::Changed::Models), 1);  // the year read anew
    // The journal screen is told to reset and its pending action is cleared, since the year was
    // read anew.
    EXPECT_EQ(app_state.SwkScreenReset, 1);
    EXPECT_EQ(app_state.SwkAction, morvane::JournalAction::None);
    // The consumption-tax button is bold exactly when the previous year had TaxSimplified equal to
    // 1.
    EXPECT_EQ(shell.Menu().consumptionTaxButton.Font().bold, previous.TaxSimplified == 1);
    // Memory only until the year is left with saving.
    EXPECT_FALSE(fs::exists(fs::path(Root()) / "Y2016" / "Control.BAK"));
}

TEST_F(MenuCarryOverTest, TheYearAsItWasIsKeptAsAGenerationNamedInTheClosingMessage) {
    Start();
    // The generation must hold the books as they were in memory, including this unsaved name.
    books().CompanyName = "引継ぎ前の名前";  // unsaved, kept all the same
    books().CtrlChanged = 1;
    // Byte images of the in-memory books before the click, which the generation's files must
    // equal.
    const std::string ctrl = morvane::BuildCtrlFileBytes(books());
    const std::string swk = morvane::BuildSwkFileBytes(books());
    app.Dialogs().ExpectConfirm(kReally, Answer::Yes);
    app.Dialogs().ExpectConfirm(kControlThere, Answer::Yes);
    app.Dialogs().ExpectInfoStartingWith(kDone);
    Click(shell.Menu().carryOverButton);

    const std::string year = (fs::path(Root()) / "Y2016").string();
    // The fixture year has no generations, so the carry-over's own backup is the only one listed.
    const auto generations = morvane::ListGenerations(year, morvane::SystemFiles());
    ASSERT_EQ(generations.size(), 1u);
    // The closing message is kDone followed by the generation's displayed name and how to restore
    // it.
    EXPECT_EQ(app.Dialogs().Shown().back().text,
              kDone + "\n\n引継ぎ前の2016年はバックアップ世代\n" +
                  morvane::GenerationShown(generations[0]) +
                  " に残しました。\n起動時の「バックアップ世代から復元」で戻せます。");
    // A generation lives in its own folder, named by its stamp, inside the year's generations
    // folder.
    const fs::path kept = fs::path(morvane::GenerationsFolder(year)) / generations[0];
    EXPECT_EQ(morvane::testing::ReadBytes((kept / "Control.txt").string()), ctrl);
    EXPECT_EQ(morvane::testing::ReadBytes((kept / "Siwake.txt").string()), swk);
    // After the backup the books hold the carried-over name, not the unsaved one.
    EXPECT_NE(books().CompanyName, "引継ぎ前の名前");
}

TEST_F(MenuCarryOverTest, ANoToEitherQuestionChangesNothing) {
    Start();
    const std::string ctrl = morvane::BuildCtrlFileBytes(books());
    // After a No to the first question nothing else is queued, so any further dialog fails the
    // verification in TearDown.
    app.Dialogs().ExpectConfirm(kReally, Answer::No);
    Click(shell.Menu().carryOverButton);
    app.Dialogs().ExpectConfirm(kReally, Answer::Yes);
    // A No to the second question ends it just the same.
    app.Dialogs().ExpectConfirm(kControlThere, Answer::No);
    Click(shell.Menu().carryOverButton);
    EXPECT_EQ(morvane::BuildCtrlFileBytes(books()), ctrl);
    // The change flag stays clear, so leaving the year asks nothing about saving.
    EXPECT_EQ(books().CtrlChanged, 0);
}

TEST_F(MenuCarryOverTest, WithoutThePreviousYearItSaysSoAndChangesNothing) {
    // Only the 2016 folder is copied.
    Start(false);
    const std::string ctrl = morvane::BuildCtrlFileBytes(books());
    app.Dialogs().ExpectConfirm(kReally, Answer::Yes);
    app.Dialogs().ExpectConfirm(kControlThere, Answer::Yes);
    // Both questions come before this message, so the previous year is looked for only after both
    // are answered yes.
    app.Dialogs().ExpectInfo(morvane::kNoPreviousYearText);
    Click(shell.Menu().carryOverButton);
    EXPECT_EQ(morvane::BuildCtrlFileBytes(books()), ctrl);
    EXPECT_EQ(books().CtrlChanged, 0);
}

TEST_F(MenuCarryOverTest, ADamagedPreviousYearIsShownAndTheOpenYearStaysAsItWas) {
    Start();
    const fs::path previousControl = fs::path(Root()) / "Y2015" / "Control.txt";
    std::string bytes = morvane::testing::ReadBytes(previousControl.string());
    // Finds the first line that begins with E, after a line break; at + 4 is just past the comma,
    // so the text "\r\nE,abc" becomes "\r\nE,Xabc" and that field can no longer be read.
    const auto at = bytes.find("\r\nE,");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at + 4, "X");
    morvane::testing::WriteBytes(previousControl.string(), bytes);
    // An unsaved journal change that must survive the failed carry-over.
    books().SwkChanged = 1;  // an unsaved change stays
    const std::string ctrl = morvane::BuildCtrlFileBytes(books());
    const std::string swk = morvane::BuildSwkFileBytes(books());
    std::string error;
    // The engine is run directly to capture its exact error; the screen must show that same text.
    try {
        Expected();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // If nothing was thrown, error is empty and this fails, since the damaged year must be
    // refused.
    ASSERT_NE(error.find("Control.txt"), std::string::npos) << error;
    app.Dialogs().ExpectConfirm(kReally, Answer::Yes);
    app.Dialogs().ExpectConfirm(kControlThere, Answer::Yes);
    app.Dialogs().ExpectError(error);
    Click(shell.Menu().carryOverButton);
    EXPECT_EQ(morvane::BuildCtrlFileBytes(books()), ctrl);
    EXPECT_EQ(morvane::BuildSwkFileBytes(books()), swk);
    EXPECT_EQ(books().CtrlChanged, 0);
    EXPECT_EQ(books().SwkChanged, 1);
    // The journal screen is not asked to reset, because the year in memory did not change.
    EXPECT_EQ(shell.State().app.SwkScreenReset, 0);
    const std::string year = (fs::path(Root()) / "Y2016").string();
    // No backup generation is left behind for a carry-over that failed.
    EXPECT_TRUE(morvane::ListGenerations(year, morvane::SystemFiles()).empty());
}

}  // namespace
}  // namespace screens
