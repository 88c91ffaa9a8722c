/*
 * Tests the text helpers that read and show the books: CSV splitting that respects quotes,
 * extracting and removing text, right-aligned and comma-grouped amounts, digit and month/day
 * checks, pattern matching, and number parsing. Malformed numbers are expected to throw
 * ConversionError.
 */
#include "core/books/text_fields.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/books/errors.h"

namespace morvane {
namespace {

// Quote marks stay in the field and hide the commas between them, and a doubled quote does not end
// the quoted stretch. An unclosed quote runs to the line's end, and a trailing comma gives an
// empty last field. 𠀋 is four bytes in UTF-8 and is never split.
TEST(SplitCsvFieldsTest, QuotedStretchesHideTheirCommas) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"A,\"x,y\",z,", {"A", "\"x,y\"", "z", ""}},
        {",,,", {"", "", "", ""}},
        {"現　金,\"a\"\"b\",末尾", {"現　金", "\"a\"\"b\"", "末尾"}},
        {"a,\"unclosed,b,c", {"a", "\"unclosed,b,c"}},  // runs to the end of the line
        {"\"q\"x,y", {"\"q\"x", "y"}},
        {"𠀋,\"𠀋,x\",y,", {"𠀋", "\"𠀋,x\"", "y", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> fields = SplitCsvFields(c.line);
        EXPECT_EQ(fields, c.fields);
        // Asking for a field one past the count gives an empty string rather than failing.
        EXPECT_EQ(FieldAt(fields, static_cast<int>(c.fields.size()) + 1), "");
    }
}

// An empty `start` means from the beginning and an empty `end` means to the end. NoEnd puts the
// whole text in `out`, while NoStart and EmptyPiece set it to "". OpenQuote leaves it untouched,
// which is why `out` starts as "unchanged".
TEST(ExtractBetweenTest, Cases) {
    struct Case {
        const char* s;
        const char* start;
        const char* q;
        const char* end;
        Extract code;
        const char* out;
    } cases[] = {
        {"65万円", "", "", "万", Extract::Found, "65"},
        {"なし", "", "", "万", Extract::NoEnd, "なし"},
        {"04/05", "", "", "/", Extract::Found, "04"},
        {"04/05", "/", "", "", Extract::Found, "05"},
        {"4月", "", "", "月", Extract::Found, "4"},
        {"abc", "/", "", "", Extract::NoStart, ""},
        {"/05", "", "", "/", Extract::EmptyPiece, ""},
        {"\"a/b", "", "\"", "/", Extract::OpenQuote, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        std::string out = "unchanged";
        EXPECT_EQ(ExtractBetween(c.s, c.start, c.q, c.end, out), c.code);
        EXPECT_EQ(out, c.out);
    }
}

// With a quote given, commas inside quotes survive, and so do the quotes themselves. An unclosed
// quote is reported instead.
TEST(RemoveTextTest, RemovesOutsideQuotesOnly) {
    std::string amount = "1,234,567";
    EXPECT_EQ(RemoveText(",", amount, ""), Removal::Done);
    EXPECT_EQ(amount, "1234567");
    std::string quoted = "a,\"b,c\",d";
    EXPECT_EQ(RemoveText(",", quoted, "\""), Removal::Done);
    EXPECT_EQ(quoted, "a\"b,c\"d");
    std::string open = "a,\"b,c";
    EXPECT_EQ(RemoveText(",", open, "\""), Removal::OpenQuote);
}

// RightAlignPlain drops commas and pads to the width. When the text does not fit, as with seven
// digits in 5, it fills the width with '#'. Width 0 only trims, and empty stays empty.
// RightAlignComma groups digits by three, with the sign before the first group ("-5000" in 8 gives
// "  -5,000"). It takes plain digits only, so commas in the input throw.
TEST(RightAlignTest, PlainAndComma) {
    EXPECT_EQ(RightAlignPlain("1,234", 6), "  1234");
    EXPECT_EQ(RightAlignPlain("1,234,567", 5), "#####");
    EXPECT_EQ(RightAlignPlain(" 12 ", 0), "12");
    EXPECT_EQ(RightAlignPlain("", 5), "");
    EXPECT_EQ(RightAlignComma("1234567", 0), "1,234,567");
    EXPECT_EQ(RightAlignComma("-5000", 8), "  -5,000");
    EXPECT_EQ(RightAlignComma("0", 0), "0");
    EXPECT_EQ(RightAlignComma("999", 0), "999");
    EXPECT_EQ(RightAlignComma("-100000", 0), "-100,000");
    EXPECT_THROW(RightAlignComma("12a", 0), ConversionError);
    EXPECT_THROW(RightAlignComma("1,234", 0), ConversionError);
}

TEST(FormatTest, WholeYenWithoutNegativeZero) {
    EXPECT_EQ(FormatPlain(0.0L), "0");
    // Negative zero is printed as "0", not "-0".
    EXPECT_EQ(FormatPlain(-0.0L), "0");
    EXPECT_EQ(FormatPlain(-1234567.0L), "-1234567");
    EXPECT_EQ(FormatComma(123456789012.0L), "123,456,789,012");
    EXPECT_EQ(FormatComma(-1000.0L), "-1,000");
}

// Leading zeros still count as a number, while full-width digits and a trailing sign do not.
TEST(CheckDigitTextTest, Cases) {
    EXPECT_EQ(CheckDigitText(""), DigitText::Empty);
    EXPECT_EQ(CheckDigitText("000"), DigitText::AllZeros);
    EXPECT_EQ(CheckDigitText("0100"), DigitText::Number);
    EXPECT_EQ(CheckDigitText("１２３"), DigitText::NotDigits);
    EXPECT_EQ(CheckDigitText("12-"), DigitText::NotDigits);
}

// The result names the padding: "4/5" is MD, "04/5" is MmD and "4/05" is MDd. Month 0, month 14, a
// three-digit month, a second slash and a missing month are refused.
TEST(CheckMonthDayTest, Cases) {
    struct Case {
        const char* text;
        const char* feb;
        MonthDay want;
    } cases[] = {
        {"14/01", "28", MonthDay::Invalid}, {"00/10", "28", MonthDay::Invalid},
        {"04/5x", "28", MonthDay::Invalid}, {"123/4", "28", MonthDay::Invalid},
        {"4/5", "28", MonthDay::MD},        {"", "28", MonthDay::Empty},
        {"04/5", "28", MonthDay::MmD},      {"4/05", "28", MonthDay::MDd},
        {"1/1/1", "28", MonthDay::Invalid}, {"/5", "28", MonthDay::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " feb " + c.feb);
        EXPECT_EQ(CheckMonthDay(c.text, c.feb), c.want);
    }
}

// Every day 0..32 of every month of a leap and a common year, written MM/DD and
// unpadded, is a date exactly when the calendar has it. Month 13, the closing
// period, is dated as December.
TEST(CheckMonthDayTest, AgreesWithTheCalendar) {
    namespace cal = std::chrono;
    // February's last day comes from std::chrono, 29 for 2016 and 28 for 2015. Days 0 and 32 are
    // never valid, and month 13 is checked as December.
    for (const int y : {2016, 2015}) {
        const cal::year year{y};
        const std::string feb =
            std::to_string(static_cast<unsigned>((year / cal::February / cal::last).day()));
        for (unsigned m = 1; m <= 13; ++m) {
            for (unsigned d = 0; d <= 32; ++d) {
                const bool ok =
                    cal::year_month_day{year, cal::month{m == 13 ? 12 : m}, cal::day{d}}.ok();
                char padded[8];
                // "13/32" plus its terminating null needs 6 bytes, which fits in 8.
                std::snprintf(padded, sizeof padded, "%02u/%02u", m, d);
                const std::string unpadded = std::to_string(m) + "/" + std::to_string(d);
                EXPECT_EQ(CheckMonthDay(padded, feb), ok ? MonthDay::MmDd : MonthDay::Invalid)
                    << padded << " in " << y;
                // Only validity is checked for the unpadded form, since its category depends on
                // the digits. For example "10/10" looks the same as its padded form.
                EXPECT_EQ(CheckMonthDay(unpadded, feb) != MonthDay::Invalid, ok)
                    << unpadded << " in " << y;
            }
        }
    }
}

// 0 means the whole pattern matched. Otherwise the result is the 1-based position in the pattern
// where matching failed: in "Y20a6" against ANZ, the 'a' arrives where the third pattern letter,
// Z, expects the end, giving 3. Without Z, trailing text such as "x" is allowed. -1 marks an
// unclosed quote.
TEST(MatchPatternTest, Cases) {
    struct Case {
        const char* text;
        const char* pattern;
        int want;
    } cases[] = {
        {"Y2016", "ANZ", 0}, {"Y20a6", "ANZ", 3},  {"2016", "ANZ", 1},
        {"", "ANZ", 1},      {"04/05", "N/NZ", 0}, {"04/", "N/NZ", 3},
        {"04", "N/NZ", 2},   {"Y2016x", "AN", 0},  {"ab\"c,d\"\"e\"f", "AL", 0},
        {"ab\"c", "AL", -1}, {"𠀋𠀋a", "WAZ", 0},  {"a𠀋1", "MZ", 0},
        {"#$", "KZ", 0},     {"  x", "BAZ", 0},    {"a1", "XZ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(MatchPattern(c.text, c.pattern), c.want);
    }
}

// Blanks around a number are allowed. Empty text, a lone sign, exponents, commas, letters and
// full-width digits are refused by both parsers, and ParseInt also refuses a decimal point.
TEST(ParseTest, NumbersAndIntegers) {
    EXPECT_EQ(ParseAmount("-120000"), -120000.0L);
    EXPECT_EQ(ParseAmount(" 5 "), 5.0L);
    EXPECT_EQ(ParseInt("42"), 42);
    for (const char* bad : {"", "-", "1e3", "12,000", "abc", "１"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseAmount(bad), ConversionError);
        EXPECT_THROW(ParseInt(bad), ConversionError);
    }
    EXPECT_THROW(ParseInt("1.5"), ConversionError);
}

}  // namespace
}  // namespace morvane
