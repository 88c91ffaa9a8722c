// The consumption-tax return as e-Tax data: both methods valid against the
// procedure schema as a whole, and its boxes the return's own lines.

#include <gtest/gtest.h>

#include <regex>

#include "core/reports/etax_tax_return.h"
#include "core/reports/tax_method.h"
#include "etax/xsd_check.h"
#include "print/print_fixture.h"

namespace morvane::testing {

namespace {

// SetUp gives every test the registration, because without a userId the return is refused, as
// RefusedForAnEightPercentYearAndWithoutTheRegistration shows.
class EtaxTaxReturnTest : public DemoYearTest {
  protected:
    void SetUp() override {
        DemoYearTest::SetUp();
        books.Details.etax = {"01101", "1234567890123456"};
    }

    // The worked return of 4,567,890 yen with tax in the year by the method.
    EtaxTaxInput Input(const char* year, TaxMethod method) {
        // The target year is set before the lookup. The first rate row of that year is adjusted
        // for the method, then the return is computed on 4,567,890 yen with one entry keyed 10 of
        // 100,000.
        books.TargetYear = year;
        const TaxRateRow rate = RateForMethod(Rows(year).at(0), method);
        return {rate, method, ComputeTaxReturn(rate, 4567890, {{10, TaxSalesEntry(100000)}})};
    }

    // Rows of the built-in rate table for one year.
    std::vector<TaxRateRow> Rows(const char* year) {
        return TaxRateRowsOf(BuiltInTaxRateTable(), year);
    }

    // Validates against the consumption-tax procedure schema and stops the test with an install
    // hint when xmllint cannot run.
    void ExpectValid(const std::string& xml) {
        const XsdResult result = ValidateConsumptionTaxDocument(xml, root.path().string());
        ASSERT_TRUE(result.ran) << "xmllint が見つかりません: libxml2-utils を入れてください";
        EXPECT_TRUE(result.valid) << result.output;
    }
};

// The figures fit this arithmetic: 4,567,890 × 100/110 = 4,152,627, cut to 4,152,000. 7.8% of that
// is 323,856, and 40% of that is 129,542. The difference 194,314 is cut to 194,300, leaving 94,300
// after 100,000. gen:yy 6 is the Reiwa year of 2024. The simplified method writes neither SHB070
// nor ABY00000.
TEST_F(EtaxTaxReturnTest, TheSimplifiedMethodWithSchedules43And53) {
    const EtaxTaxInput input = Input("2024", TaxMethod::Simplified);
    const std::string xml = BuildEtaxTaxReturn(books, input, kPrintDate);
    ExpectValid(xml);
    const struct {
        const char* box;
        const char* text;
    } cases[] = {
        {"ABI00010", "4152000"}, {"ABI00020", "323856"},  {"ABI00050", "129542"},
        {"ABI00100", "194300"},  {"ABI00110", "100000"},  {"ABI00120", "94300"},
        {"ABI00170", "4152627"}, {"ABJ00060", "54800"},   {"ABJ00130", "149100"},
        {"ABL00190", "4152"},    {"ABP00050", "4152627"}, {"ABV00010", "194300"},
        {"DUB00020", "4152000"}, {"DUF00040", "129542"},  {"DVB00160", "323856"},
        {"DVC00040", "129542"},  {"gen:yy", "6"},         {"procedure_CD", "RSH0030"},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxText(xml, c.box), c.text) << c.box;
    EXPECT_EQ(xml.find("<SHB070"), std::string::npos);
    EXPECT_EQ(xml.find("<ABY00000>"), std::string::npos);
}

// The values fit this arithmetic: 80% of 323,856 is 259,084, leaving 64,772, cut to 64,700. Adding
// 18,200 gives the 82,900 of the comment below. ABY00000 is written with kubun_CD 1, and neither
// SHB047 nor SHB067 appears.
TEST_F(EtaxTaxReturnTest, TheTwoTenthsRuleWithSchedule6) {
    const EtaxTaxInput input = Input("2026", TaxMethod::TwoTenths);
    const std::string xml = BuildEtaxTaxReturn(books, input, kPrintDate);
    ExpectValid(xml);
    EXPECT_EQ(BoxText(xml, "AYC00040"), "259084");
    EXPECT_EQ(BoxText(xml, "AYB00240"), "323856");
    EXPECT_EQ(BoxText(xml, "ABJ00130"), "-17100");  // 82,900 less the interim 100,000
    EXPECT_NE(xml.find("<ABY00000>\n      <kubun_CD>1</kubun_CD>"), std::string::npos);
    EXPECT_EQ(xml.find("<SHB047"), std::string::npos);
    EXPECT_EQ(xml.find("<SHB067"), std::string::npos);
}

// No 2023 row is used; the 2024 row is relabelled 2023. The regex lets whitespace fall between
// elements and requires the period to start on Reiwa 5 (era 5), October 1.
TEST_F(EtaxTaxReturnTest, In2023TheTwoTenthsPeriodBeginsInOctober) {
    TaxRateRow rate = Rows("2024").at(0);
    rate.year = 2023;
    books.TargetYear = "2023";
    rate = RateForMethod(rate, TaxMethod::TwoTenths);
    const std::string xml = BuildEtaxTaxReturn(
        books, {rate, TaxMethod::TwoTenths, ComputeTaxReturn(rate, 1100000, {})}, kPrintDate);
    ExpectValid(xml);
    const std::regex from(
        "<KAZEI_KIKAN_FROM ID=\"KAZEI_KIKAN_FROM\">\\s*<gen:era>5</gen:era>\\s*"
        "<gen:yy>5</gen:yy>\\s*<gen:mm>10</gen:mm>\\s*<gen:dd>1</gen:dd>");
    EXPECT_TRUE(std::regex_search(xml, from)) << xml.substr(0, 1500);
}

// Registered as an invoice issuer during 2023: the period of the simplified
// method (and of the 2割特例) starts on that day, and the file stays valid.
TEST_F(EtaxTaxReturnTest, The2023PeriodBeginsOnTheRegistrationDayUnderEveryMethod) {
    books.TargetYear = "2023";
    books.Details.etax.registered = "2023/11/15";
    TaxRateRow year = Rows("2024").at(0);
    year.year = 2023;
    for (TaxMethod method : {TaxMethod::Simplified, TaxMethod::TwoTenths}) {
        const TaxRateRow rate = RateForBooks(books, year, method);
        const std::string xml = BuildEtaxTaxReturn(
            books, {rate, method, ComputeTaxReturn(rate, 1100000, {})}, kPrintDate);
        ExpectValid(xml);
        const std::regex from(
            "<KAZEI_KIKAN_FROM ID=\"KAZEI_KIKAN_FROM\">\\s*<gen:era>5</gen:era>\\s*"
            "<gen:yy>5</gen:yy>\\s*<gen:mm>11</gen:mm>\\s*<gen:dd>15</gen:dd>");
        EXPECT_TRUE(std::regex_search(xml, from)) << xml.substr(0, 1500);
    }
}

// The 3割特例's forms have no known e-Tax version: refused before anything is made.
TEST_F(EtaxTaxReturnTest, TheThreeTenthsRuleHasNoETaxDataYet) {
    // The same 2027 rows are refused only for the three-tenths method; the simplified method gets
    // no refusal.
    EXPECT_EQ(EtaxTaxRefusal(books, Rows("2027"), TaxMethod::ThreeTenths),
              kEtaxTaxThreeTenthsUnknown);
    EXPECT_FALSE(EtaxTaxRefusal(books, Rows("2027"), TaxMethod::Simplified));
}

TEST_F(EtaxTaxReturnTest, RefusedForAnEightPercentYearAndWithoutTheRegistration) {
    // The 2016 and 2019 rows are refused as not ten percent, and 2024 is accepted until the userId
    // is cleared.
    EXPECT_EQ(EtaxTaxRefusal(books, Rows("2016")), kEtaxTaxNotTenPercent);
    EXPECT_EQ(EtaxTaxRefusal(books, Rows("2019")), kEtaxTaxNotTenPercent);
    EXPECT_FALSE(EtaxTaxRefusal(books, Rows("2024")));
    books.Details.etax.userId.clear();
    EXPECT_EQ(EtaxTaxRefusal(books, Rows("2024")), kEtaxTaxNoRegistration);
}

}  // namespace

}  // namespace morvane::testing
