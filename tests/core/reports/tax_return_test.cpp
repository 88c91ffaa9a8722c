// The consumption-tax return: the rate rows of a year, lines (1) to (26) in
// whole yen, the prompts' rounding, the combined year and the print file.

#include "core/reports/tax_return.h"

#include <random>

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "core/reports/tax_method.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

// Period 0 is the only row of a single-rate year, or the period before the change in a year of two
// rates, where 1 is the period after. at() throws when the year has no such period.
TaxRateRow Rate(const std::string& year, int period = 0) {
    return TaxRateRowsOf(BuiltInTaxRateTable(), year).at(period);
}

// Used both as the sales of a TaxCalculation and as a ready-made prompt entry passed to
// ComputeTaxReturn.
TaxPromptEntry Yen(TaxYen value) {
    return TaxSalesEntry(value);
}

using Entries = std::vector<std::pair<int, TaxPromptEntry>>;

// Lines are numbered from 1 but stored from index 0, so texts[n − 1] is line (n). Lines the
// expected vectors leave empty are printed blank.
std::vector<std::string> Texts(const TaxLines& lines) {
    std::vector<std::string> texts;
    for (int line = 1; line <= kTaxLineCount; ++line) texts.push_back(TaxAmountText(lines, line));
    return texts;
}

// The first field is C on a period followed by another in the same year and L on the year's last.
// Then come the year, the first and last month (13 being the closing month), the total, national
// and local rate in percent, and the deemed purchase ratio.
TEST(TaxRateRows, OneOrTwoPeriodsOrNone) {
    const TaxRateTable table = BuiltInTaxRateTable();
    const struct {
        const char* year;
        std::vector<std::string> rows;
    } cases[] = {
        {"2004", {}},
        {"2013", {"L,2013,01-13, 5.0, 4.0, 1.0, 50,"}},
        {"2014", {"C,2014,01-03, 5.0, 4.0, 1.0, 50,", "L,2014,04-13, 8.0, 6.3, 1.7, 50,"}},
        {"2017", {"L,2017,01-13, 8.0, 6.3, 1.7, 50,"}},
        {"2018", {"L,2018,01-13, 8.0, 6.3, 1.7, 40,"}},
        {"2019", {"C,2019,01-09, 8.0, 6.3, 1.7, 40,", "L,2019,10-13,10.0, 7.8, 2.2, 40,"}},
        {"2026", {"L,2026,01-13,10.0, 7.8, 2.2, 40,"}},
        {"2027", {"L,2027,01-13,10.0, 7.8, 2.2, 40,"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        for (const TaxRateRow& row : TaxRateRowsOf(table, c.year)) texts.push_back(row.text);
        EXPECT_EQ(texts, c.rows) << c.year;
    }
    // The integers hold rates in tenths of a percent: 10.0 % is 100 and 7.8 % is 78.
    const TaxRateRow after = Rate("2019", 1);
    EXPECT_EQ((std::vector<int>{after.firstMonth, after.lastMonth, after.total, after.national,
                                after.local, after.deemedRatio}),
              (std::vector<int>{10, 13, 100, 78, 22, 40}));
    // A year of one period is headed with the bare rate; the two periods of 2014 are marked 改正前
    // and 改正後.
    EXPECT_EQ(TaxHeading(Rate("2013"), true, 1), "(5％)");
    EXPECT_EQ(TaxHeading(Rate("2014"), false, 1), "(改正前 5％)");
    EXPECT_EQ(TaxHeading(Rate("2014", 1), false, 2), "(改正後 8％)");
    EXPECT_EQ(TaxHeading(Rate("2020"), true, 1), "(10％)");
}

TEST(TaxRateRows, TheRowsUpTo2017AreKeptAsTheyWere) {
    const std::vector<std::string>& texts = BuiltInTaxRateTexts();
    // Indexes 0, 9 and 13 fix the order and spacing of the built-in rows from 2005 to 2017.
    ASSERT_GE(texts.size(), 14u);
    EXPECT_EQ(texts[0], "L,2005,01-13, 5.0, 4.0, 1.0, 50,");
    EXPECT_EQ(texts[9], "C,2014,01-03, 5.0, 4.0, 1.0, 50,");
    EXPECT_EQ(texts[13], "L,2017,01-13, 8.0, 6.3, 1.7, 50,");
}

TEST(TaxRateRows, MalformedRowsAreRefusedWithTheirReason) {
    // Each text breaks one rule of a valid row. The breaks are an unknown kind, a two-digit year,
    // a one-digit month, a first month after the last, and month 14. Then a rate without or with
    // two decimals, national and local rates that do not add up to the total, a zero national
    // rate, a ratio over 100, a missing field and an extra one.
    for (const char* text :
         {"X,2016,01-13, 8.0, 6.3, 1.7, 50,", "L,16,01-13, 8.0, 6.3, 1.7, 50,",
          "L,2016,1-13, 8.0, 6.3, 1.7, 50,", "L,2016,05-03, 8.0, 6.3, 1.7, 50,",
          "L,2016,01-14, 8.0, 6.3, 1.7, 50,", "L,2016,01-13, 8, 6.3, 1.7, 50,",
          "L,2016,01-13, 8.0, 6.30, 1.7, 50,", "L,2016,01-13, 8.0, 6.3, 1.6, 50,",
          "L,2016,01-13, 1.0, 0.0, 1.0, 50,", "L,2016,01-13, 8.0, 6.3, 1.7, 101,",
          "L,2016,01-13, 8.0, 6.3, 1.7,", "L,2016,01-13, 8.0, 6.3, 1.7, 50, x,"}) {
        const ParsedRateRow parsed = ParseTaxRateRow(text);
        EXPECT_FALSE(parsed.row) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
    // The spaces before the numbers and the trailing comma are both optional.
    EXPECT_TRUE(ParseTaxRateRow("L,2016,01-13,8.0,6.3,1.7,50").row);
}

class TaxRateFileTest : public ::testing::Test {
  protected:
    // The rate file is looked up under this name in the directory given to LoadTaxRateTable.
    std::string File() const { return dir.File("消費税率.txt"); }
    TempDir dir;
};

TEST_F(TaxRateFileTest, NoFileGivesTheBuiltInRows) {
    const TaxRateTable table = LoadTaxRateTable(dir.path().string());
    // Without the file, the table holds only the built-in rows and names no user year.
    EXPECT_TRUE(table.userYears.empty());
    EXPECT_EQ(table.rows.size(), BuiltInTaxRateTexts().size());
}

TEST_F(TaxRateFileTest, TheUsersRowsReplaceAYearAndAddOthers) {
    // The # line and the blank line are skipped. 2024 gets a ratio of 80, 2027 gets two periods
    // with 12.0 % from July, and 2016 replaces its built-in ratio of 50 with 40.
    WriteCp932Lines(File(), {"# 2割特例", "L,2024,01-13,10.0, 7.8, 2.2, 80,", "",
                             "C,2027,01-06,10.0, 7.8, 2.2, 40,", "L,2027,07-13,12.0, 9.4, 2.6, 40,",
                             "L,2016,01-13, 8.0, 6.3, 1.7, 40,"});
    const TaxRateTable table = LoadTaxRateTable(dir.path().string());
    // userYears keeps the order of the file, not sorted.
    EXPECT_EQ(table.userYears, (std::vector<int>{2024, 2027, 2016}));
    const auto y2024 = TaxRateRowsOf(table, "2024");
    ASSERT_EQ(y2024.size(), 1u);
    EXPECT_EQ(y2024[0].deemedRatio, 80);
    EXPECT_EQ(TaxRateRowsOf(table, "2016").at(0).deemedRatio, 40);
    const auto y2027 = TaxRateRowsOf(table, "2027");
    ASSERT_EQ(y2027.size(), 2u);
    EXPECT_EQ(y2027[1].national, 94);
    // A year the file leaves out keeps its built-in row.
    EXPECT_EQ(TaxRateRowsOf(table, "2015").at(0).deemedRatio, 50);
    // The description of a user row names the file it came from.
    EXPECT_EQ(TaxRateDescription(y2024[0], true),
              "税率 10.0％（国 7.8％・地方 2.2％）　みなし仕入率 80％　［消費税率.txt］");
}

// Each case writes a whole file and expects the error to name the file's path and the line at
// fault. The faults are a comma inside a rate, a year not starting in month 1, a C row following
// another of its year, and a year left without an L row. The last two are an L row ending before
// month 13 and a year given twice.
TEST_F(TaxRateFileTest, AMalformedFileIsRefusedNamingTheFileAndTheLine) {
    const struct {
        std::vector<std::string> lines;
        const char* where;
    } cases[] = {
        {{"L,2024,01-13,10.0, 7.8, 2.2, 80,", "L,2025,01-13,10,0, 7.8, 2.2, 80,"}, " の 2 行目"},
        {{"L,2024,02-13,10.0, 7.8, 2.2, 80,"}, " の 1 行目"},
        {{"C,2024,01-06,10.0, 7.8, 2.2, 80,", "C,2024,07-09,10.0, 7.8, 2.2, 80,"}, " の 2 行目"},
        {{"C,2024,01-06,10.0, 7.8, 2.2, 80,"}, " の 1 行目"},
        {{"L,2024,01-12,10.0, 7.8, 2.2, 80,"}, " の 1 行目"},
        {{"L,2024,01-13,10.0, 7.8, 2.2, 80,", "L,2024,01-13,10.0, 7.8, 2.2, 80,"}, " の 2 行目"},
    };
    for (const auto& c : cases) {
        WriteCp932Lines(File(), c.lines);
        try {
            LoadTaxRateTable(dir.path().string());
            ADD_FAILURE() << "accepted " << c.lines.back();
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find(File() + c.where), std::string::npos) << e.what();
        }
    }
}

// At 5 %, (1) is 10,500,000 × 100/105 = 10,000,000, (2) is 4 % of it, and (4) is half of (2) at
// the 50 % ratio. (20) is 200,000 × 10/40 = 50,000, so (26) = 200,000 + 50,000.
TEST(TaxCalculation, TenMillionFiveHundredThousandAtFivePercent) {
    const TaxLines l = ComputeTaxReturn(Rate("2013"), 10500000, {});
    std::vector<std::string> expected(kTaxLineCount);
    expected[0] = "10,000,000";
    expected[1] = "400,000";
    expected[3] = "200,000";
    expected[6] = "200,000";
    expected[8] = "200,000";
    expected[10] = "200,000";
    expected[14] = "10,000,000";  // without tax
    expected[17] = "200,000";
    expected[19] = "50,000";
    expected[21] = "50,000";
    expected[25] = "250,000";
    EXPECT_EQ(Texts(l), expected);
}

TEST(TaxCalculation, LocalShareOfTheNationalTax) {
    // Without a deemed purchase ratio line (18) is the whole of line (2).
    TaxRateRow r8 = Rate("2016");
    r8.deemedRatio = 0;
    // 324,000 at 8 %: (1) 300,000, (2) 18,900; 18,900 × 17 ÷ 63 = 5,100.
    const TaxLines l8 = ComputeTaxReturn(r8, 324000, {});
    EXPECT_EQ(l8[1], 300000);
    EXPECT_EQ(l8[18], 18900);
    EXPECT_EQ(l8[20], 5100);
    TaxRateRow r10 = Rate("2019", 1);
    r10.deemedRatio = 0;
    // 1,100,000 at 10 %: (1) 1,000,000, (2) 78,000; 78,000 × 22 ÷ 78 = 22,000.
    const TaxLines l10 = ComputeTaxReturn(r10, 1100000, {});
    EXPECT_EQ(l10[2], 78000);
    EXPECT_EQ(l10[20], 22000);
    // (26) is the national 78,000 plus the local 22,000.
    EXPECT_EQ(l10[26], 100000);
}

TEST(TaxCalculation, RoundedLinesAreWholeThousandsAndHundreds) {
    // The fixed seed keeps the 400 draws the same on every run, and the four rates take turns.
    std::mt19937_64 random(20161231);
    std::uniform_int_distribution<TaxYen> sales(0, 500000000), small(0, 3000000);
    const TaxRateRow rates[] = {Rate("2013"), Rate("2016"), Rate("2019", 1), Rate("2018")};
    for (int i = 0; i < 400; ++i) {
        const TaxRateRow& rate = rates[i % 4];
        // Prompts (3), (5) and (6) keep exact yen, while the interim payments (10) and (21) are
        // read with a rounding of 100.
        const Entries entries = {{3, ReadTaxPromptText(std::to_string(small(random)), 0)},
                                 {5, ReadTaxPromptText(std::to_string(small(random)), 0)},
                                 {6, ReadTaxPromptText(std::to_string(small(random)), 0)},
                                 {10, ReadTaxPromptText(std::to_string(small(random)), 100)},
                                 {21, ReadTaxPromptText(std::to_string(small(random) / 4), 100)}};
        const TaxYen s = sales(random);
        const TaxLines l = ComputeTaxReturn(rate, s, entries);
        EXPECT_EQ(l[1] % 1000, 0) << s;
        // (1) never exceeds the sales without tax. With a total of 100 for 10 %, l[1] × 1100 must
        // not exceed s × 1000.
        EXPECT_LE(l[1] * (1000 + rate.total), s * 1000) << s;
        for (int line : {9, 11, 12, 20, 22, 23}) EXPECT_EQ(l[line] % 100, 0) << s << " " << line;
        // (26) adds the payable lines of both taxes and subtracts their refund lines.
        EXPECT_EQ(l[26], l[11] + l[22] - l[8] - l[12] - l[19] - l[23]);
        // A refund line and its payable counterpart are never shown together, and (13), (14), (24)
        // and (25) are never shown at all.
        EXPECT_FALSE(l.shown[8] && l.shown[9]);
        EXPECT_FALSE(l.shown[11] && l.shown[12]);
        EXPECT_FALSE(l.shown[22] && l.shown[23]);
        for (int line : {13, 14, 24, 25}) EXPECT_FALSE(l.shown[line]);
    }
}

// A rounding of 100 cuts an entry down to whole hundreds, and 0 keeps it. Spaces and commas are
// dropped, and an entry with nothing left is Empty. Signs, letters, full-width digits or 16 digits
// make it NotDigits with value 0.
TEST(TaxCalculation, PromptsRoundTheInterimPaymentsDown) {
    const struct {
        const char* text;
        int rounding;
        TaxPromptEntry::Kind kind;
        TaxYen value;
        const char* shown;
    } cases[] = {
        {"12,345", 100, TaxPromptEntry::Kind::Amount, 12300, "12,300"},
        {" 12345 ", 0, TaxPromptEntry::Kind::Amount, 12345, "12,345"},
        {"99", 100, TaxPromptEntry::Kind::Amount, 0, "0"},
        {"", 100, TaxPromptEntry::Kind::Empty, 0, ""},
        {" , ", 0, TaxPromptEntry::Kind::Empty, 0, ""},
        {"12a", 0, TaxPromptEntry::Kind::NotDigits, 0, ""},
        {"-500", 0, TaxPromptEntry::Kind::NotDigits, 0, ""},
        {"１２", 0, TaxPromptEntry::Kind::NotDigits, 0, ""},
        {"1234567890123456", 0, TaxPromptEntry::Kind::NotDigits, 0, ""},
    };
    for (const auto& c : cases) {
        const TaxPromptEntry e = ReadTaxPromptText(c.text, c.rounding);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.text, c.shown) << c.text;
    }
    const TaxLines l =
        ComputeTaxReturn(Rate("2013"), 10500000, {{10, ReadTaxPromptText("12,345", 100)}});
    EXPECT_EQ(TaxAmountText(l, 10), "12,300");
    // (11) = 200,000 − 12,300 = 187,700.
    EXPECT_EQ(l[11], 187700);
}

// (4) is 50 % of 63,000 and (7) = 31,500 + 100,000. (8) = 131,500 − 63,000 is a refund, leaving
// (9) blank and (11) at 0.
TEST(TaxCalculation, DeductionsAboveTheTaxGiveARefund) {
    // 1,080,000 at 8 %: (1) 1,000,000, (2) 63,000; bad debts 100,000.
    const TaxLines l = ComputeTaxReturn(Rate("2016"), 1080000, {{6, Yen(100000)}});
    EXPECT_EQ(TaxAmountText(l, 4), "31,500");
    EXPECT_EQ(TaxAmountText(l, 7), "131,500");
    EXPECT_EQ(TaxAmountText(l, 8), "68,500");
    EXPECT_EQ(TaxAmountText(l, 9), "");
    EXPECT_EQ(TaxAmountText(l, 11), "0");
    EXPECT_EQ(TaxAmountText(l, 17), "68,500");
    EXPECT_EQ(TaxAmountText(l, 18), "0");
    EXPECT_EQ(TaxAmountText(l, 19), "18,484");  // 68,500 × 17 ÷ 63, cut
    EXPECT_EQ(TaxAmountText(l, 20), "0");
    EXPECT_EQ(TaxAmountText(l, 22), "0");
    // (26) = −68,500 − 18,484, both refunds.
    EXPECT_EQ(TaxAmountText(l, 26), "-86,984");
}

TEST(TaxCalculation, InterimAboveTheTaxIsRefundedInHundreds) {
    const TaxLines l = ComputeTaxReturn(
        Rate("2013"), 10500000,
        {{10, ReadTaxPromptText("250,050", 100)}, {21, ReadTaxPromptText("60099", 100)}});
    EXPECT_EQ(TaxAmountText(l, 11), "");
    EXPECT_EQ(TaxAmountText(l, 12),
              "50,000");  // 200,000 − 250,000 (the prompt took 250,050 as 250,000)
    EXPECT_EQ(TaxAmountText(l, 23), "10,000");  // 50,000 − 60,000
    // (26) = −50,000 − 10,000, since only the two refund lines are left.
    EXPECT_EQ(l[26], -60000);
}

TEST(TaxCalculation, NoAtLineFifteenWithAnEmptyPromptComputesFromNothing) {
    // The empty entry at (15) takes the place of the 999,999 given. Every line is therefore 0, and
    // a journal row still comes out with an amount of 0.
    const TaxLines l = ComputeTaxReturn(Rate("2016"), 999999, {{15, TaxPromptEntry{}}});
    EXPECT_EQ(TaxAmountText(l, 15), "");
    EXPECT_EQ(TaxAmountText(l, 1), "0");
    EXPECT_EQ(TaxAmountText(l, 26), "0");
    EXPECT_EQ(TaxJournalRow(l).value().KariKin, "0");
}

TEST(TaxCalculation, StepByStepTheLinesAppearAsTheirEntriesComeIn) {
    // TaxCalculation works the return as far as the entries so far allow. (2) is known from the
    // sales, but (4) is not shown at first and is shown once the (5) prompt has been answered.
    TaxCalculation calc(Rate("2013"), Yen(10500000));
    EXPECT_EQ(calc.Lines()[2], 400000);
    EXPECT_FALSE(calc.Lines().shown[4]);
    std::vector<std::string> asked;
    // NextPrompt returns nothing once every prompt has an entry. Each prompt carries its line,
    // label and rounding.
    while (const auto prompt = calc.NextPrompt()) {
        asked.push_back(prompt->label + "/" + std::to_string(prompt->rounding));
        calc.Enter(TaxPromptEntry{});
        if (prompt->line == 5) {
            EXPECT_TRUE(calc.Lines().shown[4]);
        }
    }
    EXPECT_EQ(asked,
              (std::vector<std::string>{"(3)貸倒回収に係る消費税額/0", "(5)返還等対価に係る税額/0",
                                        "(6)貸倒れに係る税額/0", "(10)中間納付税額/100",
                                        "(16)基準期間の課税売上高/0", "(21)中間納付譲渡割額/100"}));
    // With every prompt left empty, the result equals the 10,500,000 case above.
    EXPECT_EQ(calc.Lines()[26], 250000);
}

TEST(TaxCalculation, WorkedReturnsOfBothMethods) {
    const struct {
        const char* year;
        TaxMethod method;
        TaxYen sales;               // with tax
        std::vector<TaxYen> lines;  // (1), (2), (4), (9), (15), (20), (26)
    } cases[] = {
        // (15) 4,567,890 × 100/110 = 4,152,627; (2) 4,152,000 × 7.8 %; (4) 40 % of (2), cut;
        // (9) 194,314 cut to 194,300; (20) 194,300 × 22/78 = 54,802 cut to 54,800.
        {"2024",
         TaxMethod::Simplified,
         4567890,
         {4152000, 323856, 129542, 194300, 4152627, 54800, 249100}},
        // 付表6: 80 % of (2) deducted, (9) 64,772 cut to 64,700, (20) 18,248 to 18,200.
        {"2026",
         TaxMethod::TwoTenths,
         4567890,
         {4152000, 323856, 259084, 64700, 4152627, 18200, 82900}},
        {"2016",
         TaxMethod::Simplified,
         10800000,
         {10000000, 630000, 315000, 315000, 10000000, 85000, 400000}},
    };
    // For 2016, 10,800,000 × 100/108 = 10,000,000, (2) is 630,000 and (4) half of it. (20) is
    // 315,000 × 17/63 = 85,000, so (26) is 400,000.
    for (const auto& c : cases) {
        // RateForMethod fits the year's row to the method before the computation; under the 2割特例
        // the deemed ratio becomes 80.
        const TaxLines l = ComputeTaxReturn(RateForMethod(Rate(c.year), c.method), c.sales, {});
        std::vector<TaxYen> got;
        for (int line : {1, 2, 4, 9, 15, 20, 26}) got.push_back(l[line]);
        EXPECT_EQ(got, c.lines) << c.year;
        // The sales with tax are kept on the lines as given.
        EXPECT_EQ(l.salesWithTax, c.sales);
    }
}

TEST(TaxMethods, TheTwoTenthsRuleIsForTheYears2023To2026Only) {
    for (int year : {2022, 2023, 2024, 2026, 2027})
        EXPECT_EQ(TwoTenthsAllowed(year), year >= 2023 && year <= 2026) << year;
    // The 2026 row relabeled as 2023 shows the 2割特例 moving the start of 2023 to October. 簡易課税
    // keeps January, and 2024 under the 2割特例 also starts in January.
    TaxRateRow y2023 = Rate("2026");
    y2023.year = 2023;
    const TaxRateRow two = RateForMethod(y2023, TaxMethod::TwoTenths);
    EXPECT_EQ((std::vector<int>{two.firstMonth, two.lastMonth, two.deemedRatio}),
              (std::vector<int>{10, 13, 80}));  // registered from October 2023
    EXPECT_EQ(RateForMethod(y2023, TaxMethod::Simplified).firstMonth, 1);
    EXPECT_EQ(RateForMethod(Rate("2024"), TaxMethod::TwoTenths).firstMonth, 1);
    EXPECT_EQ(TaxMethodFromName("2wari"), TaxMethod::TwoTenths);
    EXPECT_EQ(TaxMethodFromName("simplified"), TaxMethod::Simplified);
    EXPECT_FALSE(TaxMethodFromName("general"));
    // The message names the cheaper method and the difference, 249,100 − 82,900 = 166,200, taken
    // from the worked 2024 and 2026 results. Equal amounts get a message of their own.
    EXPECT_EQ(CheaperMethodLine(249100, 82900),
              "2割特例の方が 166,200円 少なくなります\n（簡易課税 249,100円・2割特例 82,900円）");
    EXPECT_EQ(CheaperMethodLine(0, 0),
              "どちらの方法でも税額は同じです\n（簡易課税 0円・2割特例 0円）");
}

class TaxYearTest : public ReportTest {};

TEST_F(TaxYearTest, AShopIsTaxedAndAFlatIsNotInOneYear) {
    books.TargetYear = "2024";
    Tenants({Tenant("田中商店", "01/01--12/31", "110000", ""),
             Tenant("鈴木", "01/01--12/31", "80000", "")});
    Open({}, {Row("01/31", "100", "1,320,000", "700", "1,320,000", "田中商店 家賃"),
              Row("01/31", "100", "960,000", "700", "960,000", "鈴木 家賃"),
              Row("02/01", "100", "160,000", "710", "160,000", "鈴木 礼金")});
    // Both tenants are on one property marked NonHousing, but 鈴木's own entry says Housing. His
    // rent and 礼金 therefore drop out of the taxable sales, and only the shop's 1,320,000 is taxed.
    books.Details.properties = {{1, "つばき荘", PropertyUse::NonHousing, "", "", 1, 2}};
    books.Details.tenants = {{"田中商店", 1, "", {}, {}, 0, 0, std::nullopt},
                             {"鈴木", 1, "", {}, {}, 0, 0, PropertyUse::Housing}};
    const std::vector<TaxRateRow> rates = TaxRateRowsOf(BuiltInTaxRateTable(), "2024");
    // The shop's 1,320,000 only: (15) 1,200,000, (2) 93,600, (9) 56,160 → 56,100,
    // (20) 56,100 × 22/78 = 15,823 → 15,800.
    const TaxLines l = ComputeTaxReturn(rates[0], TaxableSales(books, rates[0]), {});
    EXPECT_EQ(l[15], 1200000);
    EXPECT_EQ(l[26], 56100 + 15800);
    // TaxFromBooks returns (26) for the method: 56,100 + 15,800.
    EXPECT_EQ(TaxFromBooks(books, rates, TaxMethod::Simplified), 71900);
    // 2割特例: (9) 93,600 − 74,880 = 18,720 → 18,700, (20) 5,274 → 5,200.
    EXPECT_EQ(TaxFromBooks(books, rates, TaxMethod::TwoTenths), 18700 + 5200);
}

TEST_F(TaxYearTest, TwoPeriodsOf2014AndTheirSum) {
    books.TargetYear = "2014";
    // The first period's sales are 2,100,000, from February rent and the March 更新料. The second's
    // are 3,240,000, from April rent and the closing month's 雑収入. The 5,000 credited to code 740
    // is left out.
    Open({}, {Row("02/01", "100", "1,050,000", "700", "1,050,000", "家賃 2月"),
              Row("03/31", "100", "1,050,000", "710", "1,050,000", "更新料"),
              Row("04/30", "100", "2,160,000", "700", "2,160,000", "家賃 4月"),
              Row("12/31", "100", "5,000", "740", "5,000", "経費は売上でない"),
              Row("13/31", "100", "1,080,000", "720", "1,080,000", "決算 雑収入")});
    const auto rows = TaxRateRowsOf(BuiltInTaxRateTable(), "2014");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TaxableSales(books, rows[0]), 2100000);
    EXPECT_EQ(TaxableSales(books, rows[1]), 3240000);
    const TaxLines before = ComputeTaxReturn(rows[0], TaxableSales(books, rows[0]), {});
    const TaxLines after = ComputeTaxReturn(rows[1], TaxableSales(books, rows[1]), {});
    EXPECT_EQ(before[1], 2000000);  // 2,100,000 × 100/105
    EXPECT_EQ(before[2], 80000);    // 4 %
    EXPECT_EQ(after[1], 3000000);   // 3,240,000 × 100/108
    EXPECT_EQ(after[2], 189000);    // 6.3 %
    const TaxLines sum = CombinedTaxLines(before, after);
    // The two periods are added line by line: 2,000,000 + 3,000,000 and 80,000 + 189,000.
    EXPECT_EQ(sum[1], 5000000);
    EXPECT_EQ(sum[2], 269000);
    EXPECT_EQ(sum[26], before[26] + after[26]);
    EXPECT_EQ(TaxAmountText(sum, 13), "0");          // never computed, shown as 0 in the sum
    EXPECT_EQ(TaxAmountText(sum, 15), "5,000,000");  // both periods without tax
}

TEST_F(TaxYearTest, A2019YearSplitAtSeptember) {
    books.TargetYear = "2019";
    // September still falls in the 8 % period, and October opens the 10 % one.
    Open({}, {Row("09/30", "100", "2,160,000", "700", "2,160,000", "家賃 9月"),
              Row("10/31", "100", "1,100,000", "700", "1,100,000", "家賃 10月")});
    const auto rows = TaxRateRowsOf(BuiltInTaxRateTable(), "2019");
    ASSERT_EQ(rows.size(), 2u);
    const TaxLines before = ComputeTaxReturn(rows[0], TaxableSales(books, rows[0]), {});
    const TaxLines after = ComputeTaxReturn(rows[1], TaxableSales(books, rows[1]), {});
    // Before: (1) 2,000,000, (2) 126,000, (4) 50,400 at 40 %, (9) 75,600, (20) 75,600 × 17 ÷ 63.
    EXPECT_EQ(before[4], 50400);
    EXPECT_EQ(before[9], 75600);
    EXPECT_EQ(before[20], 20400);
    // After: (1) 1,000,000, (2) 78,000, (4) 31,200, (9) 46,800, (20) 46,800 × 22 ÷ 78 = 13,200.
    EXPECT_EQ(after[2], 78000);
    EXPECT_EQ(after[9], 46800);
    EXPECT_EQ(after[20], 13200);
    // Here each period's (9) and (20) already end in hundreds, so the combined (26) equals their
    // plain sum.
    EXPECT_EQ(CombinedTaxLines(before, after)[26], 75600 + 20400 + 46800 + 13200);
}

TEST_F(TaxYearTest, TwoRatesAreAddedBeforeTheCutTo100Yen) {
    books.TargetYear = "2019";
    Open({}, {Row("09/30", "100", "2,162,160", "700", "2,162,160", "家賃 9月"),
              Row("10/31", "100", "1,102,200", "700", "1,102,200", "家賃 10月")});
    const auto rows = TaxRateRowsOf(BuiltInTaxRateTable(), "2019");
    ASSERT_EQ(rows.size(), 2u);
    const TaxLines before = ComputeTaxReturn(rows[0], TaxableSales(books, rows[0]), {});
    const TaxLines after = ComputeTaxReturn(rows[1], TaxableSales(books, rows[1]), {});
    // (2) − (4): 126,126 − 50,450 = 75,676 at 8 %, 78,156 − 31,262 = 46,894 at 10 %.
    EXPECT_EQ(before[9], 75600);
    EXPECT_EQ(after[9], 46800);
    const TaxLines sum = CombinedTaxLines(before, after);
    EXPECT_EQ(sum[9], 122500);  // 122,570 cut once, not 75,600 + 46,800
    EXPECT_EQ(sum[11], 122500);
    EXPECT_EQ(sum[18], 122500);
    EXPECT_EQ(sum[20], 33600);  // 75,676 × 17/63 + 46,894 × 22/78 = 20,420 + 13,226
    EXPECT_EQ(sum[22], 33600);
    // (26) = 122,500 + 33,600.
    EXPECT_EQ(sum[26], 156100);
    EXPECT_EQ(sum[2], before[2] + after[2]);
}

TEST_F(TaxYearTest, PrintFileAndJournalRow) {
    const TaxLines l = ComputeTaxReturn(Rate("2013"), 10500000, {});
    // Every line label is quoted, with a blank amount for a line not shown. The file closes with
    // EOCSVR and the count of the 29 lines above it, and the heading takes 2016 from the fixture's
    // books.
    EXPECT_EQ(PrintFileBytes(TaxReturnPrintFile(books, l), kToday),
              FileOf({"消費税申告書：2016年,2016/01/30,",
                      "\"*** 消費税の税額の計算 ***\",,",
                      "\"(１) 課税標準額\",10000000,",
                      "\"(２) 消費税額\",400000,",
                      "\"(３) 貸倒回収に係る消費税額\",,",
                      "\"(４) 控除対象仕入税額\",200000,",
                      "\"(５) 返還等対価に係る税額\",,",
                      "\"(６) 貸倒れに係る税額\",,",
                      "\"(７) 控除税額小計\",200000,",
                      "\"(８) 控除不足還付税額\",,",
                      "\"(９) 差引税額\",200000,",
                      "\"(10) 中間納付税額\",,",
                      "\"(11) 納付税額\",200000,",
                      "\"(12) 中間納付還付税額\",,",
                      "\"(13) 既確定税額\",,",
                      "\"(14) 差引納付税額\",,",
                      "\"(15) この課税期間の課税売上高\",10000000,",
                      "\"(16) 基準期間の課税売上高\",,",
                      "\"*** 地方消費税の税額の計算 ***\",,",
                      "\"(17) 控除不足還付税額\",,",
                      "\"(18) 差引税額\",200000,",
                      "\"(19) 還付額\",,",
                      "\"(20) 納税額\",50000,",
                      "\"(21) 中間納付譲渡割額\",,",
                      "\"(22) 納付譲渡割額\",50000,",
                      "\"(23) 中間納付還付譲渡割額\",,",
                      "\"(24) 既確定譲渡割額\",,",
                      "\"(25) 差引納付譲渡割額\",,",
                      "\"(26) 消費税,地方消費税の合計\",250000,",
                      "EOCSVR,29,"}));
    // The journal row books (26) as 租税公課 against 未払金, with 消費税 as its comment and no date.
    const auto row = TaxJournalRow(l);
    ASSERT_TRUE(row);
    EXPECT_EQ((std::vector<std::string>{row->KariCode, row->KariName, row->KariKin, row->KasiCode,
                                        row->KasiName, row->KasiKin, row->Comnt, row->MonDay}),
              (std::vector<std::string>{"740", "租税公課", "250,000", "410", "未払金", "250,000",
                                        "消費税", ""}));
    // Empty lines give no journal row.
    EXPECT_FALSE(TaxJournalRow(TaxLines{}));
}

}  // namespace
}  // namespace morvane::testing
