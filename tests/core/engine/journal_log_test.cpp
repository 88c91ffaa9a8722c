// The journal's history: every kind of change leaves its entry with the rows it
// touched, the journal's hash after it, and rows that replay to the journal;
// rows entered after the normal period are marked.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/bank/import_booking.h"
#include "core/books/year_log.h"
#include "core/engine/code_change.h"
#include "core/engine/journal_edits.h"
#include "core/engine/swk_history.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// Pairs an entry row's operation with its journal index, so a whole entry can be compared as a
// list.
struct Op {
    LogOp op;
    int index;
    bool operator==(const Op&) const = default;
};

// Prints the op's underlying value as a character, followed by the index.
std::ostream& operator<<(std::ostream& os, const Op& o) {
    return os << static_cast<char>(o.op) << o.index;
}

std::vector<Op> Ops(const LogEntry& entry) {
    std::vector<Op> ops;
    // Keeps the entry's row order, so the expected lists must list rows in the order they were
    // logged.
    for (const LogRow& r : entry.rows) ops.push_back({r.op, r.index});
    return ops;
}

// Public: the table's changes work on it.
class JournalLogTest : public ::testing::Test {
  public:
    void SetUp() override {
        books = MakeYearBooks(dir.path().string());
        SetStandardChart(books, {"1101", "1102", "7001", "7401"});
        // Four dated rows, indices 0..3; rows 0, 1 and 3 credit 7001, and row 2 credits 1101.
        SetJournal(books, {Row("01/10", "1101", "1,000", "7001", "1,000", "一月"),
                           Row("02/10", "1101", "2,000", "7001", "2,000", "二月"),
                           Row("03/10", "7401", "300", "1101", "300", "三月"),
                           Row("04/10", "1101", "4,000", "7001", "4,000", "四月")});
        // The pending log starts with one start entry holding this journal. Every change therefore
        // adds at least a second entry, and replaying from the start rebuilds the journal.
        books.Log.pending = {StartEntry(books.SwkArray, books.SwkCount, LogTimeNow())};
    }

    // A 05/20 row of 5,000 from 1101 to 7001; the comment only tells the cases apart.
    SwkInput In(const std::string& comnt) {
        SwkInput in = Input("05/20", "1101", "5,000", "7001", "5,000");
        in.KariName = "補助1101";
        in.KasiName = "補助7001";
        in.Comnt = comnt;
        return in;
    }

    TempDir dir;
    Books books;
    SilentMessages messages;
    SwkHistory history;
};

struct Case {
    const char* name;
    std::function<void(JournalLogTest&)> change;
    LogKind kind;
    std::vector<Op> ops;
    bool late;  // the fixture's year ended long before the tests run
};

// In these cases only the changes whose entry adds a row expect late; corrections, deletions, code
// changes, undo and redo expect it unset.
const Case kCases[] = {
    {"新規",
     [](auto& t) { AppendJournalRow(t.books, t.messages, t.In("新")); },
     LogKind::New,
     {{LogOp::Added, 4}},
     true},
    {"訂正",
     [](auto& t) { CorrectJournalRow(t.books, t.messages, t.In("訂"), 1); },
     LogKind::Correct,
     {{LogOp::Before, 1}, {LogOp::After, 1}},
     false},
    {"削除",
     [](auto& t) { DeleteJournalRow(t.books, t.messages, 2); },
     LogKind::Delete,
     {{LogOp::Removed, 2}},
     false},
    {"前に挿入",
     [](auto& t) { InsertJournalRow(t.books, t.messages, t.In("挿"), 0); },
     LogKind::Insert,
     {{LogOp::Added, 0}},
     true},
    {"仕訳モデル転送",
     [](auto& t) { AppendJournalRow(t.books, t.messages, t.In("型"), RowSource::Model); },
     LogKind::ModelTransfer,
     {{LogOp::Added, 4}},
     true},
    {"他年次転送",
     [](auto& t) { InsertJournalRow(t.books, t.messages, t.In("他"), 2, RowSource::OtherYear); },
     LogKind::OtherYearTransfer,
     {{LogOp::Added, 2}},
     true},
    {"科目コード一括変更",
     [](auto& t) {
         // Changing 7001 to 7401 touches rows 0, 1 and 3 and leaves row 2 alone, so each of the
         // three gets a Before and an After.
         MakeJournalChange(t.books, t.messages, PlanCodeChange(t.books, "7001", "7401", "補助7401"),
                           LogKind::CodeChange);
     },
     LogKind::CodeChange,
     {{LogOp::Before, 0},
      {LogOp::After, 0},
      {LogOp::Before, 1},
      {LogOp::After, 1},
      {LogOp::Before, 3},
      {LogOp::After, 3}},
     false},
    {"明細取込",
     [](auto& t) {
         Proposal p;
         // Dated 2016-02-15, the booked row is expected at index 2, after the 02/10 row and before
         // the 03/10 one.
         p.line.date = {2016, 2, 15};
         p.line.in = 700;
         p.kariCode = "1101";
         p.kasiCode = "7001";
         p.comnt = "振込";
         p.ticked = true;
         // An ASSERT inside the lambda returns only from the lambda, but gtest still records the
         // failure.
         ASSERT_EQ(BookProposals(t.books, t.messages, {p}).outcome, BookingOutcome::Booked);
     },
     LogKind::BankImport,
     {{LogOp::Added, 2}},
     true},
    {"元に戻す",
     [](auto& t) {
         // Undoing the append logs an Undo entry that removes the appended row 4.
         t.history.Record(AppendJournalRow(t.books, t.messages, t.In("戻")));
         ASSERT_TRUE(t.history.Undo(t.books, t.messages).has_value());
     },
     LogKind::Undo,
     {{LogOp::Removed, 4}},
     false},
    {"やり直し",
     [](auto& t) {
         t.history.Record(DeleteJournalRow(t.books, t.messages, 0));
         ASSERT_TRUE(t.history.Undo(t.books, t.messages).has_value());
         // Redoing the deletion of row 0 logs a Redo entry that removes row 0 again.
         ASSERT_TRUE(t.history.Redo(t.books, t.messages).has_value());
     },
     LogKind::Redo,
     {{LogOp::Removed, 0}},
     false},
};

class EveryChange : public JournalLogTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryChange, LeavesItsEntryWhoseRowsReplayToTheJournal) {
    const Case& c = GetParam();
    c.change(*this);
    // The start entry plus the change's own entry.
    ASSERT_GE(books.Log.pending.size(), 2u);
    const LogEntry& entry = books.Log.pending.back();
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(Ops(entry), c.ops);
    EXPECT_EQ(entry.late, c.late);
    // 19 characters is the length of the "YYYY/MM/DD hh:mm:ss" form used in the EnteredLate cases
    // below.
    EXPECT_EQ(entry.when.size(), 19u) << entry.when;
    EXPECT_EQ(entry.journalHash, JournalHash(books.SwkArray, books.SwkCount));
    // Replays every pending entry from the start entry; the result must hash the same as the
    // journal after the change.
    const std::vector<TSwkArray> replayed = ReplayLog(books.Log.pending);
    EXPECT_EQ(JournalHash(replayed, static_cast<int>(replayed.size())), entry.journalHash);
    EXPECT_EQ(books.SwkChanged, 1);
}

// Test names are built from the index because gtest accepts only letters, digits and underscores,
// so the Japanese case names can't be used.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryChange, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(JournalLogTest, ACodeChangeKeepsEachRowBeforeAndAfter) {
    MakeJournalChange(books, messages, PlanCodeChange(books, "7001", "7401", "補助7401"),
                      LogKind::CodeChange);
    const LogEntry& entry = books.Log.pending.back();
    // Before and after for each of rows 0, 1 and 3; rows[0] and rows[1] belong to journal row 0.
    ASSERT_EQ(entry.rows.size(), 6u);
    EXPECT_EQ(entry.rows[0].row.KasiCode, "7001");
    EXPECT_EQ(entry.rows[1].row.KasiCode, "7401");
    EXPECT_EQ(entry.rows[1].row.KasiName, "補助7401");
    EXPECT_EQ(entry.rows[1].row.Comnt, "一月");
}

TEST(EnteredLateTest, AfterTwoMonthsFromTheEndOfTheRowsMonth) {
    struct Late {
        const char* monDay;
        const char* when;
        bool late;
    };
    // A row is late once two months have passed since the end of its month. For example, 01/15 in
    // 2016 is on time through 2016/03/31 and late from 04/01. Month 13 gets the same limit as
    // December (end of February of the next year), and an undated row is never late.
    const Late cases[] = {
        {"01/15", "2016/03/31 23:59:59", false}, {"01/15", "2016/04/01 00:00:00", true},
        {"11/30", "2017/01/31 12:00:00", false}, {"11/30", "2017/02/01 00:00:00", true},
        {"13/31", "2017/02/28 12:00:00", false}, {"13/31", "2017/03/01 00:00:00", true},
        {"12/01", "2016/12/01 09:00:00", false}, {"", "2030/01/01 00:00:00", false},
    };
    for (const Late& c : cases)
        EXPECT_EQ(EnteredLate(c.monDay, 2016, c.when), c.late) << c.monDay << " " << c.when;
}

TEST(JournalHashTest, LeavesOutTheStickyMarksAndSeesEveryOtherField) {
    std::vector<TSwkArray> rows = {Row("01/10", "110", "1,000", "700", "1,000", "家賃")};
    const std::string hash = JournalHash(rows, 1);
    // Fusen is changed first, and the hash must stay the same.
    rows[0].Fusen = "v";
    EXPECT_EQ(JournalHash(rows, 1), hash);
    for (std::string TSwkArray::*field :
         {&TSwkArray::SerNo, &TSwkArray::DenNo, &TSwkArray::MonDay, &TSwkArray::KariCode,
          &TSwkArray::KariName, &TSwkArray::KariKin, &TSwkArray::KasiCode, &TSwkArray::KasiName,
          &TSwkArray::KasiKin, &TSwkArray::Comnt}) {
        std::vector<TSwkArray> changed = rows;
        // Appending "1" to each listed field in turn must change the hash.
        changed[0].*field += "1";
        EXPECT_NE(JournalHash(changed, 1), hash);
    }
}

}  // namespace
}  // namespace morvane::testing
