/*
 * Checks the conversion between Western years and era years. The era in force names each year, and
 * an era's first year reads as 元. WesternYear gives 0 for a number past an era's last year or for
 * an era it does not know.
 */
#include "core/books/era.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(EraTest, TheEraInForceNamesTheYear) {
    const struct {
        int year;
        const char* text;
    } cases[] = {
        {1989, "平成元年"}, {2001, "平成13年"}, {2016, "平成28年"}, {2018, "平成30年"},
        {2019, "令和元年"}, {2020, "令和2年"},  {2026, "令和8年"},  {2050, "令和32年"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(EraYearText(c.year), c.text);
    }
    EXPECT_EQ(EraOf(2019).name, "令和");
    EXPECT_EQ(EraOf(2019).number, "元");
    EXPECT_EQ(EraYear(2026), "令和8");
}

// 昭和 64 is 1989 and 平成 31 is 2019, the last years of those eras. 令和 has no end here, so 99 gives
// 2117.
TEST(EraTest, AYearPastTheEraEndIsNoYear) {
    const struct {
        const char* era;
        int number, year;
    } cases[] = {
        {"昭和", 64, 1989}, {"昭和", 65, 0}, {"昭和", 91, 0},    {"平成", 31, 2019},
        {"平成", 32, 0},    {"平成", 99, 0}, {"令和", 99, 2117}, {"大化", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.era) + std::to_string(c.number));
        EXPECT_EQ(WesternYear(c.era, c.number), c.year);
    }
}

}  // namespace
}  // namespace morvane
