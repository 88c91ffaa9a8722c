// The model list: each operation checked for the exact order and count that
// results, and a property over random ranges: nothing lost, nothing doubled.

#include "core/books/mdl_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace morvane {
namespace {

// n models whose descriptions are their numbers "1" .. "n".
Books Numbered(int n) {
    Books books;
    for (int i = 1; i <= n; ++i) {
        TSwkMdlArray m;
        // Every model gets the same debit code, so only the description, unique per model, tells
        // models apart in Order.
        m.KariCode = "100";
        m.Comnt = std::to_string(i);
        AppendMdlRow(books, m);
    }
    return books;
}

// The descriptions in list order; an inserted empty model shows as "_".
std::vector<std::string> Order(const Books& books) {
    std::vector<std::string> out;
    // Numbered models are described "1" upwards and are never empty, so "_" can only come from a
    // blank model that InsertMdlRow added.
    for (const TSwkMdlArray& m : books.SwkMdlArray) out.push_back(m.Comnt.empty() ? "_" : m.Comnt);
    return out;
}

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// The enumerators must stay in this order: the random test turns round % 4 into an Op, so 0 to 3
// must mean Move, Copy, MoveToEnd, CopyToEnd.
enum class Op { Move, Copy, MoveToEnd, CopyToEnd };

// start and end are 1-based and inclusive, and target is the 1-based row the range goes before. A
// target of count + 1 means after the last row. sources lists the rows that hold the original
// range after a copy and stays empty for a move. placed lists the rows where the moved or copied
// range ends up.
struct RangeCase {
    const char* name;
    Op op;
    int count, start, end, target;
    Strings order;
    Ints sources, placed;
};

// The target is passed on only for Move and Copy, and the two ToEnd operations ignore it.
// CopyToEnd leaves the switch, so the return after it gives every path a value.
MdlPlacement Apply(Books& books, Op op, MdlRange range, int target) {
    switch (op) {
        case Op::Move:
            return MoveMdlRange(books, range, target);
        case Op::Copy:
            return CopyMdlRange(books, range, target);
        case Op::MoveToEnd:
            return MoveMdlRangeToEnd(books, range);
        case Op::CopyToEnd:
            break;
    }
    return CopyMdlRangeToEnd(books, range);
}

TEST(MdlListTest, RangesMovedAndCopiedBeforeAfterInsideAndToTheEnd) {
    // For example, in "copy 5-6 before 2" the copies take rows 2 and 3 and push the originals down
    // two rows, to 7 and 8. In "move 2-3 before 7" the two rows leave above the target, so they
    // land at 5 and 6. A move to the first row of its own range, inside it or just after it
    // changes nothing. In "copy 3-5 before 4" the copies take rows 4 to 6, so original 3 stays at
    // row 3 while originals 4 and 5 move to 7 and 8.
    const RangeCase cases[] = {
        {"move 5-6 before 2",
         Op::Move,
         8,
         5,
         6,
         2,
         {"1", "5", "6", "2", "3", "4", "7", "8"},
         {},
         {2, 3}},
        {"copy 5-6 before 2",
         Op::Copy,
         8,
         5,
         6,
         2,
         {"1", "5", "6", "2", "3", "4", "5", "6", "7", "8"},
         {7, 8},
         {2, 3}},
        {"move 2-3 before 7",
         Op::Move,
         8,
         2,
         3,
         7,
         {"1", "4", "5", "6", "2", "3", "7", "8"},
         {},
         {5, 6}},
        {"copy 2-3 before 7",
         Op::Copy,
         8,
         2,
         3,
         7,
         {"1", "2", "3", "4", "5", "6", "2", "3", "7", "8"},
         {2, 3},
         {7, 8}},
        {"move 1-8 before 1",
         Op::Move,
         8,
         1,
         8,
         1,
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         {},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"move 3-5 before 3 (itself)",
         Op::Move,
         6,
         3,
         5,
         3,
         {"1", "2", "3", "4", "5", "6"},
         {},
         {3, 4, 5}},
        {"move 3-5 before 4 (inside)",
         Op::Move,
         6,
         3,
         5,
         4,
         {"1", "2", "3", "4", "5", "6"},
         {},
         {3, 4, 5}},
        {"move 3-5 before 5 (inside)",
         Op::Move,
         6,
         3,
         5,
         5,
         {"1", "2", "3", "4", "5", "6"},
         {},
         {3, 4, 5}},
        {"move 3-5 before 6 (just after)",
         Op::Move,
         6,
         3,
         5,
         6,
         {"1", "2", "3", "4", "5", "6"},
         {},
         {3, 4, 5}},
        {"copy 3-5 before 4 (inside)",
         Op::Copy,
         6,
         3,
         5,
         4,
         {"1", "2", "3", "3", "4", "5", "4", "5", "6"},
         {3, 7, 8},
         {4, 5, 6}},
        {"move 4 before 7 (after the last)",
         Op::Move,
         6,
         4,
         4,
         7,
         {"1", "2", "3", "5", "6", "4"},
         {},
         {6}},
        {"move 2-3 to the end",
         Op::MoveToEnd,
         8,
         2,
         3,
         0,
         {"1", "4", "5", "6", "7", "8", "2", "3"},
         {},
         {7, 8}},
        {"copy 2-3 to the end",
         Op::CopyToEnd,
         8,
         2,
         3,
         0,
         {"1", "2", "3", "4", "5", "6", "7", "8", "2", "3"},
         {2, 3},
         {9, 10}},
        {"move the last two to the end",
         Op::MoveToEnd,
         5,
         4,
         5,
         0,
         {"1", "2", "3", "4", "5"},
         {},
         {4, 5}},
        {"copy all to the end", Op::CopyToEnd, 2, 1, 2, 0, {"1", "2", "1", "2"}, {1, 2}, {3, 4}},
    };
    // SCOPED_TRACE names the failing case, since one loop runs them all. SwkMdlCount and the
    // vector size are checked separately, so they must always agree with each other.
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Books books = Numbered(c.count);
        const MdlPlacement placed = Apply(books, c.op, {c.start, c.end}, c.target);
        EXPECT_EQ(Order(books), c.order);
        EXPECT_EQ(books.SwkMdlCount, static_cast<int>(c.order.size()));
        EXPECT_EQ(books.SwkMdlArray.size(), c.order.size());
        EXPECT_EQ(placed.sourceRows, c.sources);
        EXPECT_EQ(placed.placedRows, c.placed);
    }
}

// Unlike the range cases, index here is 0-based. Inserting at count appends a row, and deleting
// accepts 0 to count - 1.
TEST(MdlListTest, SingleModelsInsertedAndDeleted) {
    struct Case {
        const char* name;
        int count;
        bool insert;
        int index;
        Strings order;
    } cases[] = {
        {"insert at 1", 3, true, 0, {"_", "1", "2", "3"}},
        {"insert in the middle", 3, true, 2, {"1", "2", "_", "3"}},
        {"insert at the end", 3, true, 3, {"1", "2", "3", "_"}},
        {"insert into an empty list", 0, true, 0, {"_"}},
        {"delete the first", 3, false, 0, {"2", "3"}},
        {"delete the last", 3, false, 2, {"1", "2"}},
        {"delete the only one", 1, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books = Numbered(c.count);
        if (c.insert)
            InsertMdlRow(books, c.index);
        else
            DeleteMdlRow(books, c.index);
        EXPECT_EQ(Order(books), c.order);
        EXPECT_EQ(books.SwkMdlCount, static_cast<int>(c.order.size()));
    }
}

TEST(MdlListTest, ARangeDeletedModelByModelLeavesTheRest) {
    Books books = Numbered(8);
    // Each deletion shifts the next model into index 2, so three deletions there remove models 3,
    // 4 and 5.
    for (int i = 0; i < 3; ++i) DeleteMdlRow(books, 2);  // models 3 to 5
    EXPECT_EQ(Order(books), (Strings{"1", "2", "6", "7", "8"}));
    EXPECT_EQ(books.SwkMdlCount, 5);
}

// A valid range needs 1 <= start <= end <= count. Each refused call here is one past its limit:
// the range end 5 with 4 models, the copy target 6 beyond count + 1 = 5, the delete and replace
// index 4 where the last 0-based index is 3, and the insert index 5 beyond the append position 4.
TEST(MdlListTest, RangesAndIndexesOutsideTheListAreRefused) {
    Books books = Numbered(4);
    EXPECT_FALSE(ValidMdlRange(books, {0, 2}));
    EXPECT_FALSE(ValidMdlRange(books, {3, 2}));
    EXPECT_FALSE(ValidMdlRange(books, {2, 5}));
    EXPECT_TRUE(ValidMdlRange(books, {1, 4}));
    EXPECT_THROW(MoveMdlRange(books, {2, 5}, 1), std::out_of_range);
    EXPECT_THROW(CopyMdlRange(books, {1, 2}, 6), std::out_of_range);
    EXPECT_THROW(DeleteMdlRow(books, 4), std::out_of_range);
    EXPECT_THROW(InsertMdlRow(books, 5), std::out_of_range);
    EXPECT_THROW(ReplaceMdlRow(books, 4, {}), std::out_of_range);
    // Every refused call above must leave the list untouched, so each operation has to check its
    // arguments before it changes anything.
    EXPECT_EQ(Order(books), (Strings{"1", "2", "3", "4"}));
}

// Every model of the list before a move is there once afterwards, the range in
// its own order at the placed rows; a copy adds the range once more.
TEST(MdlListTest, RandomRangesLoseAndDoubleNothing) {
    // A fixed seed makes every round reproducible, and the trace below prints the size, range,
    // target and op of a failing round.
    std::mt19937 random(20161231);
    for (int round = 0; round < 2000; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 25)(random);
        const int a = std::uniform_int_distribution<int>(1, n)(random);
        const int b = std::uniform_int_distribution<int>(1, n)(random);
        // a and b are drawn independently and then ordered, so single-model ranges appear whenever
        // the two are equal.
        const MdlRange range{std::min(a, b), std::max(a, b)};
        // Drawing up to n + 1 includes the position after the last row.
        const int target = std::uniform_int_distribution<int>(1, n + 1)(random);
        const Op op = static_cast<Op>(round % 4);
        SCOPED_TRACE("n=" + std::to_string(n) + " range " + std::to_string(range.start) + "-" +
                     std::to_string(range.end) + " target " + std::to_string(target) + " op " +
                     std::to_string(round % 4));
        Books books = Numbered(n);
        const Strings before = Order(books);
        const MdlPlacement placed = Apply(books, op, range, target);
        const Strings after = Order(books);
        const bool copies = op == Op::Copy || op == Op::CopyToEnd;
        const int k = range.Count();
        // Only copies grow the list, by the k models of the range. A move keeps n.
        ASSERT_EQ(books.SwkMdlCount, n + (copies ? k : 0));
        Strings expected = before;
        // The expected contents are the old list plus, for a copy, one more instance of the range.
        if (copies)
            expected.insert(expected.end(), before.begin() + range.start - 1,
                            before.begin() + range.end);
        Strings sortedAfter = after;
        // Sorting both lists compares them as multisets, which catches lost or doubled models
        // without caring where they stand.
        std::sort(expected.begin(), expected.end());
        std::sort(sortedAfter.begin(), sortedAfter.end());
        ASSERT_EQ(sortedAfter, expected);
        // Each placed row, 1-based, must hold the range's models in their original order.
        ASSERT_EQ(static_cast<int>(placed.placedRows.size()), k);
        for (int i = 0; i < k; ++i)
            ASSERT_EQ(after[placed.placedRows[i] - 1], before[range.start - 1 + i]);
        // Moves report no source rows. For copies the source rows must point at the originals in
        // range order.
        ASSERT_EQ(static_cast<int>(placed.sourceRows.size()), copies ? k : 0);
        for (int i = 0; i < static_cast<int>(placed.sourceRows.size()); ++i)
            ASSERT_EQ(after[placed.sourceRows[i] - 1], before[range.start - 1 + i]);
        // What is not in the range keeps its order.
        Strings rest, restAfter;
        // Because every description is unique, dropping every value of the range from the result
        // leaves exactly the untouched models, and copies of range values are dropped as well.
        for (int i = 0; i < n; ++i)
            if (i + 1 < range.start || i + 1 > range.end)
                rest.push_back(before[i]);
        for (const std::string& s : after)
            if (std::find(before.begin() + range.start - 1, before.begin() + range.end, s) ==
                before.begin() + range.end)
                restAfter.push_back(s);
        ASSERT_EQ(restAfter, rest);
    }
}

}  // namespace
}  // namespace morvane
