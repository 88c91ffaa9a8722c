// Dated generations of the year's files written by the save: what they keep,
// how many are kept, and what a failed generation leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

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

// The fixture gives each test a temporary year folder holding one-line Control and journal files.
// Generations are read back through Kept.
class BackupGenerationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        books = testing::MakeYearBooks(dir.path().string());
        fs::create_directories(FolderOf(books.CtrlFile));
        WriteBytes(books.CtrlFile, "control 1\r\n");
        WriteBytes(books.SwkFile, "journal 1\r\n");
    }
    std::string Year() const { return FolderOf(books.CtrlFile); }
    // Reads a kept file from the generation folder named by stamp under the year's backup folder.
    std::string Kept(const std::string& stamp, const char* name) const {
        return ReadBytes((fs::path(GenerationsFolder(Year())) / stamp / name).string());
    }
    // For example, Stamp(1) is "20260101-000011" and Stamp(21) is "20260101-000031". The added 10
    // keeps the suffix two digits wide, so stamps sort by name in the order of n.
    static std::string Stamp(int n) { return "20260101-0000" + std::to_string(10 + n); }

    testing::TempDir dir;
    Books books;
};

TEST_F(BackupGenerationsTest, ASaveKeepsTheFilesItReplaces) {
    // Both flags are set so the save rewrites both files and first keeps the old ones.
    books.SwkChanged = books.CtrlChanged = 1;
    Notebook notebook;
    SilentMessages quiet;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, quiet));
    const auto kept = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Kept(kept[0], "Control.txt"), "control 1\r\n");
    EXPECT_EQ(Kept(kept[0], "Siwake.txt"), "journal 1\r\n");
    // The journal was rewritten, so only the generation still holds "journal 1".
    EXPECT_NE(ReadBytes(books.SwkFile), "journal 1\r\n");
    // A second save in the same second gets its own folder after the first.
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, quiet));
    const auto two = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(two.size(), 2u);
    // The books did not change between saves, so the second generation keeps the same bytes the
    // second save wrote again.
    EXPECT_EQ(Kept(two[1], "Siwake.txt"), ReadBytes(books.SwkFile));
}

TEST_F(BackupGenerationsTest, TheTwentyFirstRemovesTheOldest) {
    // WriteGeneration returns the stamp it used. Twenty writes fill the limit without any removal.
    for (int i = 1; i <= 20; ++i) {
        WriteBytes(books.SwkFile, "journal " + std::to_string(i));
        ASSERT_EQ(WriteGeneration(Year(), YearDataFiles(books), Stamp(i), SystemFiles()), Stamp(i));
    }
    EXPECT_EQ(ListGenerations(Year(), SystemFiles()).size(), 20u);
    WriteGeneration(Year(), YearDataFiles(books), Stamp(21), SystemFiles());
    const auto kept = ListGenerations(Year(), SystemFiles());
    ASSERT_EQ(kept.size(), 20u);
    // The 21st generation pushes out Stamp(1). Stamp(2) through Stamp(21) remain, and Stamp(2)'s
    // content is untouched.
    EXPECT_EQ(kept.front(), Stamp(2));
    EXPECT_EQ(kept.back(), Stamp(21));
    EXPECT_FALSE(fs::exists(fs::path(GenerationsFolder(Year())) / Stamp(1)));
    EXPECT_EQ(Kept(Stamp(2), "Siwake.txt"), "journal 2");
}

TEST_F(BackupGenerationsTest, NothingToKeepInANewYear) {
    fs::remove(books.CtrlFile);
    fs::remove(books.SwkFile);
    // With no data files present, no folder is made and the returned stamp is empty.
    EXPECT_EQ(WriteGeneration(Year(), YearDataFiles(books), Stamp(1), SystemFiles()), "");
    EXPECT_TRUE(ListGenerations(Year(), SystemFiles()).empty());
}

// A failure at any operation of the generation, the removal of the oldest
// included, is thrown and leaves the data files as they were; an older
// generation is gone only when the new one is complete.
TEST_F(BackupGenerationsTest, AFailedGenerationChangesNothingElse) {
    // Twenty generations are in place, so the next write also has to remove the oldest, and that
    // removal is counted among the operations.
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
    auto before = ListGenerations(Year(), SystemFiles());
    std::sort(before.begin(), before.end());
    int completed = 0;
    // The fault moves through every operation in turn, each run starting from the same twenty
    // generations.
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
        // The new generation can exist after a throw only when the fault hit the removal of the
        // oldest. In that case the folder is put back: the new one is deleted, and any missing old
        // stamp is written again so the names match before.
        if (std::find(now.begin(), now.end(), Stamp(30)) != now.end()) {
            ++completed;
            EXPECT_EQ(Kept(Stamp(30), "Siwake.txt"), "journal 1\r\n");
            fs::remove_all(fs::path(GenerationsFolder(Year())) / Stamp(30));
            for (const std::string& stamp : before) {
                if (std::find(now.begin(), now.end(), stamp) != now.end())
                    continue;
                fs::remove_all(fs::path(GenerationsFolder(Year())) / stamp);
                // Twenty minus the one removed leaves nineteen, so rewriting the lost stamp does
                // not set off another removal.
                WriteGeneration(Year(), YearDataFiles(books), stamp, SystemFiles());
            }
            now = ListGenerations(Year(), SystemFiles());
        }
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, before);
    }
    EXPECT_GT(completed, 0);  // failures in the removal of the oldest were met
    // Completing must stay rare, which ties completion to the late removal step rather than to
    // most operations.
    EXPECT_LT(completed, operations / 2);
}

// The history only ever grows by a new file renamed over it: a generation keeps
// it under a second name, which the next save's rename leaves as it was; where
// the file system gives no second name it is copied.
TEST_F(BackupGenerationsTest, TheHistoryIsKeptUnderASecondNameOrCopied) {
    WriteBytes(books.LogFile, "history 1\r\n");
    // Link is made to fail, which forces the copy path.
    struct NoLinks : testing::FaultyFiles {
        NoLinks() : FaultyFiles(testing::Fault::None, 0) {}
        bool Link(const std::string&, const std::string&) override { return false; }
    } noLinks;
    struct Case {
        const char* name;
        FileSystem& files;
        std::uintmax_t links;  // of the kept history
    } cases[] = {{"linked", SystemFiles(), 2}, {"copied", noLinks, 1}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string stamp =
            WriteGeneration(Year(), YearDataFiles(books), Stamp(i), cases[i].files);
        const fs::path kept = fs::path(GenerationsFolder(Year())) / stamp / "仕訳履歴.txt";
        // A kept history that shares the file has two links: the log and the kept name. A copy has
        // one.
        EXPECT_EQ(fs::hard_link_count(kept), cases[i].links);
        EXPECT_EQ(ReadBytes(kept.string()), "history 1\r\n");
        EXPECT_EQ(Kept(stamp, "Control.txt"), "control 1\r\n");
        fs::remove_all(kept.parent_path());
    }
    const std::string stamp =
        WriteGeneration(Year(), YearDataFiles(books), Stamp(3), SystemFiles());
    WriteBytes(books.LogFile + ".new", "history 2\r\n");
    // The rename replaces the directory entry for the log. The file the generation points to keeps
    // "history 1".
    fs::rename(books.LogFile + ".new", books.LogFile);
    EXPECT_EQ(Kept(stamp, "仕訳履歴.txt"), "history 1\r\n");
}

// A history reached through a link is kept as the file it leads to.
TEST_F(BackupGenerationsTest, AHistoryThatIsALinkIsKeptAsAFile) {
    const std::string real = (dir.path() / "elsewhere.txt").string();
    WriteBytes(real, "history 1\r\n");
    // The log is a symbolic link to a file outside the year folder.
    fs::create_symlink(real, books.LogFile);
    const std::string stamp =
        WriteGeneration(Year(), YearDataFiles(books), Stamp(1), SystemFiles());
    const fs::path kept = fs::path(GenerationsFolder(Year())) / stamp / "仕訳履歴.txt";
    // symlink_status does not follow links, so this checks that the kept entry is itself a regular
    // file and not a copied link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
    EXPECT_EQ(ReadBytes(kept.string()), "history 1\r\n");
    // elsewhere.txt in the temporary root is not mistaken for a generation.
    EXPECT_EQ(ListGenerations(Year(), SystemFiles()), std::vector<std::string>{stamp});
}

// What a user or another program put in or behind backup/ is never removed, and
// the saves go on: only the folders a save made are cleaned.
TEST_F(BackupGenerationsTest, CleaningRemovesOnlyTheGenerationsItMade) {
    struct Case {
        const char* name;
        // Puts something in place; returns the files that must keep their bytes.
        std::vector<std::string> (*plant)(const fs::path& backup, const fs::path& outside);
    };
    // Each case plants something the generation code did not make, then forces a removal by
    // writing one more generation than kKeptGenerations.
    const Case cases[] = {
        {"a link to an outside folder",
         [](const fs::path& backup, const fs::path& outside) {
             WriteBytes((outside / "photo.jpg").string(), "photo");
             // The link inside backup/ points to a folder outside it, and deleting through the
             // link would lose the photo.
             fs::create_directory_symlink(outside, backup / "photos");
             return std::vector<std::string>{(outside / "photo.jpg").string()};
         }},
        {"backup/ linked to a folder elsewhere",
         [](const fs::path& backup, const fs::path& outside) {
             fs::create_directories(outside / "20200101-000000");
             WriteBytes((outside / "20200101-000000" / "Siwake.txt").string(), "elsewhere");
             WriteBytes((outside / "notes.txt").string(), "notes");
             fs::remove_all(backup);
             // The whole backup folder is replaced by a link to an outside folder, which holds a
             // folder named like a stamp.
             fs::create_directory_symlink(outside, backup);
             return std::vector<std::string>{(outside / "20200101-000000/Siwake.txt").string(),
                                             (outside / "notes.txt").string()};
         }},
        {"a folder of the user",
         [](const fs::path& backup, const fs::path&) {
             WriteBytes((backup / "mine" / "letter.txt").string(), "letter");
             // Folders named like a stamp but without the generation mark belong to the user.
             WriteBytes((backup / "20200101-000001" / "letter.txt").string(), "letter");
             return std::vector<std::string>{(backup / "mine/letter.txt").string(),
                                             (backup / "20200101-000001/letter.txt").string()};
         }},
        {"a linked generation that becomes the oldest",
         [](const fs::path& backup, const fs::path& outside) {
             // This linked folder carries a mark and sorts first by name, yet it sits outside the
             // year's folder.
             WriteBytes((outside / kGenerationMark).string(), "Siwake.txt\r\n");
             WriteBytes((outside / "Siwake.txt").string(), "kept elsewhere");
             fs::create_directory_symlink(outside, backup / "20000101-000000");
             return std::vector<std::string>{(outside / "Siwake.txt").string(),
                                             (outside / kGenerationMark).string()};
         }},
        {"a plain file", [](const fs::path& backup, const fs::path&) {
             WriteBytes((backup / "readme.txt").string(), "readme");
             return std::vector<std::string>{(backup / "readme.txt").string()};
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir root, outside;
        const Books b = testing::MakeYearBooks(root.path().string());
        const std::string year = FolderOf(b.CtrlFile);
        fs::create_directories(GenerationsFolder(year));
        WriteBytes(b.SwkFile, "journal\r\n");
        std::map<std::string, std::string> planted;
        for (const std::string& file : c.plant(GenerationsFolder(year), outside.path()))
            planted[file] = ReadBytes(file);
        for (int i = 1; i <= kKeptGenerations + 1; ++i)
            ASSERT_EQ(WriteGeneration(year, YearDataFiles(b), Stamp(i), SystemFiles()), Stamp(i));
        // Every planted file keeps its bytes after the extra generation forces cleaning.
        for (const auto& [file, bytes] : planted) EXPECT_EQ(ReadBytes(file), bytes) << file;
    }
}

// A clock or time zone set back stamps new generations earlier than old ones:
// generations go in the order they were made, and never the one just made.
TEST_F(BackupGenerationsTest, TheOldestByTimeMadeGoesNeverTheNewOne) {
    struct Case {
        const char* name;
        bool madeLongAgo;  // a generation made in 1970 while the clock read 2099
        const char* gone;
    };
    // In the first case, generations 20990102-000011 to 000030 are written, and the new Stamp(1)
    // 20260101-000011 sorts before all of them. The oldest made, 20990102-000011, goes instead. In
    // the second case, a mark records 20990101-000000 as made long before the others, so it goes
    // even though other folders would sort before or near it.
    const Case cases[] = {{"the clock set back", false, "20990102-000011"},
                          {"made long ago, stamped later", true, "20990101-000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir root;
        const Books b = testing::MakeYearBooks(root.path().string());
        const std::string year = FolderOf(b.CtrlFile);
        const fs::path backup = GenerationsFolder(year);
        WriteBytes(b.SwkFile, "journal\r\n");
        if (c.madeLongAgo) {
            WriteBytes((backup / c.gone / "Siwake.txt").string(), "journal 0");
            WriteBytes((backup / c.gone / kGenerationMark).string(),
                       "Siwake.txt\r\nmade 86400\r\n");
        }
        // With the planted generation, 2 to 20 adds nineteen more, so the twenty-first write is
        // the one that removes.
        for (int i = c.madeLongAgo ? 2 : 1; i <= kKeptGenerations; ++i)
            WriteGeneration(year, YearDataFiles(b), "20990102-0000" + std::to_string(10 + i),
                            SystemFiles());
        const std::string made = WriteGeneration(year, YearDataFiles(b), Stamp(1), SystemFiles());
        const auto kept = ListGenerations(year, SystemFiles());
        EXPECT_EQ(kept.size(), 20u);
        EXPECT_NE(std::find(kept.begin(), kept.end(), made), kept.end());
        EXPECT_FALSE(fs::exists(backup / c.gone));
    }
}

TEST_F(BackupGenerationsTest, CopiesOfPrivateBooksStayPrivate) {
    const auto rw = fs::perms::owner_read | fs::perms::owner_write;
    // The year folder and both data files are readable only by their owner.
    fs::permissions(Year(), fs::perms::owner_all);
    fs::permissions(books.SwkFile, rw);
    fs::permissions(books.CtrlFile, rw);
    const std::string made = WriteGeneration(Year(), YearDataFiles(books), Stamp(1), SystemFiles());
    const fs::path backup = GenerationsFolder(Year());
    // Neither the backup folder nor the new generation folder gives group or others any access.
    for (const fs::path& folder : {backup, backup / made})
        EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none)
            << folder;
    // Copied files and the mark file get exactly owner read and write, matching the sources.
    for (const char* name : {"Siwake.txt", "Control.txt", kGenerationMark})
        EXPECT_EQ(fs::status(backup / made / name).permissions(), rw) << name;
}

}  // namespace
}  // namespace morvane
