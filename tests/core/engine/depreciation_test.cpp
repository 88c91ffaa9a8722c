// Depreciation of one asset for one year: worked cases in whole yen.

#include "core/engine/depreciation.h"

#include <gtest/gtest.h>

namespace morvane::testing {
namespace {

using M = DepreciationMethod;

// One expected year. closing is the book value after the year, and the input holds the method,
// cost, rate in thousandths, months in use, business-use percent and opening book value.
struct YearCase {
    const char* what;
    DepreciationInput in;
    AssetYen basis, ordinary, deductible, closing;
};

TEST(Depreciation, WorkedYears) {
    // For the wooden house, 12,345,678 × 0.046 × 9/12 = 425,925.9 is cut to 425,925. At 80 % use,
    // only the deductible part is scaled: 271,604 × 0.8 = 217,283. The closing value still drops
    // by the full 271,604. A full year of 100,000 from 50,000 is cut to 49,999 to leave 1 yen.
    // With zero months nothing is taken. A SmallExpensed asset is written off whole in its first
    // year.
    const YearCase cases[] = {
        // Wooden rental house, 22 years (0.046), bought in April: 9 months.
        {"wooden house, April",
         {M::StraightLine, 12345678, 46, 9, 100, 12345678},
         12345678,
         425925,
         425925,
         11919753},
        // Concrete building, 47 years (0.022), acquired in January nine years ago.
        {"concrete, 10th year",
         {M::StraightLine, 50000000, 22, 12, 100, 40100000},
         50000000,
         1100000,
         1100000,
         39000000},
        {"business use 80 %",
         {M::StraightLine, 12345679, 22, 12, 80, 12345679},
         12345679,
         271604,
         217283,
         12074075},
        // The last years of a new-method asset: it stops at the 1-yen memo value.
        {"new method, full year",
         {M::StraightLine, 1000000, 100, 12, 100, 150000},
         1000000,
         100000,
         100000,
         50000},
        {"new method, to 1 yen",
         {M::StraightLine, 1000000, 100, 12, 100, 50000},
         1000000,
         49999,
         49999,
         1},
        {"new method, at 1 yen", {M::StraightLine, 1000000, 100, 12, 100, 1}, 1000000, 0, 0, 1},
        {"not yet in use",
         {M::StraightLine, 1000000, 100, 0, 100, 1000000},
         1000000,
         0,
         0,
         1000000},
        {"small asset", {M::SmallExpensed, 250000, 0, 3, 100, 250000}, 250000, 250000, 250000, 0},
        {"small asset, later year", {M::SmallExpensed, 250000, 0, 12, 100, 0}, 250000, 0, 0, 0},
    };
    for (const YearCase& c : cases) {
        const DepreciationResult r = ComputeDepreciation(c.in);
        // The four values are compared as one vector, so a failure prints them together with the
        // case name.
        EXPECT_EQ((std::vector<AssetYen>{r.basis, r.ordinary, r.deductible, r.closingBook}),
                  (std::vector<AssetYen>{c.basis, c.ordinary, c.deductible, c.closing}))
            << c.what;
    }
}

// Each year's closing book value is the next year's opening one.
std::vector<AssetYen> Chain(DepreciationInput in, int years, std::vector<bool>* spread = nullptr) {
    // Gets one ordinary amount per year, then the final book value as the last element: years + 1
    // entries.
    std::vector<AssetYen> amounts;
    for (int year = 0; year < years; ++year) {
        const DepreciationResult r = ComputeDepreciation(in);
        amounts.push_back(r.ordinary);
        if (spread)
            spread->push_back(r.spread);
        in.openingBook = r.closingBook;
    }
    amounts.push_back(in.openingBook);
    return amounts;
}

TEST(Depreciation, OldMethodCrossesNinetyFivePercentThenSpreadsOverFiveYears) {
    // 10,000,000 × 0.9 × 0.046 = 414,000 a year; 95 % leaves 500,000.
    EXPECT_EQ(OldMethodFloor(10000000), 500000);
    EXPECT_EQ(OldMethodFloor(10000001), 500001);  // 5 % rounded up: never past 95 %
    // (500,000 − 1) / 5 = 99,999.8, cut to 99,999.
    EXPECT_EQ(OldMethodSpreadYearly(10000000), 99999);
    std::vector<bool> spread;
    const std::vector<AssetYen> amounts =
        Chain({M::OldStraightLine, 10000000, 46, 12, 100, 800000}, 7, &spread);
    // From 800,000, a full 414,000 would cross the 500,000 floor, so year one takes 300,000. Four
    // years then take 99,999 each, and the fifth takes 500,000 − 399,996 − 1 = 100,003 to stop at
    // 1 yen. After that nothing is taken.
    EXPECT_EQ(amounts, (std::vector<AssetYen>{300000, 99999, 99999, 99999, 99999, 100003, 0, 1}));
    EXPECT_EQ(spread, (std::vector<bool>{false, true, true, true, true, true, true}));
    // Well above the floor, the basis is 90 % of cost: 9,000,000 × 0.046 = 414,000.
    const DepreciationResult before =
        ComputeDepreciation({M::OldStraightLine, 10000000, 46, 12, 100, 5000000});
    EXPECT_EQ(before.ordinary, 414000);
    EXPECT_EQ(before.basis, 9000000);
}

TEST(Depreciation, ThreeYearPoolIgnoresMonthsAndEndsAtZero) {
    // 150,000 / 3 = 50,000 a year whatever the months. For 100,001, the third year takes the
    // remainder of 33,335, leaving exactly 0.
    EXPECT_EQ(Chain({M::Pool3Years, 150000, 0, 2, 100, 150000}, 4),
              (std::vector<AssetYen>{50000, 50000, 50000, 0, 0}));
    EXPECT_EQ(Chain({M::Pool3Years, 100001, 0, 12, 100, 100001}, 3),
              (std::vector<AssetYen>{33333, 33333, 33335, 0}));
}

TEST(Depreciation, SecondHandSimplifiedLife) {
    // The expected rule: while not fully elapsed, (life − elapsed) + elapsed × 20 %. Once fully
    // elapsed, life × 20 %. Both are cut to whole years and never go below 2.
    const struct {
        int life, elapsed, expected;
    } cases[] = {
        {22, 10, 14},                // 12 + 10 × 20 % = 12 + 2
        {22, 22, 4},                 // fully elapsed: 22 × 20 % = 4.4, cut
        {22, 30, 4},  {47, 20, 31},  // 27 + 4
        {47, 7, 41},                 // 40 + 1.4, cut
        {4, 4, 2},                   // 0.8 → at least 2
        {2, 1, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondHandLife(c.life, c.elapsed), c.expected) << c.life << "/" << c.elapsed;
}

// The guidance counts the elapsed time in months and cuts to years at the end.
TEST(Depreciation, SecondHandSimplifiedLifeFromMonths) {
    const struct {
        int life, elapsedMonths, expected;
    } cases[] = {
        // Wooden house, 10 years 3 months: (264 − 123) + 123 × 0.2 = 141 + 24.6
        // = 165.6 months = 13.8 years → 13 (10 whole years would give 14).
        {22, 123, 13},
        // 30 years, 10 years 2 months: (360 − 122) + 24.4 = 262.4 months = 21.9 → 21.
        {30, 122, 21},
        // Reinforced concrete, 20 years 11 months: (564 − 251) + 50.2 = 363.2 → 30.
        {47, 251, 30},
        // Fully elapsed: 22 × 12 × 0.2 = 52.8 months = 4.4 → 4, however long ago.
        {22, 264, 4},
        {22, 400, 4},
        // Six months short of the end: 6 + 51.6 = 57.6 months = 4.8 → 4.
        {22, 258, 4},
        // Air conditioner, 6 years, 5 years 6 months: 6 + 13.2 = 19.2 months → 1 → at least 2.
        {6, 66, 2},
        {22, 0, 22},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondHandLifeFromMonths(c.life, c.elapsedMonths), c.expected)
            << c.life << "/" << c.elapsedMonths;
}

TEST(Depreciation, RatesLivesMonthsAndMethods) {
    EXPECT_EQ(StraightLineRate(22), 46);
    EXPECT_EQ(StraightLineRate(47), 22);
    EXPECT_EQ(StraightLineRate(2), 500);
    EXPECT_EQ(StraightLineRate(50), 20);
    // Lives outside 2 to 50 have no rate and give 0. A life of 2 gives 500, or 0.5.
    EXPECT_EQ(StraightLineRate(1), 0);
    EXPECT_EQ(StraightLineRate(51), 0);

    // The acquisition month counts, so April gives 9 and December gives 1. Any earlier year gives
    // 12, and a later year gives 0.
    const struct {
        int year, month, inYear, months;
    } months[] = {{2016, 4, 2016, 9},
                  {2016, 1, 2016, 12},
                  {2016, 12, 2016, 1},
                  {2015, 7, 2016, 12},
                  {2017, 1, 2016, 0}};
    for (const auto& m : months)
        EXPECT_EQ(MonthsInUse(m.year, m.month, m.inYear), m.months) << m.year << "/" << m.month;

    EXPECT_EQ(MethodForAcquisition(2007, 3), M::OldStraightLine);
    EXPECT_EQ(MethodForAcquisition(2007, 4), M::StraightLine);
    EXPECT_EQ(MethodForAcquisition(1998, 12), M::OldStraightLine);
    // Each method's name must map back to the same method.
    for (M method : {M::StraightLine, M::OldStraightLine, M::Pool3Years, M::SmallExpensed}) {
        M back = M::SmallExpensed;
        ASSERT_TRUE(DepreciationMethodFromName(DepreciationMethodName(method), back));
        EXPECT_EQ(back, method);
    }
    M unused = M::StraightLine;
    EXPECT_FALSE(DepreciationMethodFromName("定率法", unused));
}

TEST(Depreciation, RegisterTotalsAndBreaksWithThePreviousYear) {
    const FixedAsset house{"家屋", "1棟", 2015, 4,        12000000, M::StraightLine, 22,
                           46,     9,     80,   12000000, "770",    "160",           ""};
    const FixedAsset pool{"エアコン", "2台", 2015, 8,      150000, M::Pool3Years, 0,
                          0,          5,     100,  150000, "770",  "170",         ""};
    // The house takes 12,000,000 × 0.046 × 9/12 = 414,000, with 331,200 deductible at 80 %. The
    // pool takes 150,000 / 3 = 50,000 in full.
    const RegisterTotals totals = TotalsOf({house, pool});
    EXPECT_EQ(totals.ordinary, 414000 + 50000);
    EXPECT_EQ(totals.deductible, 331200 + 50000);
    EXPECT_EQ(totals.closingBook, 11586000 + 100000);

    // Carried assets open at last year's closing values, so no breaks are reported. A one-yen
    // difference and an asset acquired before the year with no earlier entry are each listed by
    // name.
    std::vector<FixedAsset> next = CarriedAssets({house, pool}, 2016);
    EXPECT_TRUE(RegisterBreaks({house, pool}, next, 2016).empty());
    next[0].openingBook = 11586001;
    FixedAsset bought = house;
    bought.name = "新築";
    bought.acquiredYear = 2016;  // acquired in the year: no predecessor needed
    FixedAsset unknown = pool;
    unknown.name = "倉庫";
    next.push_back(bought);
    next.push_back(unknown);
    EXPECT_EQ(RegisterBreaks({house, pool}, next, 2016),
              (std::vector<std::string>{"家屋: 期首 11586001, 前年の期末 11586000",
                                        "倉庫: 前年の台帳にありません"}));
}

}  // namespace
}  // namespace morvane::testing
