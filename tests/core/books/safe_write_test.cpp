// Replacing a data file keeps what the user set up around it, clears what a crash
// left, and never takes "cannot look" for "not there".

#include "core/books/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../support/faulty_files.h"
#include "../support/test_support.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/text_file.h"
#include "core/engine/open_year.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// The mask 07777 keeps the permission, setuid, setgid and sticky bits. The stat result is not
// checked, so a missing file reads as mode 0 from the zeroed struct.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(SafeWriteTest, AFileKeepsItsModeAndALinkKeepsPointingAtIt) {
    testing::TempDir dir;
    const std::string real = dir.File("elsewhere/Siwake.txt"), link = dir.File("Siwake.txt");
    WriteBytes(real, "old");
    chmod(real.c_str(), 0600);
    fs::create_symlink(real, link);
    // Writing through the link must replace the contents of the real file, keep its 0600 mode and
    // leave the link a link.
    WriteFileAtomic(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(ModeOf(real), 0600u);

    // The same through a whole save, backup included.
    testing::TempDir root;
    Books books = testing::MakeYearBooks(root.path().string());
    WriteBytes(real, "journal");
    fs::create_directories(fs::path(books.SwkFile).parent_path());
    fs::create_symlink(real, books.SwkFile);
    // Only the journal is flagged, and these books hold no rows, so the real file ends up empty
    // while the backup receives the old bytes with the same mode.
    books.SwkChanged = 1;
    Notebook notebook;
    SilentMessages quiet;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, quiet));
    EXPECT_TRUE(fs::is_symlink(books.SwkFile));
    EXPECT_EQ(ReadBytes(real), "");  // an empty journal
    EXPECT_EQ(ModeOf(real), 0600u);
    EXPECT_EQ(ReadBytes(books.SwkBakFile), "journal");
    EXPECT_EQ(ModeOf(books.SwkBakFile), 0600u);
}

// Print, PDF and e-Tax files: a link planted as the file or as its folder is
// refused, naming it, and what it leads to stays as it was.
TEST(SafeWriteTest, AnOutputFileIsNeverWrittenThroughALink) {
    testing::TempDir dir;
    const std::string elsewhere = dir.File("elsewhere/target.txt");
    WriteBytes(elsewhere, "theirs");
    const std::string folder = dir.File("Y2016/ExcelInp");
    struct Plant {
        const char* name;
        std::string link;  // made a link to elsewhere's file or folder
        std::string leadsTo;
    };
    const Plant plants[] = {
        {"the file", folder + "/010 青色申告決算書.xtx", elsewhere},
        {"a print file", folder + "/001 損益計算書00.txt", elsewhere},
        {"the folder", folder, FolderOf(elsewhere)},
    };
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.name);
        // Each plant starts from a missing folder so that one round's link cannot affect the next.
        fs::remove_all(folder);
        fs::create_directories(fs::path(folder).parent_path());
        // When the folder itself is the planted link, creating it first would make the symlink
        // call fail.
        if (plant.link != folder)
            fs::create_directories(folder);
        fs::create_symlink(plant.leadsTo, plant.link);
        // For the folder plant, the name is the file that exists inside the linked folder.
        const std::string name =
            plant.link == folder ? "target.txt" : fs::path(plant.link).filename().string();
        try {
            WriteOutputFile(folder, name, "ours");
            ADD_FAILURE() << "written through the link";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(plant.link), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadBytes(elsewhere), "theirs");
    }
    fs::remove_all(folder);
    // With no links present, WriteOutputFile creates the missing folder. A second write returns
    // the same path and replaces the contents.
    const std::string written = WriteOutputFile(folder, "001 損益計算書00.txt", "ours");
    EXPECT_EQ(ReadBytes(written), "ours");
    EXPECT_EQ(WriteOutputFile(folder, "001 損益計算書00.txt", "again"), written);
    EXPECT_EQ(ReadBytes(written), "again");
}

TEST(SafeWriteTest, TemporaryFilesOfDeadProcessesGoAtTheNextSaveOfThatFile) {
    testing::TempDir dir;
    const std::string target = dir.File("Siwake.txt");
    // Leftovers are named after the target plus ".tmp", a process id, "_" and six characters. This
    // one carries the test's own process id.
    const std::string ownLeftover = target + ".tmp" + std::to_string(getpid()) + "_aB12cD";
    const std::vector<std::string> stale = {target + ".tmpQ1w2E3",  // an older version's name
                                            target + ".tmp999999999_x1y2z3", ownLeftover};
    // Because process 1 is always alive, its leftover must be kept.
    const std::string running = target + ".tmp1_aaaaaa";  // process 1 always runs
    // A leftover of a different target must survive a save of Siwake.txt.
    const std::string others = dir.File("Control.txt.tmpQ1w2E3");
    for (const std::string& path : stale) WriteBytes(path, "half");
    WriteBytes(running, "in use");
    WriteBytes(others, "another file's");
    WriteFileAtomic(target, "rows");
    // Every stale name, including one without a process id, must be gone after a single save of
    // the target.
    for (const std::string& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(others));
    EXPECT_EQ(ReadBytes(target), "rows");
}

TEST(SafeWriteTest, WhatCannotBeLookedAtIsAnErrorNamingItNeverAbsent) {
    testing::TempDir root;
    const std::string journal = root.File("Y2016/Siwake.txt");
    // A folder where the journal should be must stop loading with an error naming that path, not
    // be read as an empty journal.
    fs::create_directories(journal);  // a folder where the journal should be
    WriteBytes(root.File("Y2016/Control.txt"), "Z,2,2,Y,\r\n");
    Books books;
    SilentMessages quiet;
    try {
        LoadYearBooks(books, root.path().string(), "2016", true, quiet);
        ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), journal + " はファイルではありません");
    }

    testing::FaultyFiles failingLook(testing::Fault::Error, 1);
    // When the look at the file itself fails, DataFilePresent must throw instead of answering
    // false. A plainly absent Memo.txt still gives false.
    EXPECT_THROW(DataFilePresent(root.File("Y2016/Control.txt"), failingLook), IoError);
    EXPECT_FALSE(DataFilePresent(root.File("Y2016/Memo.txt")));
    EXPECT_THROW(ReadFileBytes(journal), IoError);
}

}  // namespace
}  // namespace morvane
