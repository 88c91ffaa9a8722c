/*
 * Each test lays out a data root in a TempDir, so nothing loaded leaks between tests. The root is
 * left empty, copied from the fixtures, or given single files written by hand. The test then calls
 * LoadYearBooks with a RecordingMessages and checks the Books it filled and the info messages it
 * produced. The last test drives LoadNotebook on its own with a missing file and then a present
 * one.
 */
#include "core/engine/open_year.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/test_support.h"
#include "core/books/errors.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The empty root has no Y2016 folder, yet loading succeeds silently. It fills 74 default accounts,
// 24 candidate lines, no journal rows and the Western/Heisei year title.
TEST(OpenYearTest, NewYearGetsTheDefaultChartAndAnEmptyJournal) {
    testing::TempDir root;
    Books books;
    ResetYearState(books);
    testing::RecordingMessages messages;
    LoadYearBooks(books, root.path().string(), "2016", false, messages);
    EXPECT_EQ(books.CtrlCount, 74);
    EXPECT_EQ(books.SwkCount, 0);
    EXPECT_EQ(books.CandidateLines.size(), 24u);
    EXPECT_EQ(books.YearTitle, "2016年(平成28年)");
    EXPECT_TRUE(messages.infos.empty());
}

// With the rebuild flag set, exactly one info message is expected, and rfind(…, 0) == 0 checks
// that it starts with the completion notice. CtrlChanged is 1 because the rebuilt control differs
// from what was on disk.
TEST(OpenYearTest, RebuildRecountsFromTheJournalAndSaysSo) {
    testing::TempDir root;
    fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path(), fs::copy_options::recursive);
    Books books;
    ResetYearState(books);
    testing::RecordingMessages messages;
    LoadYearBooks(books, root.path().string(), "2016", true, messages);
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_EQ(messages.infos[0].rfind("制御ﾌｧｲﾙの再構築が終りました", 0), 0u);
    EXPECT_EQ(books.CtrlChanged, 1);
    // 740 has one posted row of 12,000 in the fixture journal.
    EXPECT_EQ(books.CtrlArray[books.CtrlCount - 20].Code, "740 ");
    EXPECT_EQ(books.CtrlArray[books.CtrlCount - 20].TotKin[0][0], 12000.0L);
}

TEST(OpenYearTest, UnreadableJournalRaisesAfterTheControlFile) {
    testing::TempDir root;
    fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path(), fs::copy_options::recursive);
    // The single journal line has the amount "8O", with a letter O, so reading the journal throws
    // even though the control file before it read cleanly.
    testing::WriteBytes(root.File("Y2016/Siwake.txt"), ",1,,2016,04/05,110,x,8O,700,y,8,\"\",\r\n");
    Books books;
    testing::RecordingMessages messages;
    EXPECT_THROW(LoadYearBooks(books, root.path().string(), "2016", false, messages),
                 ConversionError);
}

// The year opens all the same; one message lists every finding.
TEST(OpenYearTest, ARegisterLineTheBooksCannotUseIsToldNamingTheLineAndTheField) {
    testing::TempDir root;
    const std::string path = root.File("Y2016/固定資産台帳.txt");
    fs::create_directories(fs::path(path).parent_path());
    testing::WriteCp932Lines(
        path, {"\"物置\",\"\",9999/01,100000,定額法,10,0.100,12,100,100000,770,,\"\"",
               "\"車\",\"\",2015/04,100000,定額法,6,0.167,12,100,100000,9999,8888,\"\""});
    Books books;
    ResetYearState(books);
    testing::RecordingMessages messages;
    LoadYearBooks(books, root.path().string(), "2016", false, messages);
    EXPECT_EQ(messages.infos,
              (std::vector<std::string>{
                  path + " の 1 行目、3 番目の項目: 取得年 9999 は対象年 2016 より後です\n" + path +
                  " の 2 行目、11 番目の項目: 科目コード 9999 は勘定科目にありません\n" + path +
                  " の 2 行目、12 番目の項目: 科目コード 8888 は勘定科目にありません"}));
    EXPECT_EQ(books.Assets.assets.size(), 2u);
}

// A missing notebook file leaves the existing Text in place but still clears Modified. A present
// file replaces the Text, and its trailing CR LF is not kept.
TEST(OpenYearTest, NotebookLoadsWhenPresent) {
    testing::TempDir root;
    Notebook notebook;
    notebook.Text = "kept";
    notebook.Modified = true;
    LoadNotebook(notebook, root.File("雑記帳.txt"));
    EXPECT_EQ(notebook.Text, "kept");
    EXPECT_FALSE(notebook.Modified);
    testing::WriteBytes(root.File("雑記帳.txt"), "abc\r\n");
    LoadNotebook(notebook, root.File("雑記帳.txt"));
    EXPECT_EQ(notebook.Text, "abc");
}

}  // namespace
}  // namespace morvane
