// Texts, era years and telephone numbers as the e-Tax base types take them.

#include <gtest/gtest.h>

#include "core/books/errors.h"
#include "core/reports/etax_values.h"

namespace morvane::testing {

namespace {

// A max of 0 keeps the whole text. The lines flag decides whether CR LF becomes "\n" or a single
// space. Half-width kana become full-width with their marks joined (ｳﾞ → ヴ, ﾊﾟ → パ). ℃ becomes a
// full-width ？, while ①, "." and ㎡ stay.
TEST(EtaxValuesTest, TextsKeepOnlyTheAllowedCharacters) {
    const struct {
        const char* name;
        const char* text;
        std::size_t max;
        bool lines;
        const char* expected;
    } cases[] = {
        {"half-width kana made full-width", "ﾓﾙｳﾞｧﾝ ﾊﾟｰｸ", 0, false, "モルヴァン パーク"},
        {"a sign outside the blocks", "20℃の部屋", 0, false, "20？の部屋"},
        {"cut to the box's length", "一二三四五六", 4, false, "一二三四"},
        {"line ends in a one-line box", "一行目\r\n二行目", 0, false, "一行目 二行目"},
        {"line ends kept where allowed", "一行目\r\n二行目", 0, true, "一行目\n二行目"},
        {"area and circled figures kept", "①52.3㎡", 0, false, "①52.3㎡"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EtaxText(c.text, c.max, c.lines), c.expected);
    }
}

// The border cases are 2019/4 as era 4, year 31, 2019/5 as era 5, year 1, and 1988/3 as era 3,
// year 63. 1920 gets no era number at all.
TEST(EtaxValuesTest, EraOfAMonth) {
    const struct {
        int year, month, era, number;
    } cases[] = {
        {2016, 12, 4, 28}, {2019, 4, 4, 31}, {2019, 5, 5, 1}, {2024, 1, 5, 6}, {1988, 3, 3, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
        const auto era = EraNumberOf(c.year, c.month);
        ASSERT_TRUE(era);
        EXPECT_EQ(era->era, c.era);
        EXPECT_EQ(era->year, c.number);
    }
    EXPECT_FALSE(EraNumberOf(1920, 1));
}

// Full-width digits and parentheses are read like ASCII ones. Eleven digits without separators
// split 3-4-4, but ten digits without separators, and an empty number, give no element.
// XmlDocument puts the declaration in front either way.
TEST(EtaxValuesTest, TelephoneNumbersSplitIntoTheirThreeParts) {
    const struct {
        const char* phone;
        const char* expected;  // the element's text, "" when left out
    } cases[] = {
        {"03-1234-5678",
         "<T>\n <gen:tel1>03</gen:tel1>\n <gen:tel2>1234</gen:tel2>\n "
         "<gen:tel3>5678</gen:tel3>\n</T>\n"},
        {"０３（１２３４）５６７８",
         "<T>\n <gen:tel1>03</gen:tel1>\n <gen:tel2>1234</gen:tel2>\n "
         "<gen:tel3>5678</gen:tel3>\n</T>\n"},
        {"09012345678",
         "<T>\n <gen:tel1>090</gen:tel1>\n <gen:tel2>1234</gen:tel2>\n "
         "<gen:tel3>5678</gen:tel3>\n</T>\n"},
        {"0312345678", ""},
        {"", ""},
    };
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(XmlDocument(PhoneElement("T", c.phone)), declaration + c.expected);
    }
}

// A slash date becomes the dashed XSD date, and a date written with an era name throws
// ConversionError.
TEST(EtaxValuesTest, TheMakingDateMustBeADate) {
    EXPECT_EQ(XsdDate("2017/01/10"), "2017-01-10");
    EXPECT_THROW(XsdDate("平成29年1月10日"), ConversionError);
}

}  // namespace

}  // namespace morvane::testing
