/*
 * Tests the start dialog against a temporary data root, where each year is a folder named "Y" plus
 * the year. A test creates those folders first, then opens a fresh dialog over a TestApplication
 * whose scripted messages and confirmations must all have been shown by TearDown. The cases cover
 * how the grid lists years and eras, how typed years are checked, and the new-year question. They
 * also cover the four choices, deleting years or print folders, and the year lock that a
 * successful OK leaves in the program state. In the grid, column 1 holds the "*" mark of the
 * chosen row, column 2 the year and column 3 the era year.
 */
#include "screens/shell/start_dialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/support/test_support.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;

// The first warning, shown whenever either delete choice is clicked.
const std::string kSureToDelete =
    "本当に削除してよいのですか。\n復元はできません。\nよいのなら「はい」を押してから\n「年次」を指"
    "定してください";

// The second question, asked at OK, naming the year that is about to be deleted.
const std::string kDeleteYear2016 = "2016年の帳簿を削除します。元に戻せません。よろしいですか";

class StartDialogTest : public ::testing::Test {
  protected:
    // The data root has to be set before Open, because the dialog reads the year folders when it
    // is built.
    void SetUp() override { state.app.DataRoot = root.path().string(); }
    // Each year becomes a folder: 2016 becomes "Y2016".
    void AddYears(std::initializer_list<int> years) {
        for (int y : years) fs::create_directories(root.path() / ("Y" + std::to_string(y)));
    }
    // Builds and shows a new dialog, replacing any earlier one.
    StartDialog& Open() {
        dialog = std::make_unique<StartDialog>(app, state);
        dialog->Show();
        return *dialog;
    }
    void TearDown() override { app.Dialogs().VerifyAllShown(); }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    std::unique_ptr<StartDialog> dialog;
};

// With no year folders the grid still keeps one empty row, no choice is preselected and the year
// edit stays empty.
TEST_F(StartDialogTest, NoYearsShowsAnEmptyChoice) {
    StartDialog& d = Open();
    EXPECT_EQ(d.yearGrid.RowCount(), 1);
    EXPECT_EQ(d.yearGrid.Cell(2, 0), "");
    EXPECT_FALSE(d.eraYearLabel.Visible());
    EXPECT_FALSE(d.bookkeepingRadio.Checked() || d.rebuildRadio.Checked() ||
                 d.deleteYearRadio.Checked() || d.deletePrintFoldersRadio.Checked());
    EXPECT_EQ(d.yearEdit.Text(), "");
    EXPECT_EQ(state.app.YearCount, 0);
}

// The years are added out of order but listed in ascending order, 2015 first and 2017 third. The
// latest row is marked, bookkeeping is preselected and the focus is on OK.
TEST_F(StartDialogTest, LatestYearIsReadyForOneClickOnOk) {
    AddYears({2016, 2015, 2017});
    StartDialog& d = Open();
    EXPECT_EQ(d.yearGrid.RowCount(), 3);
    EXPECT_EQ(d.yearGrid.Cell(2, 0), "2015年");
    EXPECT_EQ(d.yearGrid.Cell(3, 2), "平成29");
    EXPECT_EQ(d.yearGrid.Cell(1, 2), "*");
    EXPECT_EQ(d.yearEdit.Text(), "2017");
    EXPECT_EQ(d.eraYearLabel.Caption(), "(平成29年)");
    EXPECT_TRUE(d.eraYearLabel.Visible());
    EXPECT_TRUE(d.bookkeepingRadio.Checked());
    EXPECT_EQ(d.Focused(), &d.okButton);
    Click(d.okButton);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::Ok);
    // Choice 0 is bookkeeping. 2017 is not a leap year, so February ends on the 28th, and the
    // Heisei year is 29.
    EXPECT_EQ(state.app.StartChoice, 0);
    EXPECT_EQ(state.books.TargetYear, "2017");
    EXPECT_EQ(state.books.FebLastDay, "28");
    EXPECT_EQ(state.books.HeiseiYear, "29");
}

// Each year shows the era in force for it: 2019 is the first Reiwa year (元) and 2026 is Reiwa 8.
TEST_F(StartDialogTest, YearsShowTheEraInForce) {
    AddYears({2018, 2019, 2026});
    StartDialog& d = Open();
    EXPECT_EQ(d.yearGrid.Cell(3, 0), "平成30");
    EXPECT_EQ(d.yearGrid.Cell(3, 1), "令和元");
    EXPECT_EQ(d.yearGrid.Cell(3, 2), "令和8");
    EXPECT_EQ(d.eraYearLabel.Caption(), "(令和8年)");
    // Clicking the second row selects 2019, and OK then opens that year.
    ClickCell(d.yearGrid, 2, 1);
    EXPECT_EQ(d.eraYearLabel.Caption(), "(令和元年)");
    Click(d.okButton);
    EXPECT_EQ(state.books.TargetYear, "2019");
}

// With eight rows the grid scrolls so that rows 2 to 7, the last six, are in view.
TEST_F(StartDialogTest, EightYearsScrollToTheLastSix) {
    AddYears({2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016});
    StartDialog& d = Open();
    EXPECT_EQ(d.yearGrid.RowCount(), 8);
    EXPECT_EQ(d.yearGrid.TopRow(), 2);
}

// Out-of-range years, an embedded space, full-width digits and letters each show the input error
// and clear the edit.
TEST_F(StartDialogTest, EnterRefusesYearsOutOfRange) {
    StartDialog& d = Open();
    for (const char* bad : {"2000", "2051", "0000", "20 16", "２０１６", "abcd"}) {
        SCOPED_TRACE(bad);
        Focus(d.yearEdit);
        d.yearEdit.SetText(bad);
        app.Dialogs().ExpectInfo("入力が間違っています\n再入力してください");
        PressEnter(d.yearEdit);
        EXPECT_EQ(d.yearEdit.Text(), "");
    }
    // 2001 and 2050 are the accepted bounds. Neither is registered, so each gets the new-year
    // question, and No keeps the text and leaves the dialog open.
    for (const char* good : {"2001", "2050"}) {
        SCOPED_TRACE(good);
        d.yearEdit.SetText(good);
        app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::No);
        PressEnter(d.yearEdit);
        EXPECT_EQ(d.yearEdit.Text(), good);
        EXPECT_EQ(d.ModalResult(), ui::ModalResult::None);
    }
    // The caption of a typed year carries a space before the number, unlike the caption of a year
    // chosen from the grid.
    EXPECT_EQ(d.eraYearLabel.Caption(), "(令和 32年)");
}

// 2016 is a leap year, so February ends on the 29th, and the Heisei year is 28.
TEST_F(StartDialogTest, NewYearAnsweredYesOpensAtOnce) {
    AddYears({2015});
    StartDialog& d = Open();
    Focus(d.yearEdit);
    d.yearEdit.SetText("");
    Type(d.yearEdit, "2016");
    app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::Yes);
    PressEnter(d.yearEdit);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::Ok);
    EXPECT_EQ(state.books.TargetYear, "2016");
    EXPECT_EQ(state.books.FebLastDay, "29");
    EXPECT_EQ(state.books.HeiseiYear, "28");
}

// The same dialog goes through No first and then Yes. No leaves the dialog open without a lock,
// and Yes closes it with Ok and takes the lock.
TEST_F(StartDialogTest, OkOnANewYearAsksAsEnterDoes) {
    struct Case {
        const char* name;
        ui::Answer answer;
        ui::ModalResult result;
    } cases[] = {{"no", ui::Answer::No, ui::ModalResult::None},
                 {"yes", ui::Answer::Yes, ui::ModalResult::Ok}};
    AddYears({2015});
    StartDialog& d = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.yearEdit.SetText("2016");
        app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", c.answer);
        Click(d.okButton);
        EXPECT_EQ(d.ModalResult(), c.result);
        EXPECT_EQ(state.yearLock != nullptr, c.result == ui::ModalResult::Ok);
    }
    EXPECT_EQ(state.books.TargetYear, "2016");
}

// The era appears only once four digits are typed: "201" shows none and "2016" shows Heisei 28.
// Backspace back to three digits hides it again.
TEST_F(StartDialogTest, TheEraFollowsTheYearBeingTyped) {
    StartDialog& d = Open();
    Focus(d.yearEdit);
    struct Step {
        const char* typed;
        const char* era;  // empty: no era shown
    } steps[] = {{"201", ""}, {"6", "(平成 28年)"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        Type(d.yearEdit, step.typed);
        EXPECT_EQ(d.eraYearLabel.Visible(), *step.era != 0);
        if (*step.era != 0) {
            EXPECT_EQ(d.eraYearLabel.Caption(), step.era);
        }
    }
    PressKey(d.yearEdit, ui::Key::Backspace);
    EXPECT_FALSE(d.eraYearLabel.Visible());
}

// The year is only typed, never confirmed with Enter. TopRow is set to 2 before each click, so the
// scroll back to row 0, where 2009's mark now sits, is seen for each delete choice. The last row's
// mark is cleared.
TEST_F(StartDialogTest, TheDeleteQuestionIsSeenWithItsYearMarkedInView) {
    AddYears({2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016});
    StartDialog& d = Open();
    d.yearEdit.SetText("2009");  // typed, not confirmed with Enter
    for (ui::RadioButton* choice : {&d.deleteYearRadio, &d.deletePrintFoldersRadio}) {
        SCOPED_TRACE(choice->Caption());
        d.yearGrid.SetTopRow(2);
        app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::No);
        Click(*choice);
        EXPECT_EQ(d.yearGrid.Cell(1, 0), "*");
        EXPECT_EQ(d.yearGrid.Cell(1, 7), "");
        EXPECT_EQ(d.yearGrid.TopRow(), 0);
    }
}

// Enter on a registered year asks nothing: the mark moves from the latest row (1) to 2015's row
// (0) and the focus goes to OK.
TEST_F(StartDialogTest, EnterOnARegisteredYearMarksItsRow) {
    AddYears({2015, 2016});
    StartDialog& d = Open();
    Focus(d.yearEdit);
    d.yearEdit.SetText("2015");
    PressEnter(d.yearEdit);
    EXPECT_EQ(d.yearGrid.Cell(1, 0), "*");
    EXPECT_EQ(d.yearGrid.Cell(1, 1), "");
    EXPECT_EQ(d.Focused(), &d.okButton);
}

// Clicking a year cell fills the edit and the era, marks that row and moves the focus to OK.
TEST_F(StartDialogTest, ClickInTheGridChoosesThatYear) {
    AddYears({2015, 2016});
    StartDialog& d = Open();
    ClickCell(d.yearGrid, 2, 0);
    EXPECT_EQ(d.yearEdit.Text(), "2015");
    EXPECT_EQ(d.eraYearLabel.Caption(), "(平成27年)");
    EXPECT_EQ(d.yearGrid.Cell(1, 0), "*");
    EXPECT_EQ(d.yearGrid.Cell(1, 1), "");
    EXPECT_EQ(d.Focused(), &d.okButton);
}

// OK with no choice refuses. Rebuild asks first and, on Yes, moves the focus to the year edit. OK
// with an empty year refuses again, and a new year answered Yes closes with choice 1.
TEST_F(StartDialogTest, OkRefusesWithoutChoiceOrYear) {
    StartDialog& d = Open();
    app.Dialogs().ExpectInfo("「何をしたいですか」が無指定です");
    Click(d.okButton);
    app.Dialogs().ExpectConfirm(
        "本当に再構築してよいのですか。\nよいのなら「はい」を押してから\n「年次」を指定してくださ"
        "い",
        ui::Answer::Yes);
    Click(d.rebuildRadio);
    EXPECT_EQ(d.Focused(), &d.yearEdit);
    app.Dialogs().ExpectInfo("対象年を選んでください");
    Click(d.okButton);
    EXPECT_EQ(d.Focused(), &d.yearEdit);
    d.yearEdit.SetText("2016");
    app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::Yes);
    Click(d.okButton);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::Ok);
    EXPECT_EQ(state.app.StartChoice, 1);
}

// OK checks the year just as Enter does, so "16" and "1999" are refused as well. No lock is taken.
TEST_F(StartDialogTest, OkRefusesAYearThatEnterWouldRefuse) {
    StartDialog& d = Open();
    for (const char* bad : {"20x6", "16", "1999", "2051"}) {
        SCOPED_TRACE(bad);
        Click(d.bookkeepingRadio);
        d.yearEdit.SetText(bad);
        app.Dialogs().ExpectInfo("入力が間違っています\n再入力してください");
        Click(d.okButton);
        EXPECT_EQ(d.ModalResult(), ui::ModalResult::None);
        EXPECT_EQ(d.yearEdit.Text(), "");
        EXPECT_EQ(d.Focused(), &d.yearEdit);
        EXPECT_EQ(state.yearLock, nullptr);
    }
    // An empty root shows that refused years create neither a year folder nor a lock file.
    EXPECT_TRUE(fs::is_empty(root.path()));  // no folder and no lock for such a year
}

// The two folders are asked about in order, and only the one answered Yes is removed. Afterwards
// the choice and the year are cleared and the dialog stays open.
TEST_F(StartDialogTest, DeletingThePrintFoldersAsksPerFolder) {
    AddYears({2016});
    fs::create_directories(root.path() / "Y2016" / "ExcelInp");
    fs::create_directories(root.path() / "Y2016" / "ExcelOut");
    StartDialog& d = Open();
    app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::Yes);
    Click(d.deletePrintFoldersRadio);
    d.yearEdit.SetText("2016");
    app.Dialogs().ExpectConfirm("ExcelInp ﾃﾞｨﾚｸﾄﾘを削除しますか", ui::Answer::No);
    app.Dialogs().ExpectConfirm("ExcelOut ﾃﾞｨﾚｸﾄﾘを削除しますか", ui::Answer::Yes);
    app.Dialogs().ExpectInfo("削除しました。\n\n「何をしたいですか」から\n始めてください");
    Click(d.okButton);
    EXPECT_TRUE(fs::exists(root.path() / "Y2016" / "ExcelInp"));
    EXPECT_FALSE(fs::exists(root.path() / "Y2016" / "ExcelOut"));
    EXPECT_FALSE(d.deletePrintFoldersRadio.Checked());
    EXPECT_EQ(d.yearEdit.Text(), "");
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::None);
}

// Siwake.txt makes the folder non-empty, so a folder with contents is removed. 2015 is not
// registered and is refused. After 2016 goes, the year list is empty and the grid is back to one
// empty row.
TEST_F(StartDialogTest, DeletingTheOnlyYearEmptiesTheList) {
    AddYears({2016});
    morvane::testing::WriteBytes((root.path() / "Y2016" / "Siwake.txt").string(), "x");
    StartDialog& d = Open();
    app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::Yes);
    Click(d.deleteYearRadio);
    d.yearEdit.SetText("2015");
    app.Dialogs().ExpectInfo("対象の年次がありません");
    Click(d.okButton);
    d.yearEdit.SetText("2016");
    app.Dialogs().ExpectConfirm(kDeleteYear2016, ui::Answer::Yes);
    app.Dialogs().ExpectInfo("削除しました。\n\n「何をしたいですか」から\n始めてください");
    Click(d.okButton);
    EXPECT_FALSE(fs::exists(root.path() / "Y2016"));
    EXPECT_EQ(state.app.YearCount, 0);
    EXPECT_TRUE(state.app.YearArray.empty());
    EXPECT_EQ(d.yearGrid.RowCount(), 1);
    EXPECT_EQ(d.yearGrid.Cell(2, 0), "");
}

// The year is filled in when the dialog opens: OK names it and asks again, with
// いいえ as the answer of Enter, and いいえ leaves the books and the lock as they were.
TEST_F(StartDialogTest, DeletingAYearAsksAtOkNamingItAndNoKeepsIt) {
    AddYears({2015, 2016});
    morvane::testing::WriteBytes((root.path() / "Y2016" / "Siwake.txt").string(), "x");
    StartDialog& d = Open();
    EXPECT_EQ(d.yearEdit.Text(), "2016");
    app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::Yes);
    Click(d.deleteYearRadio);
    app.Dialogs().ExpectConfirm(kDeleteYear2016, ui::Answer::No);
    Click(d.okButton);
    ASSERT_FALSE(app.Dialogs().Shown().empty());
    EXPECT_EQ(app.Dialogs().Shown().back().buttons, ui::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(fs::exists(root.path() / "Y2016" / "Siwake.txt"));
    EXPECT_EQ(state.app.YearCount, 2);
    EXPECT_EQ(state.yearLock, nullptr);
    EXPECT_TRUE(d.deleteYearRadio.Checked());
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::None);
}

// Answering No still leaves the radio checked. Unlike Yes, it does not move the focus to the year
// edit.
TEST_F(StartDialogTest, RadioAnsweredNoKeepsTheFocusAndTheChoice) {
    StartDialog& d = Open();
    Focus(d.quitButton);
    app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::No);
    Click(d.deleteYearRadio);
    EXPECT_TRUE(d.deleteYearRadio.Checked());
    EXPECT_NE(d.Focused(), &d.yearEdit);
}

TEST_F(StartDialogTest, QuitEndsWithCancel) {
    StartDialog& d = Open();
    Click(d.quitButton);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::Cancel);
}

// The other lock is held by this same process, which is why the warning names getpid(). Both
// opening and deleting are refused, and the folder stays.
TEST_F(StartDialogTest, AYearOpenElsewhereIsNeitherOpenedNorDeleted) {
    AddYears({2016});
    const std::string folder = (root.path() / "Y2016").string();
    auto elsewhere = std::make_unique<morvane::YearLock>(folder);
    const std::string inUse =
        "2016年の帳簿は別のプログラム（プロセス " + std::to_string(getpid()) +
        "）が使用中です。\nそちらで年次を終了してから、もう一度選んでください。";
    StartDialog& d = Open();
    app.Dialogs().ExpectWarning(inUse);
    Click(d.okButton);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::None);
    EXPECT_EQ(state.yearLock, nullptr);

    app.Dialogs().ExpectConfirm(kSureToDelete, ui::Answer::Yes);
    Click(d.deleteYearRadio);
    d.yearEdit.SetText("2016");
    app.Dialogs().ExpectWarning(inUse);
    Click(d.okButton);
    EXPECT_TRUE(fs::exists(folder));

    // Once the other program has left the year, OK takes it for this one.
    elsewhere.reset();
    Click(d.bookkeepingRadio);
    Click(d.okButton);
    EXPECT_EQ(d.ModalResult(), ui::ModalResult::Ok);
    ASSERT_NE(state.yearLock, nullptr);
    // A second lock on the folder throws, which shows that the lock held in state really holds the
    // year.
    EXPECT_THROW(morvane::YearLock{folder}, morvane::YearInUse);
}

}  // namespace
}  // namespace screens
