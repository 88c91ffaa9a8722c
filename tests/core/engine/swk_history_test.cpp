// The journal's undo history: random sequences of the actions, the bulk code
// change, undos and redos over a generated year, checked step by step against
// the journal and totals each step left.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/code_change.h"
#include "core/engine/recount.h"
#include "core/engine/swk_history.h"
#include "core/engine/swk_rows.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// One state of the year: the used journal rows and the whole chart. The defaulted == compares
// both.
struct Snapshot {
    std::vector<TSwkArray> journal;
    std::vector<TCtrlArray> chart;
    bool operator==(const Snapshot&) const = default;
};

// Only rows below SwkCount are taken, so any spare capacity of the array does not enter
// comparisons.
Snapshot Take(const Books& b) {
    return {std::vector<TSwkArray>(b.SwkArray.begin(), b.SwkArray.begin() + b.SwkCount),
            b.CtrlArray};
}

class SwkHistoryTest : public ::testing::Test {
  protected:
    // The journal file is written so that the later recount reposts the journal. The history is
    // cleared after the 200 seed rows so they are not undoable steps.
    void SetUp() override {
        books = MakeYearBooks(dir.path().string());
        SetStandardChart(books, {"1101", "1102", "7001", "7002", "7401"});
        for (const auto& a : books.CtrlArray)
            if (!CodeInSet(a.Code, TotalLineCodes))
                codes.push_back(Trim(a.Code));
        WriteBytes(books.SwkFile, "journal");
        for (int i = 0; i < 200; ++i) New(RandomInput());
        history.Clear();
    }

    // Both bounds are inclusive. The fixed seed of rng makes every run replay the same sequence.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    std::string Code() { return codes[Pick(0, static_cast<int>(codes.size()) - 1)]; }

    // About one input in ten is a comment-only row. The others get a date of months 1–9 and days
    // 10–19, equal amounts on both sides, and names derived from the codes.
    SwkInput RandomInput() {
        if (Pick(0, 9) == 0) {
            SwkInput comment;
            comment.Comnt = "摘要のみ " + std::to_string(Pick(1, 99));
            return comment;
        }
        const std::string kin = FormatComma(static_cast<long double>(Pick(1, 9999999)));
        SwkInput in = Input("0" + std::to_string(Pick(1, 9)) + "/1" + std::to_string(Pick(0, 9)),
                            Code(), kin, Code(), kin);
        in.KariName = "借" + in.KariCode;
        in.KasiName = "貸" + in.KasiCode;
        in.Comnt = "行" + std::to_string(Pick(1, 999));
        return in;
    }

    // The actions as the journal screen carries them out and records them.
    void New(const SwkInput& in) {
        // SwkCount grows before PutSwkRow writes at the old end. The history records the row as it
        // was stored.
        const int a = books.SwkCount;
        books.SwkCount = a + 1;
        PutSwkRow(books, messages, JournalAction::New, in, a);
        history.Record(RowAdded{a, books.SwkArray[a]});
    }
    void Correct(const SwkInput& in, int i) {
        const TSwkArray before = books.SwkArray[i];
        PutSwkRow(books, messages, JournalAction::Correct, in, i);
        // The mark is put back after the correction, so marks never travel with a recorded
        // replacement.
        books.SwkArray[i].Fusen = before.Fusen;
        history.Record(RowReplaced{i, before, books.SwkArray[i]});
    }
    void Delete(int i) {
        const TSwkArray before = books.SwkArray[i];
        DeleteSwkRow(books, messages, i);
        history.Record(RowRemoved{i, before});
    }
    void Insert(const SwkInput& in, int i) {
        InsertSwkRow(books, messages, in, i);
        history.Record(RowAdded{i, books.SwkArray[i]});
    }
    // False when no row holds the code (nothing is recorded then).
    bool ChangeCode() {
        // Comment rows have no debit code, and a change from an empty code is not attempted.
        const std::string from = books.SwkArray[Pick(0, books.SwkCount - 1)].KariCode;
        if (from.empty())
            return false;
        CodeSwap swap = PlanCodeChange(books, from, Code(), "変更後");
        ApplyCodeSwap(books, messages, swap);
        history.Record(std::move(swap));
        return true;
    }

    // Whether a step was recorded.
    bool RandomAction() {
        const int row = Pick(0, books.SwkCount - 1);
        switch (Pick(0, 5)) {
            case 0:
                New(RandomInput());
                return true;
            case 1:
                Correct(RandomInput(), row);
                return true;
            case 2:
                Delete(row);
                return true;
            case 3:
                Insert(RandomInput(), row);
                return true;
            case 4:
                return ChangeCode();
            default:
                // Toggling a mark is not a history step. Returning false keeps the caller from
                // adding a state.
                books.SwkArray[row].Fusen = Pick(0, 1) ? "v" : "";  // marks stay apart
                return false;
        }
    }

    TempDir dir;
    Books books;
    RecordingMessages messages;
    SwkHistory history;
    std::vector<std::string> codes;
    std::mt19937 rng{20161216};
};

// Every state a step left is kept; an undo must return to the one before the
// step and a redo to the one after it, marks aside.
TEST_F(SwkHistoryTest, RandomActionsUndoneAndRedoneReturnEveryState) {
    // Marks are not undone, so they are cleared before any states are compared.
    auto withoutMarks = [](Snapshot s) {
        for (TSwkArray& r : s.journal) r.Fusen.clear();
        return s;
    };
    // states[at] is always the state the books should be in now.
    std::vector<Snapshot> states{withoutMarks(Take(books))};
    int at = 0, undos = 0, redos = 0;
    for (int step = 0; step < 1500; ++step) {
        const int choice = Pick(0, 9);
        if (choice < 3 && history.CanUndo()) {
            ASSERT_TRUE(history.Undo(books, messages));
            --at;
            ++undos;
        } else if (choice < 5 && history.CanRedo()) {
            ASSERT_TRUE(history.Redo(books, messages));
            ++at;
            ++redos;
        } else {
            if (!RandomAction())
                continue;
            // A new step drops the states past at, just as the history drops its redo steps.
            states.resize(at + 1);
            states.push_back(withoutMarks(Take(books)));
            ++at;
            EXPECT_FALSE(history.CanRedo());
        }
        ASSERT_EQ(withoutMarks(Take(books)), states[at]) << "step " << step;
        // The history keeps at most kMaxSteps, so it may hold fewer steps than the states
        // recorded.
        ASSERT_LE(history.UndoSteps(), at);
    }
    // These counts make sure the random walk actually ran many undos and redos.
    EXPECT_GT(undos, 200);
    EXPECT_GT(redos, 100);
    // The totals the steps left are those a recount of the journal gives.
    Books recounted = books;
    RecountTotals(recounted, messages, RecountMode::AfterCarryOver);
    EXPECT_EQ(recounted.CtrlArray, books.CtrlArray);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(SwkHistoryTest, UndoingEveryStepReturnsTheYearAsItWas) {
    const Snapshot start = Take(books);
    for (int i = 0; i < 100; ++i) RandomAction();
    while (history.CanUndo()) history.Undo(books, messages);
    Snapshot now = Take(books);
    // Undo does not restore marks, so the start's marks are copied over before the comparison.
    for (std::size_t i = 0; i < now.journal.size(); ++i)
        now.journal[i].Fusen = start.journal[i].Fusen;
    EXPECT_EQ(now, start);
}

// Of the 130 new rows only kMaxSteps can be undone, so 200 + 130 − 100 = 230 rows remain. Every
// undone step then waits as a redo.
TEST_F(SwkHistoryTest, KeepsTheLastHundredSteps) {
    for (int i = 0; i < 130; ++i) New(RandomInput());
    EXPECT_EQ(history.UndoSteps(), SwkHistory::kMaxSteps);
    while (history.CanUndo()) history.Undo(books, messages);
    EXPECT_EQ(books.SwkCount, 230);
    EXPECT_EQ(history.RedoSteps(), SwkHistory::kMaxSteps);
}

// After one of the two deletes is undone, New clears the redo. The undo steps are the remaining
// delete plus the new row.
TEST_F(SwkHistoryTest, ANewStepDiscardsTheRedo) {
    Delete(3);
    Delete(3);
    history.Undo(books, messages);
    ASSERT_TRUE(history.CanRedo());
    New(RandomInput());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(books, messages));
    EXPECT_EQ(history.UndoSteps(), 2);
}

// The mark set after the correction survives its undo, since marks are kept out of the history.
TEST_F(SwkHistoryTest, ACorrectionUndoneKeepsTheMarkSetSince) {
    Correct(RandomInput(), 5);
    books.SwkArray[5].Fusen = "v";
    history.Undo(books, messages);
    EXPECT_EQ(books.SwkArray[5].Fusen, "v");
}

// A journal changed behind the history's back is never undone into.
TEST_F(SwkHistoryTest, AJournalChangedElsewhereEmptiesTheHistory) {
    New(RandomInput());
    const Snapshot before = Take(books);
    books.SwkArray[books.SwkCount - 1].Comnt = "ほかで変更";
    const Snapshot changed = Take(books);
    EXPECT_FALSE(history.Undo(books, messages));
    EXPECT_EQ(Take(books), changed);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_NE(before, changed);
}

// Both rows start on 7001 under different names. The recount brings the totals in line with the
// journal, so the snapshot compares cleanly. The bulk change renames both rows, and the undo must
// give each row back its own name.
TEST_F(SwkHistoryTest, ABulkChangeUndoneGivesBackEachRowsOwnName) {
    books.SwkArray[0].KariCode = "7001";
    books.SwkArray[0].KariName = "一つ目";
    books.SwkArray[1].KariCode = "7001";
    books.SwkArray[1].KariName = "二つ目";
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    const Snapshot start = Take(books);
    CodeSwap swap = PlanCodeChange(books, "7001", "7002", "新名");
    ApplyCodeSwap(books, messages, swap);
    history.Record(std::move(swap));
    EXPECT_EQ(books.SwkArray[1].KariName, "新名");
    history.Undo(books, messages);
    EXPECT_EQ(Take(books), start);
}

}  // namespace
}  // namespace morvane::testing
