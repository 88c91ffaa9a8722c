// A private home let later: the decline of the private years at the old method
// of 1.5 times the life, counted in whole years, never past 95 % of the cost.

#include "core/engine/private_use.h"

#include <gtest/gtest.h>

namespace morvane::testing {
namespace {

TEST(PrivateUse, LongLifeAndItsOldRate) {
    const struct {
        int life, longLife, rate;
    } cases[] = {
        {22, 33, 31},  // wood
        {20, 30, 34},  // wooden frame with mortar
        {47, 70, 15},  // reinforced concrete
        {19, 28, 36},  // metal, up to 3 mm
        {27, 40, 25},  // metal, 3–4 mm
        {34, 51, 20},  // metal, over 4 mm
        {15, 22, 0},   // 22.5 cut; a life the table does not hold: the user gives the rate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrivateUseLife(c.life), c.longLife) << c.life;
        EXPECT_EQ(PrivateUseRate(c.longLife), c.rate) << c.life;
    }
}

TEST(PrivateUse, YearsCountAHalfYearOrMoreAsOne) {
    EXPECT_EQ(PrivateUseYears(129), 11);  // 10 years 9 months
    EXPECT_EQ(PrivateUseYears(126), 11);  // 10 years 6 months
    EXPECT_EQ(PrivateUseYears(125), 10);  // 10 years 5 months
    EXPECT_EQ(PrivateUseYears(5), 0);
}

TEST(PrivateUse, BookValueWhenLettingBegins) {
    const struct {
        const char* what;
        AssetYen cost;
        int rate, months, years;
        AssetYen decline, book;
    } cases[] = {
        // Wooden house of 20,000,000, lived in 10 years 9 months → 11 years:
        // 20,000,000 × 0.9 × 0.031 × 11 = 6,138,000.
        {"wood, 10y9m", 20000000, 31, 129, 11, 6138000, 13862000},
        // 10 years 5 months → 10 years: 20,000,000 × 0.9 × 0.031 × 10 = 5,580,000.
        {"wood, 10y5m", 20000000, 31, 125, 10, 5580000, 14420000},
        // Concrete of 30,000,000 for 35 years: × 0.9 × 0.015 × 35 = 14,175,000.
        {"concrete, 35y", 30000000, 15, 420, 35, 14175000, 15825000},
        // 40 years of wood would be 111.6 %: the decline stops at 95 %, 5 % stays.
        {"wood, 40y", 20000000, 31, 480, 40, 19000000, 1000000},
        // Yen fractions of the decline are cut: 1,234,567 × 0.9 × 0.031 × 3 = 103,333.26
        {"cut", 1234567, 31, 36, 3, 103333, 1131234},
        {"let at once", 20000000, 31, 4, 0, 0, 20000000},
    };
    for (const auto& c : cases) {
        const PrivateUseValue v = BookValueWhenLet(c.cost, c.rate, c.months);
        EXPECT_EQ((std::vector<AssetYen>{v.years, v.decline, v.bookValue}),
                  (std::vector<AssetYen>{c.years, c.decline, c.book}))
            << c.what;
    }
}

}  // namespace
}  // namespace morvane::testing
