/*
 * Exercises the journal checks: CheckMonDayOrder reports the first row whose month/day goes back,
 * DateOrderPlace finds where a new dated row belongs, and the Syokuti functions find row groups,
 * compare their two sides and mark faulty rows. Every case builds a fresh Books through
 * SetJournal, runs one check and compares its result with the recorded messages or with the Fusen
 * marks read back as one character per row. The Syokuti fixture runs CheckSyokutiBalance and then
 * MarkSyokutiGroups in that order. The check leaves the journal untouched, and only the marking
 * step writes or clears marks.
 */
#include "core/engine/checks.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// Builds the exact text CheckMonDayOrder must record. The row number is 1-based and counts comment
// rows, so in the first case 04/02 at index 4 is reported as row 5.
std::string OrderError(const std::string& serNo, const std::string& monDay) {
    return "月/日の順序ｴﾗｰです\n\n 連番:" + serNo + "  月/日:" + monDay +
           "\n\n仕訳日記帳に戻り訂正\nをしてください";
}

// One table row: the dates to lay down as journal rows, and the messages expected in order.
struct OrderCase {
    const char* name;
    std::vector<const char*> dates;  // "" = comment row
    std::vector<std::string> messages;
};

TEST(EngineChecks, DateOrder) {
    // A month of 13 must sort after December. Only the first backward row is reported: 04/02 and
    // then 04/01 going back still give a single message for row 2.
    const OrderCase cases[] = {
        {"a date going back", {"04/01", "04/01", "", "04/03", "04/02"}, {OrderError("5", "04/02")}},
        {"repeated dates pass", {"04/01", "04/01", "04/03", "04/03"}, {}},
        {"closing period after December", {"12/31", "13/05"}, {}},
        {"only the first is reported", {"04/03", "04/02", "04/01"}, {OrderError("2", "04/02")}},
        {"comment rows only", {"", ""}, {}},
        {"empty journal", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        // A non-empty date gives a simple balanced row, and an empty one gives a row with only the
        // note field set.
        for (const char* d : c.dates)
            SetJournal(books,
                       {*d ? Row(d, "100", "1", "700", "1") : Row("", "", "", "", "", "注")});
        RecordingMessages messages;
        // The return value must be true exactly when a message was recorded.
        EXPECT_EQ(CheckMonDayOrder(books, messages), !c.messages.empty());
        EXPECT_EQ(messages.infos, c.messages);
    }
}

TEST(EngineChecks, DateOrderPlaceOfANewRow) {
    // place is the index the new row is inserted before, and -1 means append. A new row goes after
    // every row with its own date, so 04/03 into 04/01, 04/03, 04/03, 05/10 gives 3. A comment row
    // following a dated row is not kept with it, so 04/20 lands at index 1, ahead of that comment.
    const struct {
        const char* name;
        std::vector<const char*> dates;  // "" = comment row
        const char* monDay;
        int place;
    } cases[] = {
        {"later than the last", {"04/01", "05/10"}, "06/01", -1},
        {"same as the last", {"04/01", "05/10"}, "05/10", -1},
        {"between", {"04/01", "04/05", "05/10"}, "04/03", 1},
        {"after the last of its date", {"04/01", "04/03", "04/03", "05/10"}, "04/03", 3},
        {"before every row", {"04/01", "05/10"}, "03/31", 0},
        {"right after the dated row", {"04/01", "", "05/10", ""}, "04/20", 1},
        {"December before the closing period", {"12/31", "13/31"}, "12/31", 1},
        {"empty journal", {}, "04/01", -1},
        {"comment rows only", {"", ""}, "04/01", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        for (const char* d : c.dates)
            SetJournal(books,
                       {*d ? Row(d, "100", "1", "700", "1") : Row("", "", "", "", "", "注")});
        EXPECT_EQ(DateOrderPlace(books, c.monDay), c.place);
    }
}

class EngineSyokuti : public ::testing::Test {
  protected:
    // The compound entry of rows 2..4 between two simple entries.
    void SetGroup(const std::string& lastCredit) {
        // Rows 1 to 3 share 05/02 with a 50,000 debit against credits of 40,000 plus lastCredit. A
        // lastCredit of 10,000 balances, and 8,000 leaves the credit 2,000 short.
        SetJournal(books, {
                              Row("05/01", "100", "30,000", "700", "30,000"),
                              Row("05/02", "100", "50,000", "", ""),
                              Row("05/02", "", "", "700", "40,000"),
                              Row("05/02", "", "", "710", lastCredit),
                              Row("05/03", "740", "5,000", "100", "5,000"),
                          });
    }
    // The check as the menu runs it: the marks set from its result.
    SyokutiCheck Check() {
        SyokutiCheck check = CheckSyokutiBalance(books);
        MarkSyokutiGroups(books, check);
        return check;
    }
    // Rows without a Fusen show as ".", so ".xxx." reads as rows 2 to 4 marked.
    std::string Marks() const {
        std::string m;
        for (const auto& r : books.SwkArray) m += r.Fusen.empty() ? "." : r.Fusen;
        return m;
    }

    Books books;
};

TEST_F(EngineSyokuti, GroupBoundaries) {
    SetGroup("10,000");
    // FindSyokutiStart searches onward from the given index. From index 0 it finds the group at 1,
    // and from the last row it finds none.
    EXPECT_EQ(FindSyokutiStart(books, 0), 1);
    EXPECT_EQ(FindSyokutiEnd(books, 1), 3);
    EXPECT_EQ(FindSyokutiStart(books, 4), -1);
    EXPECT_EQ(FindSyokutiEnd(books, 4), 4);  // the last row ends its own group
}

TEST_F(EngineSyokuti, BalancedGroupPasses) {
    SetGroup("10,000");
    const SyokutiCheck check = Check();
    EXPECT_FALSE(check.Faulty());
    EXPECT_EQ(check.list, "");
    EXPECT_EQ(Marks(), ".....");
}

TEST_F(EngineSyokuti, UnbalancedGroupIsListedAndMarked) {
    SetGroup("8,000");
    const SyokutiCheck check = Check();
    EXPECT_TRUE(check.Faulty());
    // The listing uses 1-based row numbers and gives the short side with the shortfall in
    // thousands-separated yen.
    EXPECT_EQ(check.list, "\u30002-4行：貸方が 2,000 少ない\n");
    EXPECT_EQ(Marks(), ".xxx.");
}

TEST_F(EngineSyokuti, CorrectedGroupLosesItsMarks) {
    SetGroup("8,000");
    ASSERT_TRUE(Check().Faulty());
    // This balances the group, so the second run must clear the marks the first run left.
    books.SwkArray[3].KasiKin = "10,000";
    const SyokutiCheck check = Check();
    EXPECT_FALSE(check.Faulty());
    EXPECT_EQ(Marks(), ".....");
    EXPECT_EQ(check.list, "");
}

struct GroupCase {
    const char* name;
    std::vector<TSwkArray> rows;
    std::string list;
    std::string marks;
};

// A single row with both amounts forms its own group. A comment row inside a group is marked with
// it. In the third case, a debit-only 500 row and a 100 against 300 row each fail alone, while the
// balanced row between them stays unmarked.
TEST_F(EngineSyokuti, Groups) {
    const GroupCase cases[] = {
        {"one row with two amounts",
         {Row("06/01", "100", "10,000", "700", "9,000")},
         "\u30001-1行：貸方が 1,000 少ない\n",
         "x"},
        {"debit side short, comment row inside, group at the end",
         {Row("06/01", "100", "1", "700", "1"), Row("06/02", "", "", "700", "1,234,567"),
          Row("", "", "", "", "", "内訳"), Row("06/02", "100", "1,000,000", "", "")},
         "\u30002-4行：借方が 234,567 少ない\n",
         ".xxx"},
        {"two faulty groups",
         {Row("06/01", "100", "500", "", ""), Row("06/01", "100", "2", "700", "2"),
          Row("06/02", "740", "100", "100", "300")},
         "\u30001-1行：貸方が 500 少ない\n\u30003-3行：借方が 200 少ない\n",
         "x.x"},
        {"comment rows only",
         {Row("", "", "", "", "", "a"), Row("", "", "", "", "", "b")},
         "",
         ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's books persist across iterations, so each case starts from a fresh one.
        books = Books();
        SetJournal(books, c.rows);
        const SyokutiCheck check = Check();
        EXPECT_EQ(check.Faulty(), !c.list.empty());
        EXPECT_EQ(check.list, c.list);
        EXPECT_EQ(Marks(), c.marks);
    }
}

TEST_F(EngineSyokuti, EmptyJournalListsNothing) {
    const SyokutiCheck check = Check();
    EXPECT_FALSE(check.Faulty());
    EXPECT_EQ(check.list, "");
    EXPECT_TRUE(check.groups.empty());
}

TEST_F(EngineSyokuti, CheckingLeavesTheJournalMarkingSetsTheMarks) {
    SetGroup("10,000");
    books.SwkArray[2].Fusen = "x";  // left from before the group was corrected
    const auto before = books.SwkArray;
    const SyokutiCheck check = CheckSyokutiBalance(books);
    EXPECT_EQ(books.SwkArray, before);
    // The balanced group still appears in groups, which lets MarkSyokutiGroups clear the stale
    // mark on index 2.
    EXPECT_EQ(check.groups, (std::vector<SyokutiGroup>{{1, 3, true}}));
    MarkSyokutiGroups(books, check);
    EXPECT_EQ(Marks(), ".....");
}

TEST_F(EngineSyokuti, ChecksNeverTouchAmountsOrCodes) {
    SetGroup("8,000");
    auto before = books.SwkArray;
    Check();
    RecordingMessages messages;
    CheckMonDayOrder(books, messages);
    // Fusen is the only field cleared, so the equality shows the checks changed nothing else.
    for (auto& r : books.SwkArray) r.Fusen.clear();
    EXPECT_EQ(books.SwkArray, before);
}

}  // namespace
}  // namespace morvane::testing
