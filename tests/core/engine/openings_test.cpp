/*
 * Checks a year's openings: how sub-account openings sum into their parents, the capital that
 * balances the opening sheet, the text shown when it doesn't balance, and how closing balances
 * roll into the next year's openings. Each test builds the standard chart with a few sub-accounts
 * and sets KisyuZanF on chosen lines. It then calls SumKisyuZan before reading any parent, because
 * a parent holds its children's sum only after that call.
 */
#include "core/engine/openings.h"

#include <gtest/gtest.h>

#include "core/engine/posting.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// Posts every row of the journal into the year totals, as opening the year does.
void PostJournal(Books& books, std::vector<TSwkArray> rows) {
    // Rows are posted with Sign::Plus into Area::Period(0), the year totals that Year reads.
    SetJournal(books, std::move(rows));
    SilentMessages quiet;
    for (int i = 0; i < books.SwkCount; ++i)
        PostSwkRow(books, quiet, Sign::Plus, Area::Period(0), Count::UseCounts, i);
}

TEST(OpeningsTest, TheNextYearOpensWithTheClosingBalancesAndTheCapitalRolledForward) {
    Books books;
    SetStandardChart(books, {"121", "1211"});
    Acc(books, "100").KisyuZanF = 300000;
    Acc(books, "1211").KisyuZanF = 10000;
    Acc(books, "620").KisyuZanF = 310000;
    SumKisyuZan(books);
    // 1211's 10,000 reaches 120 through 121.
    ASSERT_EQ(Acc(books, "120").KisyuZanF, 10000);
    PostJournal(books, {Row("04/25", "100", "50,000", "700", "50,000"),
                        Row("05/10", "330", "20,000", "100", "20,000"),
                        Row("06/01", "1211", "5,000", "700", "5,000")});
    // After the roll, each line must hold its new opening and have zero year totals and use count,
    // checked below.
    RollChartIntoNextYear(books);
    const struct {
        const char* code;
        Extended opening;
    } expected[] = {
        {"100", 330000},  // 300,000 + 50,000 − 20,000
        {"120", 15000},  {"121", 15000}, {"1211", 15000}, {"330", 0},  // 事業主貸 starts again
        {"620", 345000},  // 310,000 + income 55,000 + 0 − 20,000
        {"700", -1},      // income carries no opening
        {"640", 0},       // a total line keeps its own
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(Acc(books, e.code).KisyuZanF, e.opening);
        EXPECT_EQ(Year(books, e.code), (YearTotals{0, 0, 0, 0}));
    }
}

TEST(OpeningsTest, ParentsSumTheirChildrenAndTheCapitalBalancesTheOpeningSheet) {
    Books books;
    SetStandardChart(books, {"111", "1111", "1112", "401"});
    Acc(books, "1111").KisyuZanF = 700;
    Acc(books, "1112").KisyuZanF = 300;
    Acc(books, "111").KisyuZanF = 99;  // stale: recomputed
    // 110 and 111 both end up holding the 1,000 summed from 1111 and 1112.
    Acc(books, "110").KisyuZanF = -1;  // the marker where openings belong: set to the sum
    Acc(books, "401").KisyuZanF = 400;
    Acc(books, "200").KisyuZanF = 5000;
    SumKisyuZan(books);
    EXPECT_EQ(Acc(books, "111").KisyuZanF, 1000);
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 1000);
    EXPECT_EQ(Acc(books, "400").KisyuZanF, 400);
    EXPECT_EQ(Acc(books, "700").KisyuZanF, -1);
    EXPECT_EQ(OpeningCapital(books), 1000 + 5000 - 400);
}

TEST(OpeningsTest, AnOpeningSheetThatNoLongerBalancesIsToldWithItsAmounts) {
    Books books;
    SetStandardChart(books, {"111", "401"});
    Acc(books, "100").KisyuZanF = 1000000;
    Acc(books, "111").KisyuZanF = 500000;
    Acc(books, "401").KisyuZanF = 300000;
    Acc(books, "620").KisyuZanF = 1200000;
    SumKisyuZan(books);
    // Assets 1,000,000 + 500,000 less the 300,000 liability gives 1,200,000, which equals the 620
    // capital. With 560,000 on 111 the assets become 1,560,000, leaving a difference of 60,000.
    const struct {
        const char* name;
        Extended subAccount;  // the opening given to 111
        const char* text;     // empty: balanced
    } cases[] = {
        {"balanced", 500000, ""},
        {"assets over", 560000,
         "期首残高の資産と負債の差が元入金と合いません\n資産 1,560,000 － 負債 300,000 ＝ "
         "1,260,000\n元入金 1,200,000（差額 60,000）"},
        {"assets under", 400000,
         "期首残高の資産と負債の差が元入金と合いません\n資産 1,400,000 － 負債 300,000 ＝ "
         "1,100,000\n元入金 1,200,000（差額 -100,000）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Acc(books, "111").KisyuZanF = c.subAccount;
        // The sums are redone for each case, because the parents of 111 must follow its new
        // opening.
        SumKisyuZan(books);
        const OpeningBalance openings = CheckOpeningBalance(books);
        // An empty expected text marks the balanced case.
        EXPECT_EQ(openings.Balanced(), *c.text == 0);
        EXPECT_EQ(openings.Difference(), OpeningCapital(books) - Acc(books, "620").KisyuZanF);
        EXPECT_EQ(OpeningImbalanceText(openings), c.text);
    }
}

}  // namespace
}  // namespace morvane::testing
