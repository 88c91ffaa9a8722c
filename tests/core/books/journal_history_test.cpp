// The journal's history on disk: saved with the journal, its chain unbroken, a
// journal changed outside the program told at the opening and recorded at the
// next save, and the history whole after a failed save and after a restore.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "../support/faulty_files.h"
#include "../support/test_support.h"
#include "core/books/backup_generations.h"
#include "core/books/encoding.h"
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

    // The history's latest part as text, edited, written back as CP932.
    void EditLog(const std::function<void(std::string&)>& edit) {
        std::string text;
        ASSERT_TRUE(Cp932ToUtf8(ReadBytes(books.LogFile), text));
        edit(text);
        testing::WriteBytes(books.LogFile, Utf8ToCp932(text));
    }
    // Three saves: a history of the start and three rows added.
    void SaveThree() {
        for (const char* comnt : {"一", "二", "三"}) {
            Append(comnt);
            Save();
        }
    }

    testing::TempDir dir;
    Books books;
    testing::RecordingMessages opening;
    SilentMessages quiet;
};

// The start of the last line that begins with `head`.
std::size_t LastLine(const std::string& text, const std::string& head) {
    const std::size_t at = text.rfind("\n" + head);
    return at == std::string::npos ? 0 : at + 1;
}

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

// Twenty generations: the restore of the oldest neither prunes it nor reads it after
// the generation the restore makes first, and a generation missing a file it lists
// is refused with nothing changed.
TEST_F(JournalHistoryTest, TheOldestOfTwentyGenerationsIsRestoredAndKept) {
    for (int i = 0; i < kKeptGenerations; ++i) {
        Append("行 " + std::to_string(i));
        Save();
    }
    const std::string year = FolderOf(books.CtrlFile);
    auto stamps = ListGenerations(year, SystemFiles());
    ASSERT_EQ(stamps.size(), static_cast<std::size_t>(kKeptGenerations));
    const fs::path oldest = fs::path(GenerationsFolder(year)) / stamps.front();
    const std::string journal = ReadBytes((oldest / "Siwake.txt").string());
    const std::string control = ReadBytes((oldest / "Control.txt").string());

    RestoreGeneration(books, stamps.front());
    EXPECT_TRUE(fs::exists(oldest / "Siwake.txt"));
    EXPECT_EQ(ReadBytes(books.SwkFile), journal);
    EXPECT_EQ(ReadBytes(books.CtrlFile), control);
    ExpectWhole();
    const std::vector<LogEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);  // the oldest had no history: started, then restored
    EXPECT_EQ(entries[0].kind, LogKind::Start);
    EXPECT_EQ(entries[1].kind, LogKind::Restore);
    stamps = ListGenerations(year, SystemFiles());
    EXPECT_EQ(stamps.size(), static_cast<std::size_t>(kKeptGenerations));
    EXPECT_EQ(stamps.front(), oldest.filename().string());

    const fs::path second = fs::path(GenerationsFolder(year)) / stamps[1];
    fs::remove(second / "Siwake.txt");
    const std::string before = ReadBytes(books.SwkFile);
    try {
        RestoreGeneration(books, stamps[1]);
        ADD_FAILURE() << "restored without its journal";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find((second / "Siwake.txt").string()), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadBytes(books.SwkFile), before);
    EXPECT_EQ(ListGenerations(year, SystemFiles()), stamps);
}

// A damaged history is read as the year opens and never added to: a save refuses,
// leaving it as it is, until a new one is started, which keeps the damaged file
// beside it under another name.
TEST_F(JournalHistoryTest, ADamagedHistoryIsNeverSavedOver) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> edit;  // on the CP932 bytes
        int line;                                // named in the message; 0: none
    };
    const Damage damages[] = {
        {"a garbage line", [](std::string& b) { b.insert(b.find("\r\n") + 2, "garbage\r\n"); }, 2},
        {"invalid CP932 in an earlier entry",
         [](std::string& b) { b.insert(b.find("\r\n"), "\x81\x20"); }, 1},
        {"a NUL", [](std::string& b) { b.insert(b.find("\r\n") + 2, std::string(1, '\0')); }, 2},
        {"a BOM", [](std::string& b) { b.insert(0, "\xEF\xBB\xBF"); }, 1},
        {"a row line of 20 MB",
         [](std::string& b) { b += "R,+,1," + std::string(20u << 20, '9') + "\r\n"; }, 0},
        {"a last line cut short", [](std::string& b) { b.resize(b.size() - 12); }, 0},
    };
    SaveThree();
    const std::string whole = ReadBytes(books.LogFile);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string bytes = whole;
        damage.edit(bytes);
        testing::WriteBytes(books.LogFile, bytes);
        Open();
        EXPECT_NE(books.Log.damage.find(books.LogFile), std::string::npos) << books.Log.damage;
        if (damage.line > 0) {
            EXPECT_NE(books.Log.damage.find(" " + std::to_string(damage.line) + " 行目"),
                      std::string::npos)
                << books.Log.damage;
        }
        Append("壊れた履歴の後");
        EXPECT_THROW(Save(), IoError);
        EXPECT_EQ(ReadBytes(books.LogFile), bytes);
        testing::WriteBytes(books.LogFile, whole);
    }

    // An earlier part that cannot be read at all.
    fs::create_directory(EarlierPart());
    Open();
    EXPECT_NE(books.Log.damage.find(EarlierPart()), std::string::npos) << books.Log.damage;
    fs::remove(EarlierPart());

    testing::WriteBytes(books.LogFile, whole + "garbage\r\n");
    Open();
    ASSERT_NE(books.Log.damage, "");
    const std::string kept = SetAsideDamagedLog(books);
    const std::string latestKept = kept.substr(0, kept.find("、"));
    EXPECT_EQ(ReadBytes((fs::path(FolderOf(books.LogFile)) / latestKept).string()),
              whole + "garbage\r\n");
    Append("新しい履歴");
    Save();
    ExpectWhole();
    const std::vector<LogEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);  // started with the journal as it was, then the row
    EXPECT_EQ(entries[0].kind, LogKind::Start);
    EXPECT_NE(entries[0].note.find(latestKept), std::string::npos) << entries[0].note;
}

// Line ends converted, or the last one lost, read as the program wrote them: the
// next save adds an entry on a line of its own and the chain stays whole.
TEST_F(JournalHistoryTest, AHistoryWithOtherLineEndsIsReadAndAddedToWhole) {
    struct Ends {
        const char* name;
        std::function<void(std::string&)> edit;
    };
    auto replaceAll = [](std::string& b, const std::string& to) {
        std::string out;
        for (std::size_t at = 0, next; at < b.size(); at = next + 2) {
            next = b.find("\r\n", at);
            out += b.substr(at, next - at) + to;
        }
        b = out;
    };
    const Ends endings[] = {
        {"no final CR LF", [](std::string& b) { b.resize(b.size() - 2); }},
        {"CR alone", [&](std::string& b) { replaceAll(b, "\r"); }},
        {"LF alone", [&](std::string& b) { replaceAll(b, "\n"); }},
    };
    SaveThree();
    const std::string whole = ReadBytes(books.LogFile);
    const std::string endMark = ReadBytes(LogPartFiles(books).back());
    const std::vector<LogEntry> before = Entries();
    for (const Ends& ends : endings) {
        SCOPED_TRACE(ends.name);
        std::string bytes = whole;
        ends.edit(bytes);
        testing::WriteBytes(books.LogFile, bytes);
        Open();
        EXPECT_EQ(books.Log.damage, "");
        EXPECT_FALSE(Warned());
        Append("続き");
        Save();
        ExpectWhole();
        const std::vector<LogEntry> after = Entries();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after[before.size() - 1].rows, before.back().rows);
        EXPECT_EQ(after.back().rows.at(0).row.Comnt, "続き");
        testing::WriteBytes(books.LogFile, whole);
        testing::WriteBytes(LogPartFiles(books).back(), endMark);
        Open();
        books.SwkArray.pop_back();
        books.SwkCount -= 1;
        WriteSwkFile(books);  // the journal the history ends with again
    }
}

// The end each save marks: the last entry changed, or the history emptied or
// removed, is told as the year opens and recorded by the next save.
TEST_F(JournalHistoryTest, AHistoryChangedAfterItsSaveIsToldAndRecorded) {
    struct Change {
        const char* name;
        std::function<void()> change;
        LogKind recorded;
    };
    auto lastHeader = [](std::string& t) -> std::size_t { return LastLine(t, "H,"); };
    const Change changes[] = {
        {"the last entry's note",
         [&] { EditLog([&](std::string& x) { x.insert(x.find(",\"", lastHeader(x)) + 2, "x"); }); },
         LogKind::Outside},
        {"the last entry's time",
         [&] {
             EditLog([&](std::string& x) {
                 const std::size_t at = x.find(',', lastHeader(x) + 2) + 1;
                 x.replace(at, 4, "2001");
             });
         },
         LogKind::Outside},
        {"the last entry's kind",
         [&] {
             EditLog([&](std::string& x) { x.replace(x.find("新規", lastHeader(x)), 6, "訂正"); });
         },
         LogKind::Outside},
        {"a row line removed", [&] { EditLog([](std::string& x) { x.erase(LastLine(x, "R,")); }); },
         LogKind::Outside},
        {"the history emptied", [&] { testing::WriteBytes(books.LogFile, ""); }, LogKind::Start},
        {"the history removed", [&] { fs::remove(books.LogFile); }, LogKind::Start},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SaveThree();
        change.change();
        Open();
        EXPECT_TRUE(Warned());
        EXPECT_NE(books.Log.endMoved, "");
        books.CtrlChanged = 1;  // what a rebuild saves
        Save();
        const std::vector<LogEntry> entries = Entries();
        auto recorded = std::find_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
            return e.kind == change.recorded && !e.note.empty();
        });
        ASSERT_NE(recorded, entries.end());
        EXPECT_NE(recorded->note.find("番"), std::string::npos) << recorded->note;
        ExpectWhole();
    }
}

// Each kind of break of the chain is named: an entry whose hash before is not the
// hash of the one before it, and an entry number out of its place.
TEST_F(JournalHistoryTest, EachBreakOfTheChainIsNamed) {
    SaveThree();
    const std::string whole = ReadBytes(books.LogFile);
    auto header = [](std::string& x, int number) {
        return x.find("H," + std::to_string(number) + ",");
    };
    EditLog([&](std::string& x) {
        // The second entry's hash before: its sixth field.
        std::size_t at = header(x, 2);
        for (int i = 0; i < 5; ++i) at = x.find(',', at) + 1;
        x[at] = x[at] == '0' ? '1' : '0';
    });
    EXPECT_EQ(LogChainBreaks(books),
              (std::vector<std::string>{"仕訳履歴: 2 番目の記録が前の記録とつながっていません",
                                        "仕訳履歴: 3 番目の記録が前の記録とつながっていません"}));
    testing::WriteBytes(books.LogFile, whole);
    EditLog([&](std::string& x) { x.replace(header(x, 4), 4, "H,5,"); });
    EXPECT_EQ(LogChainBreaks(books),
              std::vector<std::string>{"仕訳履歴: 4 番目の記録が前の記録とつながっていません"});
}

// A link that leads nowhere, planted in the history's place, is not followed to
// make the file where it leads.
TEST_F(JournalHistoryTest, ADanglingLinkInTheHistorysPlaceIsNotFollowed) {
    const fs::path outside = dir.path() / "outside.txt";
    fs::create_symlink(outside, books.LogFile);
    Open();
    Append("リンクの先");
    EXPECT_THROW(Save(), IoError);
    EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
}  // namespace morvane
