// Statement files: encodings, headers found by their names, quoted fields, and
// lines that cannot be read listed with their numbers.

#include <gtest/gtest.h>

#include "bank_fixture.h"

namespace morvane::testing {
namespace {

// Line numbers count from 1 in the file; an amount on the side not used is 0.
struct Expected {
    int lineNumber;
    StatementDate date;
    const char* text;
    long long in, out;
};

// The count is asserted first so that the loop never indexes past the lines that were read.
void ExpectLines(const Statement& st, const std::vector<Expected>& expected) {
    ASSERT_EQ(st.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].lineNumber);
        const StatementLine& l = st.lines[i];
        EXPECT_EQ(l.lineNumber, expected[i].lineNumber);
        EXPECT_EQ(l.date, expected[i].date);
        EXPECT_EQ(l.text, expected[i].text);
        EXPECT_EQ(l.in, expected[i].in);
        EXPECT_EQ(l.out, expected[i].out);
    }
}

TEST(StatementReaderTest, SeparateColumnsWithWesternDatesInCp932) {
    const Statement st = ReadFixtureStatement("in_out_western.csv");
    EXPECT_EQ(st.encoding, StatementEncoding::Cp932);
    EXPECT_EQ(st.columns, (ColumnMap{3, 1, 2, 3, 4, 0, 5}));
    ExpectLines(st, {
                        {4, {2016, 4, 25}, "振込 ﾔﾏﾀﾞ ﾀﾛｳ", 80000, 0},
                        {5, {2016, 4, 27}, "ｽｲﾄﾞｳ, ﾄｳｷｮｳ", 0, 3210},
                        {6, {2016, 5, 6}, "ｺﾃｲｼｻﾝｾﾞｲ", 0, 12000},
                        {7, {2016, 5, 25}, "振込 ﾔﾏﾀﾞ ﾀﾛｳ", 80000, 0},
                        {8, {2016, 5, 31}, "ｶﾝﾘﾋ ﾐﾄﾞﾘｶﾝﾘ", 0, 5400},
                        {10, {2017, 1, 4}, "振込 ﾔﾏﾀﾞ ﾀﾛｳ", 80000, 0},
                    });
    ASSERT_EQ(st.unread.size(), 1u);
    EXPECT_EQ(st.unread[0].lineNumber, 9);
    EXPECT_EQ(st.unread[0].reason, "日付を読めません");
    EXPECT_EQ(st.unread[0].content, "５月末,利息,,12,\"1,339,402\"");
}

// In the signed column a positive amount is read as incoming and a negative one as outgoing, both
// kept positive.
TEST(StatementReaderTest, OneSignedColumnWithEraDates) {
    const Statement st = ReadFixtureStatement("signed_era.csv");
    EXPECT_EQ(st.encoding, StatementEncoding::Cp932);
    EXPECT_TRUE(st.columns.Signed());
    ExpectLines(st, {
                        {2, {2016, 4, 25}, "フリコミ　ヤマダ　タロウ", 80000, 0},
                        {3, {2016, 4, 28}, "フリコミ　カトウ　ハナコ", 65000, 0},
                        {4, {2016, 5, 9}, "シュウゼン　アオバコウムテン", 0, 43200},
                        {5, {2016, 5, 10}, "ﾃｽｳﾘｮｳ", 0, 324},
                    });
    ASSERT_EQ(st.unread.size(), 1u);
    EXPECT_EQ(st.unread[0].lineNumber, 6);
}

// The formula text comes through unchanged here; reading does not make text safe.
TEST(StatementReaderTest, Utf8WithByteOrderMark) {
    const Statement st = ReadFixtureStatement("utf8_bom.csv");
    EXPECT_EQ(st.encoding, StatementEncoding::Utf8WithBom);
    EXPECT_EQ(st.columns, (ColumnMap{1, 1, 2, 3, 4, 0, 5}));
    ExpectLines(st, {
                        {2, {2016, 4, 25}, "振込　ヤマダ　タロウ", 80000, 0},
                        {3, {2016, 5, 2}, "=HYPERLINK(\"x\")", 0, 1000},
                        {4, {2016, 5, 10}, "ﾃﾞﾝｷﾀﾞｲ ﾄｳﾃﾞﾝ", 0, 7560},
                    });
    EXPECT_TRUE(st.unread.empty());
}

// No mark but valid UTF-8 gives Utf8, and LF line ends are read as well as CR LF.
TEST(StatementReaderTest, Utf8WithoutMarkIsTakenAsUtf8) {
    const Statement st =
        ReadStatement("日付,摘要,出金,入金\n2016/04/01,家賃,,1000\n", std::nullopt);
    EXPECT_EQ(st.encoding, StatementEncoding::Utf8);
    ExpectLines(st, {{2, {2016, 4, 1}, "家賃", 1000, 0}});
}

TEST(StatementReaderTest, EveryUnreadableLineIsListedWithItsNumberAndReason) {
    const std::string bytes = Cp932Statement({
        "日付,摘要,出金,入金",
        "2016/04/01,ok,,1000",
        "2016/04/02,no money,,",
        "2016/04/03,both,10,20",
        "2016/04/04,bad amount,1.5,",
        "2016/04/31,bad date,,10",
        "昭和91年4月1日,past Showa,,10",
        "H99.1.5,past Heisei,,10",
        ",,,",
        "2016/04/05,after an empty line,5,",
    });
    // Added after encoding so that these bytes reach the reader as they are.
    std::string broken = bytes + "2016/04/06,\x82\xFF,5,\r\n";  // not CP932
    const Statement st = ReadStatement(broken, std::nullopt);
    ExpectLines(
        st, {{2, {2016, 4, 1}, "ok", 1000, 0}, {10, {2016, 4, 5}, "after an empty line", 0, 5}});
    struct Unread {
        int line;
        const char* reason;
    };
    const Unread unread[] = {{3, "金額がありません"},       {4, "入金と出金の両方があります"},
                             {5, "金額を読めません"},       {6, "日付を読めません"},
                             {7, "昭和は64年までです"},     {8, "平成は31年までです"},
                             {11, "文字コードを読めません"}};
    ASSERT_EQ(st.unread.size(), std::size(unread));
    for (std::size_t i = 0; i < std::size(unread); ++i) {
        EXPECT_EQ(st.unread[i].lineNumber, unread[i].line);
        EXPECT_EQ(st.unread[i].reason, unread[i].reason);
    }
}

TEST(StatementReaderTest, TheUsualSpellingsOfTheMoneyColumnsAreFound) {
    struct Case {
        const char* out;
        const char* in;
    };
    const Case cases[] = {
        {"お支払い金額", "お預り金額"}, {"お引き出し", "預かり金額"}, {"お引き出し", "お預け入れ"},
        {"お支払い金額", "受取金額"},   {"ｵ引ｷ出ｼ", "ｵ預ｹ入ﾚ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.out) + " / " + c.in);
        const Statement st = ReadStatement(Cp932Statement({
                                               "普通預金 入出金明細",
                                               std::string("日付,摘要,") + c.out + "," + c.in,
                                               "2016/04/25,ﾔﾁﾝ,,80000",
                                               "2016/04/27,ｽｲﾄﾞｳ,3210,",
                                           }),
                                           std::nullopt);
        EXPECT_EQ(st.columns, (ColumnMap{2, 1, 2, 3, 4, 0, 0}));
        ExpectLines(st,
                    {{3, {2016, 4, 25}, "ﾔﾁﾝ", 80000, 0}, {4, {2016, 4, 27}, "ｽｲﾄﾞｳ", 0, 3210}});
        EXPECT_TRUE(st.unread.empty());
    }
}

// ご融資 is not known, so the out column stays 0 and the map is incomplete: no line is read or
// listed, and the header names are given back.
TEST(StatementReaderTest, AHeaderWithANameNotKnownIsGivenAsFarAsItIsKnown) {
    const Statement st = ReadStatement(Cp932Statement({
                                           "ご利用明細",
                                           "日付,摘要,ご融資,お預り金額,残高",
                                           "2016/04/25,ﾔﾁﾝ,,80000,80000",
                                       }),
                                       std::nullopt);
    EXPECT_EQ(st.columns, (ColumnMap{2, 1, 2, 0, 4, 0, 5}));
    EXPECT_EQ(st.headerNames,
              (std::vector<std::string>{"日付", "摘要", "ご融資", "お預り金額", "残高"}));
    EXPECT_TRUE(st.lines.empty());
    EXPECT_TRUE(st.unread.empty());
}

TEST(StatementReaderTest, ColumnsThatDoNotFitTheFileLoseNoLine) {
    // Columns remembered for a file whose header was on line 3; this one has it on line 1.
    const std::string bytes = Cp932Statement({
        "日付,摘要,出金,入金,残高",
        "2016/04/25,ﾔﾁﾝ,,80000,80000",
        "2016/04/27,ｽｲﾄﾞｳ,3210,,76790",
        "2016/05/25,ﾔﾁﾝ,,80000,156790",
    });
    const Statement st = ReadStatement(bytes, ColumnMap{3, 1, 2, 3, 4, 0, 5});
    ExpectLines(st, {{4, {2016, 5, 25}, "ﾔﾁﾝ", 80000, 0}});
    ASSERT_EQ(st.unread.size(), 2u);
    EXPECT_EQ(st.unread[0].lineNumber, 2);
    EXPECT_EQ(st.unread[0].reason, "見出しの行より前に明細があります");
    EXPECT_EQ(st.unread[0].content, "2016/04/25,ﾔﾁﾝ,,80000,80000");
    EXPECT_EQ(st.unread[1].lineNumber, 3);
    EXPECT_EQ(st.unread[1].reason, "見出しの行に明細があります");
}

// Read with no map, the header is incomplete. With the given map the amount column is signed, so
// -500 is read as 500 out and 800 as 800 in; the quoted comma stays in the text and the fourth
// column is ignored.
TEST(StatementReaderTest, GivenColumnsOverrideTheHeader) {
    // A statement without a header: the user's columns say where things are.
    const std::string bytes = Cp932Statement({"2016/04/01,\"ｶ,ﾝﾘ\",-500,x", "20160402,ﾔﾁﾝ,800,y"});
    EXPECT_FALSE(ReadStatement(bytes, std::nullopt).columns.Complete());
    ColumnMap map;
    map.date = 1;
    map.text = 2;
    map.amount = 3;
    const Statement st = ReadStatement(bytes, map);
    ExpectLines(st, {{1, {2016, 4, 1}, "ｶ,ﾝﾘ", 0, 500}, {2, {2016, 4, 2}, "ﾔﾁﾝ", 800, 0}});
}

// Quotes are removed, doubled quotes become one, spaces around an unquoted field are trimmed, and
// a trailing comma gives an empty last field.
TEST(StatementReaderTest, QuotedFieldsLoseTheirQuotes) {
    EXPECT_EQ(StatementFields("\"a,b\",\"say \"\"hi\"\"\", c ,"),
              (std::vector<std::string>{"a,b", "say \"hi\"", "c", ""}));
}

}  // namespace
}  // namespace morvane::testing
