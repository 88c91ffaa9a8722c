// The journal's history on disk: saved with the journal, its chain unbroken, a
// journal changed outside the program told at the opening and recorded at the
// next save, and the history whole after a failed save and after a restore.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../support/faulty_files.h"
#include "../support/test_support.h"
#include "core/books/backup_generations.h"
#include "core/books/errors.h"
#include "core/books/restore_generation.h"
#include "core/books/save_year.h"
#include "core/books/stored_log.h"
#include "core/books/swk_file.h"
#include "core/books/year_log.h"
#include "core/engine/journal_edits.h"
#include "core/engine/open_year.h"
#include "core/reports/history_rows.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

class JournalHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", dir.path(),
                 fs::copy_options::recursive);
        Open();
    }
    void Open() {
        books = Books{};
        opening = {};
        LoadYearBooks(books, dir.path().string(), "2016", false, opening);
    }
    void Save(FileSystem& files = SystemFiles()) {
        Notebook notebook;
        SaveYearFiles(books, notebook, books.MemoFile, quiet, files);
    }
    // A row appended through the journal's one place of change.
    void Append(const std::string& comnt) {
        SwkInput in;
        in.MonDay = "06/01";
        in.Comnt = comnt;
        AppendJournalRow(books, quiet, in);
    }
    std::vector<LogEntry> Entries() const {
        return StoredLog(books, SystemFiles()).Entries(books.FebLastDay);
    }
    std::string EarlierPart() const { return LogPartFiles(books).front(); }
    bool Warned() const {
        for (const std::string& text : opening.infos)
            if (text.find("仕訳履歴") != std::string::npos)
                return true;
        return false;
    }
    // Saved, opened again: the journal is the one the history ends with.
    void ExpectWhole() {
        Open();
        EXPECT_FALSE(Warned());
        EXPECT_FALSE(books.Log.outside);
        EXPECT_EQ(LogChainBreaks(books), std::vector<std::string>{});
        EXPECT_EQ(Entries().back().journalHash, JournalHash(books.SwkArray, books.SwkCount));
    }

    testing::TempDir dir;
    Books books;
    testing::RecordingMessages opening;
    SilentMessages quiet;
};

TEST_F(JournalHistoryTest, StartsAtTheFirstSaveAndGoesOutWithTheJournal) {
    EXPECT_FALSE(fs::exists(books.LogFile));
    const int rows = books.SwkCount;
    Append("追加の行");
    Save();
    const std::vector<LogEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, LogKind::Start);
    EXPECT_EQ(entries[0].rows.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(entries[1].kind, LogKind::New);
    EXPECT_EQ(entries[1].rows.at(0).row.Comnt, "追加の行");
    EXPECT_EQ(entries[1].number, 2);
    ExpectWhole();
    // The history is kept by the next save's generation, as the journal is.
    Append("二つ目");
    Save();
    const auto stamps = ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    ASSERT_FALSE(stamps.empty());
    EXPECT_TRUE(fs::exists(fs::path(GenerationsFolder(FolderOf(books.CtrlFile))) / stamps.back() /
                           std::string(kJournalLogFileName)));
    ExpectWhole();
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(JournalHistoryTest, AJournalChangedOutsideIsToldAndRecordedAtTheNextSave) {
    Append("保存する行");
    Save();
    struct Edit {
        const char* name;
        std::function<void(Books&)> change;
        bool outside;
        int removed, added;
    };
    const Edit edits[] = {
        {"untouched", [](Books&) {}, false, 0, 0},
        {"a sticky mark", [](Books& b) { b.SwkArray[0].Fusen = "v"; }, false, 0, 0},
        {"an amount", [](Books& b) { b.SwkArray[0].KariKin = b.SwkArray[0].KasiKin = "7"; }, true,
         1, 1},
        {"a row removed",
         [](Books& b) {
             b.SwkArray.erase(b.SwkArray.begin() + 2);
             b.SwkCount -= 1;
         },
         true, 1, 0},
        {"a row added",
         [](Books& b) {
             b.SwkArray.push_back(b.SwkArray[0]);
             b.SwkCount += 1;
         },
         true, 0, 1},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Open();
        edit.change(books);
        WriteSwkFile(books);  // as another program would, past the history
        Open();
        EXPECT_EQ(Warned(), edit.outside);
        EXPECT_EQ(books.Log.outside, edit.outside);
        if (!edit.outside)
            continue;
        const LogEntry& outside = books.Log.pending.back();
        EXPECT_EQ(outside.kind, LogKind::Outside);
        int removed = 0, added = 0;
        for (const LogRow& r : outside.rows) (r.op == LogOp::Removed ? removed : added) += 1;
        EXPECT_EQ(removed, edit.removed);
        EXPECT_EQ(added, edit.added);
        books.CtrlChanged = 1;  // what a rebuild saves
        Save();
        EXPECT_EQ(Entries().back().kind, LogKind::Outside);
        ExpectWhole();
    }
}

TEST_F(JournalHistoryTest, AFailedSaveKeepsItsEntriesPendingAndWritesThemOnce) {
    const std::string before = ReadBytes(books.SwkFile);
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        fs::remove_all(dir.path());
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", dir.path(),
                 fs::copy_options::recursive);
        Open();
        Append("失敗を越える行");
        testing::FaultyFiles failing(testing::Fault::Error, at);
        bool failed = false;
        try {
            Save(failing);
        } catch (const IoError&) {
            failed = true;
        }
        if (at > failing.Operations())
            break;  // every operation of the save has failed once
        // A save that failed before it counted leaves every file as it was and
        // its entries pending; one that counted has none pending.
        if (failed && !books.Log.pending.empty()) {
            EXPECT_EQ(ReadBytes(books.SwkFile), before);
            EXPECT_FALSE(fs::exists(books.LogFile));
            EXPECT_FALSE(fs::exists(PendingSavePath(books)));
            EXPECT_EQ(books.Log.pending.size(), 2u);
        }
        Save();
        int added = 0;
        for (const LogEntry& e : Entries()) added += e.kind == LogKind::New;
        EXPECT_EQ(added, 1);
        ExpectWhole();
    }
}

TEST_F(JournalHistoryTest, ARestoreIsAnEntryOfTheRestoredHistory) {
    Append("一回目");
    Save();  // generation 1: the fixture without a history
    Append("二回目");
    Save();  // generation 2: the first save's files with their history
    const auto stamps = ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    ASSERT_EQ(stamps.size(), 2u);

    RestoreGeneration(books, stamps[1]);
    ExpectWhole();
    std::vector<LogEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);  // start, 一回目, the restore
    EXPECT_EQ(entries[1].rows.at(0).row.Comnt, "一回目");
    EXPECT_EQ(entries.back().kind, LogKind::Restore);
    EXPECT_NE(entries.back().note.find(GenerationShown(stamps[1])), std::string::npos);

    RestoreGeneration(books, stamps[0]);
    ExpectWhole();
    entries = Entries();
    ASSERT_EQ(entries.size(), 2u);  // a history started from the generation's journal
    EXPECT_EQ(entries[0].kind, LogKind::Start);
    EXPECT_EQ(entries[1].kind, LogKind::Restore);
}

// A history past the size a save rewrites moves to its earlier part in one save;
// later saves leave that part as it is, the two read as one chained history, and
// a generation from before the move restores both parts.
TEST_F(JournalHistoryTest, ALongHistoryMovesToItsEarlierPartAndSavesRewriteOnlyTheLatest) {
    Append("最初");
    Save();
    Append("次");
    Save();  // its generation: the first save's files
    const auto firstSave = ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    // Corrections of the first row until the history has passed the limit.
    int corrected = 0;
    while (!fs::exists(EarlierPart())) {
        ASSERT_LT(corrected, 20000);
        for (int k = 0; k < 400; ++k) {
            SwkInput in;
            in.MonDay = "06/01";
            in.Comnt = "訂正 " + std::to_string(++corrected);
            CorrectJournalRow(books, quiet, in, 0);
        }
        Save();
    }
    const std::string moved = ReadBytes(EarlierPart());
    EXPECT_LE(moved.size(), kLogLatestLimit);
    EXPECT_LT(fs::file_size(books.LogFile), 400u * 1024);  // the last save's entries only
    Append("移した後");
    Save();
    EXPECT_EQ(ReadBytes(EarlierPart()), moved);
    std::vector<LogEntry> entries = Entries();
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(corrected + 4));
    EXPECT_EQ(entries.back().rows.at(0).row.Comnt, "移した後");
    ExpectWhole();

    const auto latest = fs::file_size(books.LogFile);
    Append("もう一行");
    Save();
    EXPECT_EQ(ReadBytes(EarlierPart()), moved);
    EXPECT_LT(fs::file_size(books.LogFile), latest + 4096);  // one entry added
    ExpectWhole();

    RestoreGeneration(books, firstSave.back());
    ExpectWhole();
    EXPECT_FALSE(fs::exists(EarlierPart()));
    entries = Entries();
    ASSERT_EQ(entries.size(), 3u);  // start, 最初, the restore
    EXPECT_EQ(entries.back().kind, LogKind::Restore);
    const auto stamps = ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    RestoreGeneration(books, stamps.back());  // the one the restore kept: both parts
    ExpectWhole();
    EXPECT_EQ(ReadBytes(EarlierPart()), moved);
    EXPECT_EQ(Entries().size(), static_cast<std::size_t>(corrected + 6));
}

// 申告済み: the mark is an entry of the history, saved with the journal even when
// no row changed, read back as the year opens (a description holding the same
// words is no mark), and each later change keeps the reason given for it.
TEST_F(JournalHistoryTest, TheFilingMarkIsKeptAndLaterChangesKeepTheirReasons) {
    Append("x,申告済み,y");
    Save();
    ExpectWhole();
    EXPECT_EQ(books.Log.filedAt, "");
    MarkFiled(books);
    const std::string at = books.Log.filedAt;
    EXPECT_FALSE(at.empty());
    Save();
    Open();
    EXPECT_EQ(books.Log.filedAt, at);
    {
        ChangeReason reason(books, "領収書の金額違い");
        Append("追加分");
    }
    Append("理由なし");
    Save();
    ExpectWhole();
    const std::vector<LogEntry> entries = Entries();
    ASSERT_GE(entries.size(), 4u);
    const LogEntry& filed = entries[entries.size() - 3];
    EXPECT_EQ(filed.kind, LogKind::Filed);
    EXPECT_TRUE(filed.rows.empty());
    EXPECT_EQ(FiledEntryNumber(entries), filed.number);
    EXPECT_EQ(entries[entries.size() - 2].note, "理由：領収書の金額違い");
    EXPECT_EQ(entries.back().note, "");
    EXPECT_EQ(books.Log.reason, "");
    // The list after the mark holds the two changes only.
    const ReportGrid since = BuildHistoryGrid(entries, {{}, {}, 0, filed.number});
    ASSERT_EQ(since.rows.size(), 2u);
    EXPECT_EQ(since.rows[0][kHistNumber], std::to_string(filed.number + 1));
    EXPECT_EQ(since.rows[1][kHistComnt], "理由なし");
}

}  // namespace
}  // namespace morvane
