/*
 * Tests for posting one journal row into the chart's totals through PostSwkRow, and for one amount
 * through PostAmount. The fixture builds a standard chart with sub-accounts 101, 1011 and 102, and
 * a journal whose row 0 debits 1011 and credits 700 for 50,000. Post forwards a sign, an area that
 * picks the period, a count mode and a row index. The tests check the roll-up along the parent
 * chain, unposting, period choice, use counts, comment rows and unknown codes, all read back from
 * CtrlArray and the recorded info messages.
 */
#include "core/engine/posting.h"

#include <gtest/gtest.h>

#include "core/books/errors.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// All-zero year totals, for accounts a posting must leave alone. The tests below show the four
// fields as debit, credit, balance and use count.
constexpr YearTotals kZero{0, 0, 0, 0};

class EnginePosting : public ::testing::Test {
  protected:
    // Gtest runs this before each test. The looped tests also call it by hand so that each case
    // starts from the same fresh books and messages.
    void SetUp() override {
        books = Books();
        messages = RecordingMessages();
        SetStandardChart(books, {"101", "1011", "102"});
        SetJournal(books, {Row("04/05", "1011", "50,000", "700", "50,000")});
    }
    // With the defaults this posts row 0 into period 0 and bumps use counts, which is what a plain
    // entry of the row does.
    void Post(Sign sign, Area area = Area::Period(0), Count count = Count::UseCounts, int row = 0) {
        PostSwkRow(books, messages, sign, area, count, row);
    }

    Books books;
    RecordingMessages messages;
};

// The debit on 1011 is added to 1011, its parent 101 and the level-1 account 100. The credit lands
// on 700 alone. The sibling 102 and the unrelated 110 stay at zero, and a row with known codes
// raises no message.
TEST_F(EnginePosting, PostingRollsUpTheDebitChainAndPostsTheCredit) {
    Post(Sign::Plus);
    const YearTotals debit{50000, 0, 50000, 1};
    EXPECT_EQ(Year(books, "1011"), debit);
    EXPECT_EQ(Year(books, "101"), debit);
    EXPECT_EQ(Year(books, "100"), debit);
    EXPECT_EQ(Year(books, "700"), (YearTotals{0, 50000, 50000, 1}));
    EXPECT_EQ(Year(books, "102"), kZero);
    EXPECT_EQ(Year(books, "110"), kZero);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(EnginePosting, UnpostingRestoresEveryTotalAndUseCount) {
    // The start values are nonzero so that a passing test shows unposting subtracts exactly,
    // rather than clearing the fields.
    Acc(books, "100").CnoUseSu = 7;  // counts from rows posted before
    Acc(books, "700").TotKin[0] = {10, 20, 10};
    // This copies the whole chart, so any field a post/unpost pair fails to restore makes the
    // final comparison fail.
    const auto before = books.CtrlArray;
    Post(Sign::Plus);
    // Without this check, a post that changed nothing would let the final equality pass trivially.
    ASSERT_NE(books.CtrlArray, before);
    Post(Sign::Minus);
    EXPECT_EQ(books.CtrlArray, before);
}

// Debiting 740 by 3,000 gives it a balance of +3,000. Crediting 100 by 3,000 gives it −3,000,
// because an asset's balance is debit minus credit. The credit-side 700 above kept +50,000 from a
// credit.
TEST_F(EnginePosting, BalanceIsDebitMinusCreditOnlyForAssetsAndExpenses) {
    SetJournal(books, {Row("04/06", "740", "3,000", "1011", "3,000")});
    // Row 1 is the row just added. Row 0 still holds the fixture's 50,000 row, which the next post
    // uses.
    Post(Sign::Plus, Area::Period(0), Count::UseCounts, 1);
    EXPECT_EQ(Year(books, "740"), (YearTotals{3000, 0, 3000, 1}));
    EXPECT_EQ(Year(books, "100"), (YearTotals{0, 3000, -3000, 1}));
    Post(Sign::Plus);
    // The totals add up: debit 50,000, credit 3,000, balance 50,000 − 3,000 = 47,000, and the
    // count is now 2.
    EXPECT_EQ(Year(books, "100"), (YearTotals{50000, 3000, 47000, 2}));
}

struct AreaCase {
    const char* name;
    Area area;
    const char* monDay;
    int period;
};

// Area::Period(n) writes into TotKin[n]. Area::Tuki takes the period from the month of MonDay, so
// "04/05" goes to 4 and "13/31" to the closing period 13. Every other period must stay zero.
TEST_F(EnginePosting, AreaSelectsThePeriod) {
    const AreaCase cases[] = {
        {"area=0", Area::Period(0), "04/05", 0},
        {"area=1", Area::Period(1), "04/05", 1},
        {"area=7", Area::Period(7), "04/05", 7},
        {"area=tuki, April", Area::Tuki(), "04/05", 4},
        {"area=tuki, closing period", Area::Tuki(), "13/31", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        books.SwkArray[0].MonDay = c.monDay;
        // TotalsOnly keeps the use counts out of the way, so only the period columns are under
        // test.
        Post(Sign::Plus, c.area, Count::TotalsOnly);
        for (int p = 0; p < kPeriods; ++p) {
            const auto& tot = Acc(books, "100").TotKin[p];
            const Extended expected = p == c.period ? 50000 : 0;
            EXPECT_EQ(tot[0], expected) << "period " << p;
            EXPECT_EQ(tot[2], expected) << "period " << p;
            EXPECT_EQ(Acc(books, "700").TotKin[p][1], expected) << "period " << p;
        }
    }
}

// Under TotalsOnly no count moves, even for an unpost. Period 0 ends at −50,000 from the lone
// minus, period 1 at +50,000, and period 4 at +50,000 from Tuki with the row's April date.
TEST_F(EnginePosting, CountNLeavesEveryUseCount) {
    Post(Sign::Plus, Area::Tuki(), Count::TotalsOnly);
    Post(Sign::Plus, Area::Period(1), Count::TotalsOnly);
    Post(Sign::Minus, Area::Period(0), Count::TotalsOnly);
    for (const TCtrlArray& a : books.CtrlArray) EXPECT_EQ(a.CnoUseSu, 0) << a.Code;
    EXPECT_EQ(Acc(books, "100").TotKin[0][0], -50000);
    EXPECT_EQ(Acc(books, "100").TotKin[1][0], 50000);
    EXPECT_EQ(Acc(books, "100").TotKin[4][0], 50000);
}

// A row with only a comment has no codes or amounts, so neither sign touches the chart and nothing
// is reported.
TEST_F(EnginePosting, CommentRowIsIgnored) {
    books.SwkArray[0] = Row("", "", "", "", "", "月末に入金予定");
    const auto before = books.CtrlArray;
    Post(Sign::Plus, Area::Tuki());
    Post(Sign::Minus);
    EXPECT_EQ(books.CtrlArray, before);
    EXPECT_TRUE(messages.infos.empty());
}

struct UnknownCase {
    const char* name;
    const char* kari;
    const char* kasi;
    const char* missing;
    const char* postedCode;
    YearTotals posted;
};

// Each case names the missing code in the message, and the side with a known code is still posted
// in full.
TEST_F(EnginePosting, UnknownCodeIsReportedAndOnlyItsSideSkipped) {
    const UnknownCase cases[] = {
        {"credit unknown", "100", "999", "999", "100", {50000, 0, 50000, 1}},
        {"debit unknown", "998", "700", "998", "700", {0, 50000, 50000, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        books.SwkArray[0] = Row("04/05", c.kari, "50,000", c.kasi, "50,000");
        Post(Sign::Plus);
        EXPECT_EQ(messages.infos, std::vector<std::string>{std::string("科目ｺｰﾄﾞ：") + c.missing +
                                                           " がありません。\n無視します"});
        EXPECT_EQ(Year(books, c.postedCode), c.posted);
    }
}

// The credit code 700 is known but its amount is empty, so the amount parse throws instead of
// posting zero.
TEST_F(EnginePosting, EmptyAmountOnASideWithACodeIsAConversionError) {
    books.SwkArray[0].KasiKin = "";
    EXPECT_THROW(Post(Sign::Plus), ConversionError);
}

TEST_F(EnginePosting, PostAmountAddsAlongTheChainOnly) {
    // A forward search from −1 starts at the first chart entry and gives the index of 1011.
    const int k = FindCtrlCode(books, SearchDir::Fwd, "1011", -1).index;
    // This credits 1,234 into period 2 with use counts. The checks below show that the credit
    // column gets 1,234 and the balance gets −1,234 on each account of the chain 1011 → 101 → 100.
    // Period 0 and the sibling 102 stay untouched.
    PostAmount(books, Sign::Plus, Count::UseCounts, Side::Kasi, k, 1234, 2, "1011");
    for (const char* code : {"1011", "101", "100"}) {
        SCOPED_TRACE(code);
        const TCtrlArray& a = Acc(books, code);
        EXPECT_EQ(a.TotKin[2][1], 1234);
        EXPECT_EQ(a.TotKin[2][2], -1234);
        EXPECT_EQ(a.TotKin[0][1], 0);
        EXPECT_EQ(a.CnoUseSu, 1);
    }
    EXPECT_EQ(Acc(books, "102").CnoUseSu, 0);
}

}  // namespace
}  // namespace morvane::testing
