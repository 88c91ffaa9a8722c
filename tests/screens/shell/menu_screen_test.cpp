/*
 * Exercises the menu screen through ProgramShell in a temporary data root: choosing a year at
 * start-up, quitting, switching years, saving with its checks, damaged files and the notebook.
 * Start queues the start-up modal, which picks bookkeeping or, with choice 1, the rebuild after
 * its confirmation, and records OnQuit in quit so tests can tell whether the program ended. Most
 * tests open 2016 as a new year; CopyFixtureYear puts the fixture's saved 2016 folder in place
 * first where a test needs files. Dialogs are queued in the order they must appear, and TearDown
 * checks that each one was shown.
 */
#include "screens/shell/menu_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/support/test_support.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;
using morvane::testing::ReadBytes;

// Asked on leaving a year that has changes; a later test shows it has Yes, No and Cancel.
const std::string kSave = "変更ﾌｧｲﾙを保存しますか";
const std::string kSaved = "変更ﾌｧｲﾙの保存がおわりました";
// Asked by the other-year button before anything else, even when nothing changed.
const std::string kSwitch =
    "いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。";

class MenuTest : public ::testing::Test {
  protected:
    // The start-up dialog picks `year` (typed when it is not registered).
    void ExpectYearChosen(const std::string& year, int choice = 0) {
        // Year and choice are captured by value because the handler runs later, when the shell
        // shows the dialog, after year's referent may be gone.
        app.ExpectModal("startup", [this, year, choice](ui::Form& form) {
            auto& d = dynamic_cast<StartDialog&>(form);
            // The confirmation is queued before the radio click that raises it; the closing
            // rebuild message is queued after it, to be shown once the year is chosen.
            if (choice == 1) {
                app.Dialogs().ExpectConfirm(
                    "本当に再構築してよいのですか。\nよいのなら「はい」を押してから\n「年次」を指定"
                    "してください",
                    ui::Answer::Yes);
                Click(d.rebuildRadio);
                app.Dialogs().ExpectInfo(
                    "制御ﾌｧｲﾙの再構築が終りました\n初期設定で期首残高を確認して\nください\nﾌﾟﾛｸﾞﾗﾑ"
                    "終了時に変更ﾌｧｲﾙの保\n存をしてください");
            } else {
                Click(d.bookkeepingRadio);
            }
            d.yearEdit.SetText(year);
            screens::testing::ClickOkForYear(app, d, year);
        });
    }
    void Start(const std::string& year, int choice = 0) {
        ExpectYearChosen(year, choice);
        // Set before Start, so quitting from the start-up dialog is recorded too.
        shell.OnQuit = [this] { quit = true; };
        shell.Start();
    }
    void CopyFixtureYear() {
        // fs::copy needs the target folder to exist first.
        fs::create_directories(root.path() / "ZEMTARw");
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path() / "ZEMTARw",
                 fs::copy_options::recursive);
    }
    MenuScreen& menu() { return shell.Menu(); }
    morvane::Books& books() { return shell.State().books; }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramShell shell{app, (root.path() / "ZEMTARw").string()};
    bool quit = false;
};

TEST_F(MenuTest, FirstStartCreatesTheDataRootAndOpensANewYear) {
    app.ExpectModal("startup", [this](ui::Form& form) {
        auto& d = dynamic_cast<StartDialog&>(form);
        // The data root already exists when the start-up dialog appears, and its year grid has
        // only one row, as no year is registered.
        EXPECT_TRUE(fs::is_directory(root.path() / "ZEMTARw"));
        EXPECT_EQ(d.yearGrid.RowCount(), 1);
        Focus(d.yearEdit);
        Type(d.yearEdit, "2016");
        // A No to the new-year question after Enter keeps the dialog open; the same question
        // answered Yes on OK goes on to open the year.
        app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::No);
        PressEnter(d.yearEdit);
        Click(d.bookkeepingRadio);
        app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::Yes);
        Click(d.okButton);
    });
    shell.Start();
    EXPECT_TRUE(menu().Visible());
    EXPECT_EQ(menu().Caption(), "メニュー ： 青色申告（Morvane）");
    EXPECT_EQ(menu().yearPanel.Caption(), "対象年：2016年(平成28年)");
    EXPECT_EQ(books().CtrlCount, 74);
    EXPECT_EQ(books().SwkCount, 0);
    EXPECT_FALSE(menu().incomeBreakdownButton.Enabled());
    EXPECT_FALSE(menu().incomeBreakdownButton.Font().bold);
    EXPECT_FALSE(menu().rentRollButton.Enabled());
    EXPECT_TRUE(menu().CloseBoxEnabled());
    EXPECT_EQ(menu().Width(), 520);
    EXPECT_EQ(menu().Height(), 626);  // eleven screen buttons, 減価償却 the last
    EXPECT_EQ(shell.State().app.YearOpen, 1);
}

TEST_F(MenuTest, QuitWithNothingChangedAsksNothing) {
    // No dialog is queued, so quitting asks nothing, and an unchanged new year never gets a
    // folder.
    Start("2016");
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(fs::exists(root.path() / "ZEMTARw" / "Y2016"));
}

// Neither the year's folder nor its lock files stay for a year never saved.
TEST_F(MenuTest, ANewYearQuitWithoutSavingLeavesNothingBehind) {
    Start("2016");
    books().CtrlChanged = 1;
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::No);
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    // The data root stays empty: answering No writes nothing for the year.
    EXPECT_TRUE(fs::is_empty(root.path() / "ZEMTARw"));
}

TEST_F(MenuTest, ANewYearSwitchedFromWithoutSavingLeavesNothingBehind) {
    Start("2016");
    // Switching is asked even with nothing changed, but no save question follows.
    app.Dialogs().ExpectConfirm(kSwitch, ui::Answer::Yes);
    app.ExpectModal("startup", [this](ui::Form& form) {
        EXPECT_TRUE(fs::is_empty(root.path() / "ZEMTARw"));
        EXPECT_EQ(dynamic_cast<StartDialog&>(form).yearGrid.Cell(2, 0), "");
        Click(dynamic_cast<StartDialog&>(form).quitButton);
    });
    Click(menu().otherYearButton);
    EXPECT_TRUE(quit);
}

TEST_F(MenuTest, TheCloseBoxLeavesTheYearAsQuitDoes) {
    Start("2016");
    books().SwkChanged = 1;
    struct Case {
        ui::Answer answer;
        bool ended;
    } cases[] = {{ui::Answer::Cancel, false}, {ui::Answer::No, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ended);
        app.Dialogs().ExpectConfirm(kSave, c.answer);
        CloseBox(menu());
        EXPECT_EQ(quit, c.ended);
        EXPECT_EQ(menu().Visible(), !c.ended);
    }
    // Neither answer wrote the year's folder.
    EXPECT_FALSE(fs::exists(root.path() / "ZEMTARw" / "Y2016"));
}

TEST_F(MenuTest, CancelInTheStartDialogEndsTheProgram) {
    // Quitting from the start-up dialog ends the program without showing the menu.
    app.ExpectModal("startup",
                    [](ui::Form& form) { Click(dynamic_cast<StartDialog&>(form).quitButton); });
    shell.OnQuit = [this] { quit = true; };
    shell.Start();
    EXPECT_TRUE(quit);
}

TEST_F(MenuTest, SwitchingAskedNoOrCancelledKeepsTheYear) {
    Start("2016");
    books().SwkChanged = 1;
    // A No to switching asks nothing more; a Yes followed by Cancel at the save question also
    // keeps the year with its change.
    app.Dialogs().ExpectConfirm(kSwitch, ui::Answer::No);
    Click(menu().otherYearButton);
    app.Dialogs().ExpectConfirm(kSwitch, ui::Answer::Yes);
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Cancel);
    Click(menu().otherYearButton);
    EXPECT_EQ(books().TargetYear, "2016");
    EXPECT_EQ(books().SwkChanged, 1);
    EXPECT_FALSE(quit);
    // The four dialogs are the new-year question from start-up, the two switch questions and the
    // save question, so index 3 is the save question.
    ASSERT_EQ(app.Dialogs().Shown().size(), 4u);  // the new year's question first
    EXPECT_EQ(app.Dialogs().Shown()[3].buttons, ui::Buttons::YesNoCancel);
}

TEST_F(MenuTest, SwitchingWithSavingOpensTheNextYear) {
    Start("2016");
    books().CtrlChanged = 1;
    app.Dialogs().ExpectConfirm(kSwitch, ui::Answer::Yes);
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    app.Dialogs().ExpectInfo(kSaved);
    // After saving, the start-up dialog is shown again and opens 2016 anew.
    ExpectYearChosen("2016");
    Click(menu().otherYearButton);
    EXPECT_TRUE(fs::exists(root.path() / "ZEMTARw" / "Y2016" / "Control.txt"));
    EXPECT_EQ(books().CtrlChanged, 0);  // read back from the saved file
    // Opening the year again asks the journal screen and the one behind MotoReset to reset.
    EXPECT_EQ(shell.State().app.SwkScreenReset, 1);
    EXPECT_EQ(shell.State().app.MotoReset, 1);
    EXPECT_TRUE(menu().Visible());
}

TEST_F(MenuTest, DateOrderErrorKeepsTheYearAndWritesNothing) {
    CopyFixtureYear();
    Start("2016");
    const std::string before = ReadBytes(books().SwkFile);
    // The fifth row, shown as serial 5 in the message, is dated before the rows above it, so the
    // save is refused.
    books().SwkArray[4].MonDay = "01/01";
    books().SwkChanged = 1;
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    app.Dialogs().ExpectInfo(
        "月/日の順序ｴﾗｰです\n\n 連番:5  月/日:01/01\n\n仕訳日記帳に戻り訂正\nをしてください");
    Click(menu().quitButton);
    EXPECT_FALSE(quit);
    // Neither Siwake.txt nor its backup is touched by the refused save.
    EXPECT_EQ(ReadBytes(books().SwkFile), before);
    EXPECT_FALSE(morvane::DataFilePresent(books().SwkBakFile));
}

TEST_F(MenuTest, CompoundErrorYesKeepsTheYearAndNoSavesEverything) {
    CopyFixtureYear();
    Start("2016");
    books().SwkArray[3].KasiKin = "40,000";  // rows 3-4: debit 50,000, credit 40,000
    books().SwkChanged = 1;
    const std::string question =
        "諸口に次のﾊﾞﾗﾝｽ ｴﾗｰがあります。\n\n    　3-4行：貸方が 10,000 少ない\n\n"
        "仕訳日記帳に戻り訂正するなら「はい」\nあとで訂正するなら「いいえ」を押してく\nださい。\n\n"
        "変更ﾌｧｲﾙはまだ保存されていません。";
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    // Yes goes back to the journal to correct it, so nothing is saved and the backup is not made.
    app.Dialogs().ExpectConfirm(question, ui::Answer::Yes);
    Click(menu().quitButton);
    EXPECT_FALSE(quit);
    EXPECT_FALSE(morvane::DataFilePresent(books().SwkBakFile));

    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    // No saves everything despite the imbalance.
    app.Dialogs().ExpectConfirm(question, ui::Answer::No);
    app.Dialogs().ExpectInfo(kSaved);
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(morvane::DataFilePresent(books().SwkBakFile));
    // Row index 2 (serial 3), the first row of the unbalanced entry, is marked with x by the save.
    EXPECT_EQ(books().SwkArray[2].Fusen, "x");
}

TEST_F(MenuTest, AJournalThatCouldNotBeSavedKeepsTheYearOpen) {
    CopyFixtureYear();
    Start("2016");
    books().SwkChanged = 1;
    // A file is put beneath the backup's path so that the backup cannot be deleted when the
    // journal is saved.
    morvane::testing::WriteBytes(books().SwkBakFile + "/keep", "a backup that cannot be deleted");
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    app.Dialogs().ExpectInfo("Siwake.BAKが削除できません");
    app.Dialogs().ExpectInfo(kSaved);
    // The other files are still saved, then the year stays open because one file failed.
    app.Dialogs().ExpectInfo("保存できなかったﾌｧｲﾙがあるので\nこの年次の処理を続けます");
    Click(menu().quitButton);
    EXPECT_FALSE(quit);
    // The journal stays marked as changed, so the next quit asks to save again.
    EXPECT_EQ(books().SwkChanged, 1);

    // With the obstacle removed, the second attempt saves, makes the backup and ends the program.
    fs::remove_all(books().SwkBakFile);
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    app.Dialogs().ExpectInfo(kSaved);
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(morvane::DataFilePresent(books().SwkBakFile));
}

TEST_F(MenuTest, OnlyTheNotebookChangedWritesOnlyTheNotebook) {
    Start("2016");
    menu().Show();
    Click(menu().notebookButton);
    NotebookScreen& nb = shell.Notebook();
    EXPECT_TRUE(nb.Visible());
    // Opening the notebook puts focus in its memo.
    EXPECT_EQ(nb.Focused(), &nb.noteMemo);
    Type(nb.noteMemo, "メモ");
    app.Dialogs().ExpectConfirm(kSave, ui::Answer::Yes);
    app.Dialogs().ExpectInfo(kSaved);
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    // The notebook is written in the data root while the year's folder is never created, as only
    // the notebook changed.
    EXPECT_EQ(ReadBytes((root.path() / "ZEMTARw" / "雑記帳.txt").string()), "\x83\x81\x83\x82\r\n");
    EXPECT_FALSE(fs::exists(root.path() / "ZEMTARw" / "Y2016"));
}

TEST_F(MenuTest, UnreadableJournalIsShownAndNothingOfTheYearIsWritten) {
    CopyFixtureYear();
    const std::string swk = (root.path() / "ZEMTARw" / "Y2016" / "Siwake.txt").string();
    // The eighth field is not a valid amount; the error is queued before Start because opening the
    // year reads the journal.
    morvane::testing::WriteBytes(swk, ",1,,2016,04/05,110,x,8O,700,y,8,\"\",\r\n");
    const std::string ctrlBefore =
        ReadBytes(fs::path(swk).replace_filename("Control.txt").string());
    app.Dialogs().ExpectError(
        swk + " の 1 行目、8 番目の項目: \"8O\" は15桁までの円単位の金額ではありません");
    Start("2016");
    // An unreadable journal leaves the year unusable and its screen buttons disabled.
    EXPECT_FALSE(menu().YearUsable());
    EXPECT_FALSE(menu().settingsButton.Enabled());
    Click(menu().quitButton);
    EXPECT_TRUE(quit);
    // Quitting writes nothing: both files keep their bytes and no backup appears.
    EXPECT_EQ(ReadBytes(swk), ",1,,2016,04/05,110,x,8O,700,y,8,\"\",\r\n");
    EXPECT_EQ(ReadBytes(fs::path(swk).replace_filename("Control.txt").string()), ctrlBefore);
    EXPECT_FALSE(fs::exists(fs::path(swk).replace_filename("Siwake.BAK")));
}

// A history that cannot be read: the year opens for changes only once the user
// starts a new history, the damaged file kept beside it under another name.
TEST_F(MenuTest, ADamagedHistoryIsSetAsideOnlyWhenTheUserSaysSo) {
    // Each answer gets its own TestApplication, shell and fresh copy of the fixture, so the No
    // pass leaves nothing that the Yes pass sees.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Answer::Yes ? "yes" : "no");
        TestApplication program;
        ProgramShell opened{program, (root.path() / "ZEMTARw").string()};
        fs::remove_all(root.path() / "ZEMTARw");
        CopyFixtureYear();
        const fs::path year = root.path() / "ZEMTARw" / "Y2016";
        const std::string log = (year / "仕訳履歴.txt").string();
        // A history file that cannot be read as history rows.
        morvane::testing::WriteBytes(log, "garbage\r\n");
        program.ExpectModal("startup", [&program](ui::Form& form) {
            auto& d = dynamic_cast<StartDialog&>(form);
            d.yearEdit.SetText("2016");
            screens::testing::ClickOkForYear(program, d, "2016");
        });
        program.Dialogs().ExpectConfirm(
            log +
                " の 1 行目、1 番目の項目: 仕訳履歴の行ではありません\n\n"
                "仕訳履歴が読めないため、このままではこの年次を変更できません。\n"
                "壊れた履歴を別の名前で残し、新しい履歴を始めますか。\n"
                "（いいえ：この年次を開きません）",
            answer);
        // No refuses to open the year; Yes sets the damaged history aside and tells the new name.
        if (answer == ui::Answer::No)
            program.Dialogs().ExpectError(
                "仕訳履歴が読めないため、2016年(平成28年)の帳簿は開けません");
        else
            program.Dialogs().ExpectInfoStartingWith("壊れた履歴を 仕訳履歴-破損-");
        opened.Start();
        EXPECT_EQ(opened.Menu().YearUsable(), answer == ui::Answer::Yes);
        bool kept = false;
        // Looks for a set-aside file whose name has the damaged-history prefix and whose bytes are
        // the garbage written above.
        for (const auto& entry : fs::directory_iterator(year))
            kept = kept || (entry.path().filename().string().rfind("仕訳履歴-破損-", 0) == 0 &&
                            ReadBytes(entry.path().string()) == "garbage\r\n");
        EXPECT_EQ(kept, answer == ui::Answer::Yes);
        // The original history file is gone only when it was moved aside.
        EXPECT_EQ(fs::exists(log), answer == ui::Answer::No);
        // Checked here because TearDown only checks the fixture's app, not this loop's own one.
        program.Dialogs().VerifyAllShown();
        program.VerifyAllModalsShown();
    }
}

TEST_F(MenuTest, RebuildRecountsAndTellsTheUser) {
    CopyFixtureYear();
    // Rebuilding leaves the control data marked as changed and records start choice 1.
    Start("2016", 1);
    EXPECT_EQ(books().CtrlChanged, 1);
    EXPECT_EQ(shell.State().app.StartChoice, 1);
}

TEST_F(MenuTest, NotebookClearAllRemovesTheFileAtOnce) {
    morvane::testing::WriteBytes((root.path() / "ZEMTARw" / "雑記帳.txt").string(), "old\r\n");
    Start("2016");
    NotebookScreen& nb = shell.Notebook();
    // The notebook is read at start-up, its trailing line break dropped.
    EXPECT_EQ(nb.noteMemo.Text(), "old");
    nb.Show();
    app.Dialogs().ExpectConfirm("雑記帳.txtﾌｧｲﾙも削除されますが、\n本当に削除していいのですか",
                                ui::Answer::Yes);
    // Clearing all also deletes the file at once, without waiting for a save.
    Click(nb.clearAllButton);
    EXPECT_EQ(nb.noteMemo.Text(), "");
    EXPECT_FALSE(fs::exists(root.path() / "ZEMTARw" / "雑記帳.txt"));
    EXPECT_EQ(nb.Focused(), &nb.noteMemo);
    app.SetClipboardText("貼る");
    Click(nb.pasteButton);
    EXPECT_EQ(nb.noteMemo.Text(), "貼る");
    nb.noteMemo.SelectAll();
    // The clipboard is emptied before copying, so the check proves the copy filled it.
    app.SetClipboardText("");
    Click(nb.copyButton);
    EXPECT_EQ(app.ClipboardText(), "貼る");
    Click(nb.closeButton);
    EXPECT_FALSE(nb.Visible());
}

}  // namespace
}  // namespace screens
