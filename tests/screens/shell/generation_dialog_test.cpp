// バックアップ世代から復元 in the start-up dialog: the generations of the year
// listed newest first, one restored after the question, a damaged one refused.

#include "screens/shell/generation_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/books/backup_generations.h"
#include "core/books/notebook_file.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"
#include "core/support/test_support.h"
#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;
using morvane::testing::ReadBytes;

// Tests the start-up dialog's backup-generations button against a copy of the fixture's 2016 year.
// SetUp loads the year, changes the first journal row's comment and saves it through
// SaveYearFiles, so the folder then holds one generation with the original journal while
// Siwake.txt holds the saved one; original and saved keep both byte images. The StartDialog is
// built and shown only after that save. Each test queues a handler for the generations modal and
// any dialogs before clicking backupsButton, and TearDown checks that each queued one was shown.
class GenerationDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path(),
                 fs::copy_options::recursive);
        // Points the dialog at the temporary data root so it finds the copied year.
        state.app.DataRoot = root.path().string();
        morvane::SilentMessages quiet;
        morvane::LoadYearBooks(books, root.path().string(), "2016", false, quiet);
        // Read before the edit, so it is the journal that the generation made by the save must
        // hold.
        original = ReadBytes(books.SwkFile);
        books.SwkArray[0].Comnt = "保存後";
        books.SwkChanged = 1;
        morvane::Notebook notebook;
        // With the journal marked changed, the save keeps the old files as a generation and writes
        // the edited journal.
        morvane::SaveYearFiles(books, notebook, books.MemoFile, quiet);
        saved = ReadBytes(books.SwkFile);
        dialog = std::make_unique<StartDialog>(app, state);
        dialog->Show();
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    morvane::Books books;
    std::string original, saved;
    std::unique_ptr<StartDialog> dialog;
};

TEST_F(GenerationDialogTest, TheChosenGenerationIsRestoredAfterTheQuestion) {
    ASSERT_NE(original, saved);
    std::string shown;
    app.ExpectModal("generations", [&](ui::Form& form) {
        auto& d = dynamic_cast<GenerationDialog&>(form);
        // Cell takes the column first: column 0 of row 0 is the header, column 0 of row 1 the only
        // generation's stamp, and column 1 of row 1 its journal row count.
        ASSERT_EQ(d.generationGrid.RowCount(), 2);
        EXPECT_EQ(d.generationGrid.Cell(0, 0), "日時");
        // The stamp is kept because the question, the closing message and the length check all use
        // it.
        shown = d.generationGrid.Cell(0, 1);
        EXPECT_EQ(d.generationGrid.Cell(1, 1), std::to_string(books.SwkCount));
        // Selects the generation's row before restoring.
        EXPECT_TRUE(ClickCell(d.generationGrid, 0, 1));
        app.Dialogs().ExpectConfirm(
            shown + " の状態に戻しますか\n今のファイルは新しい世代として残ります", ui::Answer::Yes);
        app.Dialogs().ExpectInfo(shown + " の状態に戻しました");
        Click(d.restoreButton);
        EXPECT_EQ(d.generationGrid.RowCount(), 3);  // the replaced files are the newest now
        Click(d.closeButton);
    });
    Click(dialog->backupsButton);
    // After the restore Siwake.txt is back to the bytes from before the save.
    EXPECT_EQ(ReadBytes(books.SwkFile), original);
    // The displayed stamp is always 19 characters long.
    EXPECT_EQ(shown.size(), 19u);
}

TEST_F(GenerationDialogTest, ADamagedGenerationIsRefusedAndNothingChanges) {
    const std::string year = morvane::FolderOf(books.CtrlFile);
    // SetUp's save made exactly one generation, so front() is that one.
    const std::string stamp = morvane::ListGenerations(year, morvane::SystemFiles()).front();
    const fs::path swk = fs::path(morvane::GenerationsFolder(year)) / stamp / "Siwake.txt";
    // Appends a journal row the reader cannot accept to the generation's copy of Siwake.txt.
    morvane::testing::WriteBytes(
        swk.string(), ReadBytes(swk.string()) + ",7,,2016,06/01,100,x,12x00,700,y,12000,,\r\n");
    std::string damage;
    try {
        // Checked directly to capture the exact damage message the dialog must repeat.
        morvane::CheckGeneration(books, stamp);
    } catch (const std::exception& e) {
        damage = e.what();
    }
    // The message starts with the damaged file's full path followed by " の ".
    ASSERT_NE(damage.find(swk.string() + " の "), std::string::npos) << damage;
    app.ExpectModal("generations", [&](ui::Form& form) {
        auto& d = dynamic_cast<GenerationDialog&>(form);
        // The grid already marks the damaged generation as unreadable in its third column, before
        // any click.
        EXPECT_EQ(d.generationGrid.Cell(2, 1), "読めません");
        EXPECT_TRUE(ClickCell(d.generationGrid, 0, 1));
        // Only the warning is queued, so asking the restore question instead would fail the
        // verification.
        app.Dialogs().ExpectWarning(damage + "\n\nこの世代は復元できません");
        Click(d.restoreButton);
        Click(d.closeButton);
    });
    Click(dialog->backupsButton);
    // Siwake.txt still holds the saved journal, not the generation's.
    EXPECT_EQ(ReadBytes(books.SwkFile), saved);
}

TEST_F(GenerationDialogTest, AYearNotRegisteredIsTold) {
    // No modal is queued: for an unregistered year the dialog only tells the user and opens no
    // generations list.
    dialog->yearEdit.SetText("2019");
    app.Dialogs().ExpectInfo("2019年は登録されていません");
    Click(dialog->backupsButton);
}

}  // namespace
}  // namespace screens
