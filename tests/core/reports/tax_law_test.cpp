// Who may use which method of the consumption-tax return, the exempt lease of
// land, the taxable period from the invoice registration, the years after the
// built-in rate table, and the two-rate year's local tax cut once.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/books/details_file.h"
#include "core/books/errors.h"
#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"
#include "core/reports/taxable_sales.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

// An independent calculator of one period: (1) in thousands, (2) at the
// national rate, (4) at the deemed ratio, the difference and its local tax.
struct Worked {
    TaxYen difference = 0;
    TaxYen local = 0;
};
Worked Work(TaxYen salesWithTax, int total, int national, int local, int ratio) {
    const TaxYen base = salesWithTax * 1000 / (1000 + total) / 1000 * 1000;
    const TaxYen tax = base * national / 1000;
    const TaxYen difference = tax - tax * ratio / 100;
    return {difference, difference * local / national};
}

TaxYen Hundreds(TaxYen v) {
    return v / 100 * 100;
}

// Line (16) opens or closes each method, on both sides of its limit.
TEST(TaxLaw, TheBasePeriodsSalesDecideTheMethod) {
    const struct {
        TaxMethod method;
        TaxYen base;
        const char* refused;  // a part of the reason, or nullptr: allowed
    } cases[] = {
        {TaxMethod::TwoTenths, 10'000'000, nullptr},
        {TaxMethod::TwoTenths, 10'000'001, "2割特例は使えません（平成28年改正法附則51条の2）"},
        {TaxMethod::TwoTenths, 12'000'000, "12,000,000円 が1,000万円を超える"},
        {TaxMethod::ThreeTenths, 10'000'000, nullptr},
        {TaxMethod::ThreeTenths, 10'000'001, "3割特例は使えません"},
        {TaxMethod::Simplified, 50'000'000, nullptr},
        {TaxMethod::Simplified, 50'000'001, "簡易課税は使えません（消費税法37条）"},
        {TaxMethod::Simplified, 60'000'000, "一般課税の計算はこのプログラムにはありません"},
        {TaxMethod::TwoTenths, 60'000'000, "簡易課税も使えません"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> why = MethodBaseRefusal(c.method, c.base);
        if (!c.refused) {
            EXPECT_FALSE(why) << c.base << " " << *why;
            continue;
        }
        ASSERT_TRUE(why) << c.base;
        EXPECT_NE(why->find(c.refused), std::string::npos) << *why;
    }
}

TEST(TaxLaw, EachSpecialRuleInItsYearsOnly) {
    const struct {
        int year;
        bool two, three;
    } cases[] = {{2022, false, false}, {2023, true, false}, {2026, true, false},
                 {2027, false, true},  {2028, false, true}, {2029, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MethodAllowedInYear(TaxMethod::TwoTenths, c.year), c.two) << c.year;
        EXPECT_EQ(MethodAllowedInYear(TaxMethod::ThreeTenths, c.year), c.three) << c.year;
        EXPECT_TRUE(MethodAllowedInYear(TaxMethod::Simplified, c.year)) << c.year;
    }
    EXPECT_EQ(TaxMethodFromName("3wari"), TaxMethod::ThreeTenths);
}

// The 10 % rate has no end: the years after the table take it, and the user's
// own rows for such a year still replace it.
TEST(TaxLaw, YearsAfterTheBuiltInTableKeepTheLastRates) {
    const TaxRateTable table = BuiltInTaxRateTable();
    for (const char* year : {"2027", "2028", "2040"}) {
        const std::vector<TaxRateRow> rows = TaxRateRowsOf(table, year);
        ASSERT_EQ(rows.size(), 1u) << year;
        EXPECT_EQ(
            (std::vector<int>{rows[0].year, rows[0].firstMonth, rows[0].lastMonth, rows[0].total,
                              rows[0].national, rows[0].local, rows[0].deemedRatio}),
            (std::vector<int>{ParseInt(year), 1, 13, 100, 78, 22, 40}))
            << year;
        EXPECT_EQ(rows[0].text, "L," + std::string(year) + ",01-13,10.0, 7.8, 2.2, 40,");
    }
    EXPECT_TRUE(TaxRateRowsOf(table, "2004").empty());
}

// 3割特例: 70 % of the output tax deducted. 1,656,000 with tax at 10 %.
TEST(TaxLaw, TheThreeTenthsRuleDeductsSeventyPercent) {
    const TaxRateTable table = BuiltInTaxRateTable();
    const TaxRateRow rate =
        RateForMethod(TaxRateRowsOf(table, "2027").at(0), TaxMethod::ThreeTenths);
    const TaxLines l = ComputeTaxReturn(rate, 1656000, {});
    const Worked w = Work(1656000, 100, 78, 22, 70);
    EXPECT_EQ(l[4], l[2] * 70 / 100);
    EXPECT_EQ(l[9], Hundreds(w.difference));
    EXPECT_EQ(l[20], Hundreds(Hundreds(w.difference) * 22 / 78));
    EXPECT_EQ(l[26], l[9] + l[20]);
}

class TaxLawYearTest : public ReportTest {
  protected:
    // A shop, a flat, a lot of land let under a tenant's shop (住宅用以外) and the
    // land tenant's parking (paved: taxable).
    void LandYear(const char* year) {
        books.TargetYear = year;
        Tenants({Tenant("田中商店", "01/01--12/31", "110000", ""),
                 Tenant("鈴木", "01/01--12/31", "80000", ""),
                 Tenant("地主借地人", "01/01--12/31", "50000", "")});
        Open({}, {Row("01/31", "100", "1,320,000", "700", "1,320,000", "田中商店 家賃"),
                  Row("03/31", "100", "960,000", "700", "960,000", "鈴木 家賃"),
                  Row("06/30", "100", "600,000", "700", "600,000", "地主借地人 地代"),
                  Row("09/30", "100", "55,000", "700", "55,000", "地主借地人 更新料"),
                  Row("10/01", "100", "110,000", "700", "110,000", "田中商店 10月分"),
                  Row("10/20", "100", "220,000", "700", "220,000", "田中商店 10月後半"),
                  Row("11/30", "100", "66,000", "700", "66,000", "地主借地人 駐車場代")});
        books.Details.properties = {{1, "店舗", PropertyUse::NonHousing, "", "", 1, 1},
                                    {2, "アパート", PropertyUse::Housing, "", "", 1, 4},
                                    {3, "貸地", PropertyUse::NonHousing, "", "", 1, 0}};
        books.Details.tenants = {{"田中商店", 1, "", {}, {}, 0, 0, std::nullopt},
                                 {"鈴木", 2, "", {}, {}, 0, 0, std::nullopt},
                                 {"地主借地人", 3, "", {}, {}, 0, 0, std::nullopt}};
    }
};

// A lease of land is exempt whatever its 用途; parking on it stays taxable.
TEST_F(TaxLawYearTest, LandIsExemptAndItsParkingIsNot) {
    LandYear("2024");
    const SalesBreakdown sales = TaxableSalesBreakdown(books, 1, 13);
    EXPECT_EQ(sales.exempt, 960000 + 600000 + 55000);
    EXPECT_EQ(sales.taxable, 1320000 + 110000 + 220000 + 66000);
    const std::vector<std::string> lines = SalesBreakdownLines(sales);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "地主借地人　賃貸料　655,000　非課税（土地の貸付け）"),
              lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "鈴木　賃貸料　960,000　非課税（住宅の貸付け）"),
        lines.end());
    books.Details.properties[2].kind = "駐車場";
    EXPECT_EQ(TaxableSalesBreakdown(books, 1, 13).exempt, 960000);
}

// The registration day starts the taxable period under every method; without
// one, 2023 under the 2割特例 starts in October as before.
TEST_F(TaxLawYearTest, TheRegistrationDayStartsTheTaxablePeriod) {
    LandYear("2023");
    const TaxRateRow year = TaxRateRowsOf(BuiltInTaxRateTable(), "2023").at(0);
    const struct {
        const char* registered;
        TaxMethod method;
        int month, day;
        TaxYen taxable;
    } cases[] = {
        {"", TaxMethod::Simplified, 1, 1, 1320000 + 110000 + 220000 + 66000},
        {"", TaxMethod::TwoTenths, 10, 1, 110000 + 220000 + 66000},
        {"2023/10/01", TaxMethod::Simplified, 10, 1, 110000 + 220000 + 66000},
        {"2023/10/15", TaxMethod::Simplified, 10, 15, 220000 + 66000},
        {"2023/10/15", TaxMethod::TwoTenths, 10, 15, 220000 + 66000},
        {"2024/04/01", TaxMethod::Simplified, 1, 1, 1320000 + 110000 + 220000 + 66000},
    };
    for (const auto& c : cases) {
        books.Details.etax.registered = c.registered;
        const TaxRateRow rate = RateForBooks(books, year, c.method);
        EXPECT_EQ((std::vector<int>{rate.firstMonth, rate.firstDay}),
                  (std::vector<int>{c.month, c.day}))
            << c.registered;
        EXPECT_EQ(TaxableSales(books, rate), c.taxable) << c.registered;
        const TaxLines l = ComputeTaxReturn(rate, TaxableSales(books, rate), {});
        const std::string period = TaxPeriodText(l, 2023);
        EXPECT_EQ(period, c.month == 1 ? std::string()
                                       : "課税期間 2023年" + std::to_string(c.month) + "月" +
                                             std::to_string(c.day) + "日～2023年12月31日");
        const std::string file = PrintFileBytes(TaxReturnPrintFile(books, l, c.method), kToday);
        EXPECT_EQ(file.find(Utf8ToCp932("\"課税期間 2023年")) != std::string::npos, c.month != 1);
    }
}

// The day is kept in 決算書明細.txt's e-Tax line only when given, so that a
// line of three fields is read as before and one of four read back whole.
TEST(TaxLaw, TheRegistrationDayIsKeptWithTheETaxLine) {
    StatementDetails d;
    d.etax = {"01101", "1234567890123456", ""};
    const std::string three = BuildDetailsFileBytes(d);
    EXPECT_EQ(three, Utf8ToCp932("E,\"01101\",\"1234567890123456\"\r\n"));
    EXPECT_EQ(ParseDetailsFileBytes(three, "決算書明細.txt").etax, d.etax);
    d.etax.registered = "2023/10/01";
    const std::string four = BuildDetailsFileBytes(d);
    EXPECT_EQ(four, Utf8ToCp932("E,\"01101\",\"1234567890123456\",\"2023/10/01\"\r\n"));
    EXPECT_EQ(ParseDetailsFileBytes(four, "決算書明細.txt").etax, d.etax);
    for (const char* bad : {"2023/09/30", "2023/10/32", "2023-10-01", "2025/02/29"}) {
        try {
            ParseDetailsFileBytes(
                Utf8ToCp932(std::string("E,\"01101\",\"1234567890123456\",\"") + bad + "\"\r\n"),
                "決算書明細.txt");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find("4 番目"), std::string::npos) << e.what();
        }
    }
}

// A year of two rates adds both periods' local tax and cuts the sum to 100 yen
// once: on one side of the boundary that equals the periods cut one by one, on
// the other it is 100 yen more.
TEST_F(TaxLawYearTest, TheTwoRateYearsLocalTaxIsCutOnce) {
    const TaxRateTable table = BuiltInTaxRateTable();
    const std::vector<TaxRateRow> rows = TaxRateRowsOf(table, "2019");
    ASSERT_EQ(rows.size(), 2u);
    const struct {
        TaxYen before, after;  // sales with tax at 8 % and at 10 %
        bool moreThanEachCut;
    } cases[] = {{2162160, 1102200, false}, {2170000, 1102200, true}};
    for (const auto& c : cases) {
        const Worked w8 = Work(c.before, 80, 63, 17, 40);
        const Worked w10 = Work(c.after, 100, 78, 22, 40);
        const TaxLines first = ComputeTaxReturn(rows[0], c.before, {});
        const TaxLines second = ComputeTaxReturn(rows[1], c.after, {});
        const TaxLines sum = CombinedTaxLines(first, second);
        EXPECT_EQ(sum[20], Hundreds(w8.local + w10.local)) << c.before;
        EXPECT_EQ(sum[9], Hundreds(w8.difference + w10.difference)) << c.before;
        EXPECT_EQ(sum[20] > first[20] + second[20], c.moreThanEachCut) << c.before;
        EXPECT_EQ(sum[26], sum[9] + sum[20]) << c.before;
    }
}

}  // namespace
}  // namespace morvane::testing
