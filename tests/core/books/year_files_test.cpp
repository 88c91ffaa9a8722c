// Whole fixture years: a year written by the program reads back and writes out
// byte for byte the same; the old layouts convert.

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/books/text_file.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

const std::string kFixtures = MORVANE_FIXTURES;

// Opens a copy of a fixture year the way the program does.
Books OpenCopy(const testing::TempDir& dir, const std::string& fixture, const std::string& year) {
    fs::copy(kFixtures + "/" + fixture, dir.path(), fs::copy_options::recursive);
    Books books = testing::MakeYearBooks(dir.path().string(), year);
    ReadCtrlFile(books, books.CtrlFile, CtrlRecords::All);
    RecomputeLevels(books);
    ReadSwkFile(books, books.SwkFile);
    return books;
}

TEST(YearFilesTest, CurrentLayoutRoundTripsByteForByte) {
    testing::TempDir dir;
    Books books = OpenCopy(dir, "current", "2016");
    EXPECT_EQ(books.SwkChanged, 0);
    EXPECT_EQ(books.CtrlChanged, 0);
    ASSERT_EQ(books.SwkCount, 6);
    EXPECT_EQ(books.SwkArray[3].Fusen, "x");
    EXPECT_EQ(books.SwkArray[3].Comnt, "－調整－");
    EXPECT_EQ(books.SwkArray[5].Comnt, "決算 ①");
    EXPECT_EQ(books.CtrlArray[2].Code, "111 ");
    EXPECT_EQ(books.CtrlArray[2].Memo, "家賃の入金口座～本店");
    EXPECT_EQ(books.TenantSyuArray[0].TSKikan, "04月～03月");

    EXPECT_EQ(BuildCtrlFileBytes(books), ReadBytes(kFixtures + "/current/Y2016/Control.txt"));
    EXPECT_EQ(BuildSwkFileBytes(books), ReadBytes(kFixtures + "/current/Y2016/Siwake.txt"));
}

TEST(YearFilesTest, OldLayoutsConvertWhenSaved) {
    testing::TempDir dir;
    Books books = OpenCopy(dir, "old", "2015");
    EXPECT_EQ(books.SwkChanged, 1);
    EXPECT_EQ(books.CtrlChanged, 1);
    EXPECT_EQ(books.SwkArray[0].KariKin, "80,000");
    EXPECT_EQ(books.SwkArray[0].KasiKin, "80,000");
    EXPECT_EQ(books.CtrlArray[0].Memo, "");
    EXPECT_EQ(books.CtrlArray[0].KisyuZanF, 120000.0L);

    testing::RecordingMessages messages;
    Notebook notebook;
    SaveYearFiles(books, notebook, books.MemoFile, messages);
    EXPECT_EQ(messages.infos, std::vector<std::string>{"変更ﾌｧｲﾙの保存がおわりました"});
    EXPECT_EQ(ReadBytes(books.CtrlFile), ReadBytes(kFixtures + "/old-converted/Y2015/Control.txt"));
    EXPECT_EQ(ReadBytes(books.SwkFile), ReadBytes(kFixtures + "/old-converted/Y2015/Siwake.txt"));
    EXPECT_EQ(ReadBytes(books.SwkBakFile), ReadBytes(kFixtures + "/old/Y2015/Siwake.txt"));
    EXPECT_EQ(ReadBytes(books.CtrlBakFile), ReadBytes(kFixtures + "/old/Y2015/Control.txt"));

    // Reopened, the converted year is in the current layout and unchanged.
    Books again = testing::MakeYearBooks(dir.path().string(), "2015");
    ReadCtrlFile(again, again.CtrlFile, CtrlRecords::All);
    ReadSwkFile(again, again.SwkFile);
    EXPECT_EQ(again.SwkFileVer, "2");
    EXPECT_EQ(again.SwkChanged + again.CtrlChanged, 0);
    EXPECT_EQ(again.SwkArray, books.SwkArray);
}

TEST(YearFilesTest, ABackupThatRefusesKeepsBothFilesOfTheOldLayout) {
    testing::TempDir dir;
    Books books = OpenCopy(dir, "old", "2015");
    testing::WriteBytes(books.SwkBakFile + "/keep", "a backup that cannot be deleted");
    testing::RecordingMessages messages;
    Notebook notebook;
    EXPECT_FALSE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    EXPECT_EQ(messages.infos, (std::vector<std::string>{"Siwake.BAKが削除できません",
                                                        "変更ﾌｧｲﾙの保存がおわりました"}));
    // Neither file is written: a new control file beside the old journal would be a
    // year whose totals belong to another journal.
    EXPECT_EQ(ReadBytes(books.SwkFile), ReadBytes(kFixtures + "/old/Y2015/Siwake.txt"));
    EXPECT_EQ(ReadBytes(books.CtrlFile), ReadBytes(kFixtures + "/old/Y2015/Control.txt"));
    EXPECT_FALSE(std::filesystem::exists(books.CtrlBakFile));
}

TEST(YearFilesTest, MissingControlFileReadsTheJournalInTheOldLayout) {
    testing::TempDir dir;
    fs::copy(kFixtures + "/old", dir.path(), fs::copy_options::recursive);
    fs::remove(dir.path() / "Y2015" / "Control.txt");
    Books books = testing::MakeYearBooks(dir.path().string(), "2015");
    ResetYearState(books);
    books.TargetYear = "2015";
    ReadSwkFile(books, books.SwkFile);
    EXPECT_EQ(books.SwkArray[2].KariKin, "50,000");
    EXPECT_EQ(books.SwkArray[2].KasiKin, "50,000");
}

}  // namespace
}  // namespace morvane
