/*
 * Checks that SaveYearFiles writes only the files whose change flags are set, turns the previous
 * file into the backup, and reports a finished save with kDone. A backup that cannot be deleted is
 * reported as a message and leaves the journal unchanged. A backup copy that cannot be made is
 * thrown as an IoError. A write that fails part-way leaves the data, the backup and the folder as
 * they were. The fixture gives every test one journal row and one account in a temporary data
 * root. The last two tests cover ForceFileDir and the paths and year values set by SetYearPaths.
 */
#include "core/books/save_year.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "../support/test_support.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Tests compare the whole list of info messages, so this text must match exactly.
const std::string kDone = "変更ﾌｧｲﾙの保存がおわりました";

// Files may grow to at most `bytes` while it lives, so a longer write fails half-way.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // process, which is what the signal does by default. Only the size limit is put back when the
    // object is destroyed; the signal setting stays ignored.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};

// Only regular files are counted, so a folder inside `dir` adds nothing.
std::size_t FilesIn(const fs::path& dir) {
    std::size_t n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

class SaveYearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        books.TargetYear = "2016";
        testing::SetJournal(books,
                            {testing::Row("04/05", "110", "80,000", "700", "80,000", "家賃")});
        books.CtrlArray = {testing::Account("100", "現　金")};
        books.CtrlCount = 1;
    }
    std::size_t FilesInYear() const { return FilesIn(fs::path(books.SwkFile).parent_path()); }
    testing::TempDir dir;
    // The initialiser uses `dir`, so `dir` must stay declared before `books`.
    Books books = testing::MakeYearBooks(dir.path().string());
    Notebook notebook;
    testing::RecordingMessages messages;
};

// There are no backups because nothing existed before this save. The memo is not written because
// the notebook is unmodified.
TEST_F(SaveYearTest, FirstSaveCreatesFilesWithoutBackups) {
    books.SwkChanged = 1;
    books.CtrlChanged = 1;
    SaveYearFiles(books, notebook, books.MemoFile, messages);
    EXPECT_EQ(messages.infos, std::vector<std::string>{kDone});
    EXPECT_TRUE(DataFilePresent(books.SwkFile));
    EXPECT_TRUE(DataFilePresent(books.CtrlFile));
    EXPECT_FALSE(DataFilePresent(books.SwkBakFile));
    EXPECT_FALSE(DataFilePresent(books.CtrlBakFile));
    EXPECT_FALSE(DataFilePresent(books.MemoFile));
    EXPECT_TRUE(DataFilePresent(books.LogFile));  // the journal's history starts, its end marked
    EXPECT_EQ(FilesInYear(), 4u);
}

// The old backup "older" is discarded and the previous journal "first" becomes the backup.
// CtrlChanged is still 0, so no control file appears.
TEST_F(SaveYearTest, SecondSaveReplacesTheBackup) {
    WriteBytes(books.SwkFile, "first");
    WriteBytes(books.SwkBakFile, "older");
    books.SwkChanged = 1;
    SaveYearFiles(books, notebook, books.MemoFile, messages);
    EXPECT_EQ(ReadBytes(books.SwkBakFile), "first");
    EXPECT_NE(ReadBytes(books.SwkFile), "first");
    EXPECT_FALSE(DataFilePresent(books.CtrlFile));  // not changed, not written
}

// A tenant change is saved in the control file, so that flag alone makes the control file be
// written while the journal stays unwritten.
TEST_F(SaveYearTest, TenantChangeAloneWritesTheControlFile) {
    books.TenantChanged = 1;
    SaveYearFiles(books, notebook, books.MemoFile, messages);
    EXPECT_TRUE(DataFilePresent(books.CtrlFile));
    EXPECT_FALSE(DataFilePresent(books.SwkFile));
}

// Two kinds of backup failure, with different reporting. A folder in place of Siwake.BAK makes
// SaveYearFiles return false and report the message, and the save still ends with kDone. A backup
// copy that cannot be made throws instead. In both cases the journal keeps "previous", and the
// year folder holds only that one regular file; the folder standing in for the backup is not
// counted.
TEST_F(SaveYearTest, BackupProblemsAreReportedAndKeepTheFile) {
    struct Case {
        const char* name;
        bool bakIsFolder;  // a backup that cannot be deleted
        const char* message;
    } cases[] = {
        {"backup cannot be deleted", true, "Siwake.BAKが削除できません"},
        {"backup copy cannot be made", false, "Siwake.txtをBAKに変更できません\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir root;
        Books b = testing::MakeYearBooks(root.path().string());
        b.TargetYear = "2016";
        b.SwkArray = books.SwkArray;
        b.SwkCount = books.SwkCount;
        WriteBytes(b.SwkFile, "previous");
        if (c.bakIsFolder) {
            WriteBytes(b.SwkBakFile + "/keep", "x");
        } else {
            // The backup path is moved into a folder that does not exist, so making the backup
            // copy fails.
            b.SwkBakFile = (root.path() / "no-such-folder" / "Siwake.BAK").string();
        }
        b.SwkChanged = 1;
        testing::RecordingMessages m;
        if (c.bakIsFolder) {
            EXPECT_FALSE(SaveYearFiles(b, notebook, b.MemoFile, m));
            EXPECT_EQ(m.infos, (std::vector<std::string>{c.message, kDone}));
        } else {
            // The system's reason follows the message.
            try {
                SaveYearFiles(b, notebook, b.MemoFile, m);
                ADD_FAILURE() << "not told";
            } catch (const IoError& e) {
                // rfind with position 0 returns 0 only when the text starts with the message, so
                // this is a prefix check.
                EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
                EXPECT_NE(std::string(e.what()).find("No such file or directory"),
                          std::string::npos);
            }
        }
        EXPECT_EQ(ReadBytes(b.SwkFile), "previous");
        EXPECT_EQ(FilesIn(fs::path(b.SwkFile).parent_path()), 1u) << "temporary file left behind";
    }
}

// Two hundred rows give more than 1000 bytes, so the write stops part-way and throws IoError.
// Afterwards the journal and the backup keep their bytes, only those two files remain (no
// temporary file), and no kDone is reported.
TEST_F(SaveYearTest, FailedWriteLeavesDataAndBackupAsTheyWere) {
    WriteBytes(books.SwkFile, "good journal");
    WriteBytes(books.SwkBakFile, "good backup");
    testing::SetJournal(books,
                        std::vector<TSwkArray>(200, testing::Row("04/05", "110", "1", "700", "1")));
    books.SwkChanged = 1;
    {
        FileSizeLimit limit(1000);
        EXPECT_THROW(SaveYearFiles(books, notebook, books.MemoFile, messages), IoError);
    }
    EXPECT_EQ(ReadBytes(books.SwkFile), "good journal");
    EXPECT_EQ(ReadBytes(books.SwkBakFile), "good backup");
    EXPECT_EQ(FilesInYear(), 2u);
    EXPECT_TRUE(messages.infos.empty());
}

// Each newline in the text is written as CR LF and the text ends with CR LF. The memo goes to the
// data root, not to the year folder.
TEST_F(SaveYearTest, ModifiedNotebookIsWrittenToTheDataRoot) {
    notebook.Text = "メモ\n二行目";
    notebook.Modified = true;
    SaveYearFiles(books, notebook, books.MemoFile, messages);
    EXPECT_EQ(ReadBytes(books.MemoFile), "\x83\x81\x83\x82\r\n\x93\xF1\x8D\x73\x96\xDA\r\n");
    EXPECT_EQ(fs::path(books.MemoFile).parent_path(), dir.path());
}

// The final part Siwake.txt is not created while its folders are, but ZEMTARw is created as a
// folder. The dot in the middle folder name "a.b" does not stop that folder from being created.
TEST(ForceFileDirTest, CreatesFolderOfAFileOrTheFolderItself) {
    testing::TempDir dir;
    ForceFileDir((dir.path() / "a.b" / "Y2016" / "Siwake.txt").string());
    EXPECT_TRUE(fs::is_directory(dir.path() / "a.b" / "Y2016"));
    EXPECT_FALSE(fs::exists(dir.path() / "a.b" / "Y2016" / "Siwake.txt"));
    ForceFileDir((dir.path() / "x.y" / "ZEMTARw").string());
    EXPECT_TRUE(fs::is_directory(dir.path() / "x.y" / "ZEMTARw"));
}

// February's last day follows the Gregorian rule: 2016 and 2000 are leap years, 2015 is not, and
// 2100 is not because it divides by 100 but not 400. The Heisei year is 28 for 2016, and 2026 is
// titled as Reiwa 8. The journal and control files go under Y<year>, while the memo stays in the
// data root.
TEST(SetYearPathsTest, YearValuesAndPaths) {
    Books b;
    SetYearPaths(b, "/data", "2016");
    EXPECT_EQ(b.HeiseiYear, "28");
    EXPECT_EQ(b.FebLastDay, "29");
    EXPECT_EQ(b.YearTitle, "2016年(平成28年)");
    EXPECT_EQ(b.SwkFile, "/data/Y2016/Siwake.txt");
    EXPECT_EQ(b.CtrlBakFile, "/data/Y2016/Control.BAK");
    EXPECT_EQ(b.MemoFile, "/data/雑記帳.txt");
    SetYearPaths(b, "/data", "2015");
    EXPECT_EQ(b.FebLastDay, "28");
    SetYearPaths(b, "/data", "2000");
    EXPECT_EQ(b.FebLastDay, "29");
    SetYearPaths(b, "/data", "2100");
    EXPECT_EQ(b.FebLastDay, "28");
    SetYearPaths(b, "/data", "2026");
    EXPECT_EQ(b.YearTitle, "2026年(令和8年)");
}

}  // namespace
}  // namespace morvane
