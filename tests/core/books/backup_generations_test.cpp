// Dated generations of the year's files written by the save: what they keep,
// how many are kept, and what a failed generation leaves.

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/faulty_files.h"
#include "../support/test_support.h"
#include "core/books/backup_generations.h"
#include "core/books/errors.h"
#include "core/books/notebook_file.h"
#include "core/books/save_year.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class BackupGenerationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        books = testing::MakeYearBooks(dir.path().string());
        fs::create_directories(FolderOf(books.CtrlFile));
        WriteBytes(books.CtrlFile, "control 1\r\n");
        WriteBytes(books.SwkFile, "journal 1\r\n");
    }
    std::string Year() const { return FolderOf(books.CtrlFile); }
    std::string Kept(const std::string& stamp, const char* name) const {
        return ReadBytes((fs::path(GenerationsFolder(Year())) / stamp / name).string());
    }
    static std::string Stamp(int n) { return "20260101-0000" + std::to_string(10 + n); }

    testing::TempDir dir;
    Books books;
};

TEST_F(BackupGenerationsTest, ASaveKeepsTheFilesItReplaces) {
    books.SwkChanged = books.CtrlChanged = 1;
    Notebook notebook;
    SilentMessages quiet;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, quiet));
    const auto kept = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Kept(kept[0], "Control.txt"), "control 1\r\n");
    EXPECT_EQ(Kept(kept[0], "Siwake.txt"), "journal 1\r\n");
    EXPECT_NE(ReadBytes(books.SwkFile), "journal 1\r\n");
    // A second save in the same second gets its own folder after the first.
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, quiet));
    const auto two = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(Kept(two[1], "Siwake.txt"), ReadBytes(books.SwkFile));
}

TEST_F(BackupGenerationsTest, TheTwentyFirstRemovesTheOldest) {
    for (int i = 1; i <= 20; ++i) {
        WriteBytes(books.SwkFile, "journal " + std::to_string(i));
        ASSERT_EQ(WriteGeneration(Year(), YearDataFiles(books), Stamp(i), SystemFiles()), Stamp(i));
    }
    EXPECT_EQ(ListGenerations(Year(), SystemFiles()).size(), 20u);
    WriteGeneration(Year(), YearDataFiles(books), Stamp(21), SystemFiles());
    const auto kept = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front(), Stamp(2));
    EXPECT_EQ(kept.back(), Stamp(21));
    EXPECT_FALSE(fs::exists(fs::path(GenerationsFolder(Year())) / Stamp(1)));
    EXPECT_EQ(Kept(Stamp(2), "Siwake.txt"), "journal 2");
}

TEST_F(BackupGenerationsTest, NothingToKeepInANewYear) {
    fs::remove(books.CtrlFile);
    fs::remove(books.SwkFile);
    EXPECT_EQ(WriteGeneration(Year(), YearDataFiles(books), Stamp(1), SystemFiles()), "");
    EXPECT_TRUE(ListGenerations(Year(), SystemFiles()).empty());
}

// A failure at any operation of the generation, the removal of the oldest
// included, is thrown and leaves the data files as they were; an older
// generation is gone only when the new one is complete.
TEST_F(BackupGenerationsTest, AFailedGenerationChangesNothingElse) {
    for (int i = 1; i <= 20; ++i)
        WriteGeneration(Year(), YearDataFiles(books), Stamp(i), SystemFiles());
    int operations = 0;
    {
        testing::TempDir copy;
        fs::copy(dir.path(), copy.path(), fs::copy_options::recursive);
        const std::string year = (copy.path() / fs::path(Year()).filename()).string();
        Books b = testing::MakeYearBooks(copy.path().string());
        testing::FaultyFiles counting(testing::Fault::None, 0);
        WriteGeneration(year, YearDataFiles(b), Stamp(30), counting);
        operations = counting.Operations();
    }
    ASSERT_GT(operations, 30);
    const auto before = ListGenerations(Year(), SystemFiles());
    int completed = 0;
    for (int at = 1; at <= operations; ++at) {
        SCOPED_TRACE("error at operation " + std::to_string(at));
        testing::FaultyFiles failing(testing::Fault::Error, at);
        bool threw = false;
        try {
            WriteGeneration(Year(), YearDataFiles(books), Stamp(30), failing);
        } catch (const IoError&) {
            threw = true;
        }
        // Only the last operation may be one this run did not need to make.
        EXPECT_TRUE(threw || at == operations);
        EXPECT_EQ(ReadBytes(books.CtrlFile), "control 1\r\n");
        EXPECT_EQ(ReadBytes(books.SwkFile), "journal 1\r\n");
        auto now = ListGenerations(Year(), SystemFiles());
        if (!now.empty() && now.back() == Stamp(30)) {
            ++completed;
            EXPECT_EQ(Kept(Stamp(30), "Siwake.txt"), "journal 1\r\n");
            fs::remove_all(fs::path(GenerationsFolder(Year())) / Stamp(30));
            if (!fs::exists(fs::path(GenerationsFolder(Year())) / Stamp(1)))
                WriteGeneration(Year(), YearDataFiles(books), Stamp(1), SystemFiles());
            now = ListGenerations(Year(), SystemFiles());
        }
        EXPECT_EQ(now, before);
    }
    EXPECT_GT(completed, 0);  // failures in the removal of the oldest were met
    EXPECT_LT(completed, operations / 2);
}

}  // namespace
}  // namespace morvane
