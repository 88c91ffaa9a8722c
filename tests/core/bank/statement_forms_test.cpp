// The dates, amounts and header names that bank statements write.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/bank/statement_amount.h"
#include "core/bank/statement_columns.h"
#include "core/bank/statement_date.h"

namespace morvane::testing {
namespace {

// Accepted: slash, hyphen, eight digits, 年月日 and full-width forms; era letters H, R and S in
// either case with dots or slashes; era names with 元年 as year 1. H28 is 2016, R6 is 2024, S64 is
// 1989. Rejected: era years past the era's end, impossible days, two-digit years, a missing day,
// nine digits, trailing text and empty. Outer spaces are trimmed.
TEST(StatementDateTest, ReadsTheWesternAndEraFormsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<StatementDate> date;
    };
    const Case cases[] = {
        {"2016/04/25", StatementDate{2016, 4, 25}},
        {"2016/4/5", StatementDate{2016, 4, 5}},
        {"2016-04-25", StatementDate{2016, 4, 25}},
        {"20160425", StatementDate{2016, 4, 25}},
        {"2016年4月25日", StatementDate{2016, 4, 25}},
        {"２０１６／０４／２５", StatementDate{2016, 4, 25}},
        {"H28.4.25", StatementDate{2016, 4, 25}},
        {"h28/4/25", StatementDate{2016, 4, 25}},
        {"R6.1.5", StatementDate{2024, 1, 5}},
        {"S64.1.7", StatementDate{1989, 1, 7}},
        {"平成28年4月25日", StatementDate{2016, 4, 25}},
        {"令和6年1月5日", StatementDate{2024, 1, 5}},
        {"令和元年5月1日", StatementDate{2019, 5, 1}},
        {"平成31年4月30日", StatementDate{2019, 4, 30}},
        {"昭和91年4月1日", std::nullopt},  // 昭和 ended in its 64th year
        {"S65.1.1", std::nullopt},
        {"平成99年1月5日", std::nullopt},  // 平成 ended in its 31st
        {"H32.1.1", std::nullopt},
        {" 2016/02/29 ", StatementDate{2016, 2, 29}},
        {"2015/02/29", std::nullopt},  // not a leap year
        {"2016/13/01", std::nullopt},
        {"2016/04/31", std::nullopt},
        {"H28.13.1", std::nullopt},
        {"16/04/25", std::nullopt},  // a two-digit year is not guessed
        {"2016/04", std::nullopt},
        {"201604251", std::nullopt},
        {"5月末", std::nullopt},
        {"X28.4.25", std::nullopt},
        {"2016/04/25 振込", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseStatementDate(c.text), c.date);
    }
}

// The year is dropped and month and day are padded to two digits.
TEST(StatementDateTest, JournalDateIsMonthSlashDayWithZeros) {
    EXPECT_EQ(MonDayText({2016, 4, 5}), "04/05");
    EXPECT_EQ(MonDayText({2016, 12, 31}), "12/31");
}

// Commas, full-width digits and commas, a trailing 円 and a leading ￥ are ignored; -, ▲ and
// full-width － give a negative value and + a positive one. Blank text is Empty; a decimal point,
// letters, an inner minus, a lone sign and fourteen digits are Unreadable; both cases give a value
// of 0.
TEST(StatementAmountTest, ReadsCommasYenSignsAndMinus) {
    using Kind = StatementAmount::Kind;
    struct Case {
        const char* text;
        Kind kind;
        long long value;
    };
    const Case cases[] = {
        {"80000", Kind::Value, 80000},
        {"80,000", Kind::Value, 80000},
        {"1,280,000円", Kind::Value, 1280000},
        {"￥12,000", Kind::Value, 12000},
        {"-5,400", Kind::Value, -5400},
        {"▲324", Kind::Value, -324},
        {"－43,200", Kind::Value, -43200},
        {"+700", Kind::Value, 700},
        {"８０，０００", Kind::Value, 80000},
        {" 3210 ", Kind::Value, 3210},
        {"", Kind::Empty, 0},
        {"  ", Kind::Empty, 0},
        {"12.5", Kind::Unreadable, 0},
        {"abc", Kind::Unreadable, 0},
        {"1-2", Kind::Unreadable, 0},
        {"-", Kind::Unreadable, 0},
        {"99999999999999", Kind::Unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StatementAmount a = ParseStatementAmount(c.text);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.value, c.value);
    }
}

// Many spellings, half-width kana and a trailing unit included, map to one role; 金額 and 入出金額 give
// Amount, one signed column, and names not known give None.
TEST(StatementColumnsTest, HeaderNamesGiveTheirRoles) {
    struct Case {
        const char* name;
        ColumnRole role;
    };
    const Case cases[] = {
        {"日付", ColumnRole::Date},
        {"年月日", ColumnRole::Date},
        {"取引日", ColumnRole::Date},
        {"お取引日", ColumnRole::Date},
        {"摘要", ColumnRole::Text},
        {"お取り扱い内容", ColumnRole::Text},
        {"取引内容", ColumnRole::Text},
        {"詳細", ColumnRole::Text},
        {"支払", ColumnRole::Out},
        {"お引出し", ColumnRole::Out},
        {"出金", ColumnRole::Out},
        {"払出", ColumnRole::Out},
        {"お支払金額", ColumnRole::Out},
        {"預入", ColumnRole::In},
        {"お預入れ", ColumnRole::In},
        {"入金", ColumnRole::In},
        {"受入", ColumnRole::In},
        {"お預入れ金額", ColumnRole::In},
        {"お預り金額", ColumnRole::In},
        {"預かり金額", ColumnRole::In},
        {"お預け入れ", ColumnRole::In},
        {"受取金額", ColumnRole::In},
        {"ｵ預ｹ入ﾚ金額（円）", ColumnRole::In},
        {"お支払い金額", ColumnRole::Out},
        {"お引き出し", ColumnRole::Out},
        {"出金額(円)", ColumnRole::Out},
        {"預金種別", ColumnRole::None},
        {"受付番号", ColumnRole::None},
        {"残高", ColumnRole::Balance},
        {"差引残高", ColumnRole::Balance},
        {"金額", ColumnRole::Amount},
        {"入出金額", ColumnRole::Amount},
        {"手数料", ColumnRole::None},
        {"メモ", ColumnRole::None},
        {"", ColumnRole::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoleOfHeader(c.name), c.role);
    }
}

// Complete needs a date, a text, and either both out and in or one amount column; out alone is not
// enough. Signed is checked only for complete maps and holds for the amount column.
TEST(StatementColumnsTest, AHeaderNeedsDateTextAndMoney) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        bool complete;
        bool isSigned;
    };
    const Case cases[] = {
        {"two money columns", {"日付", "摘要", "お引出し", "お預入れ", "残高"}, true, false},
        {"signed column", {"年月日", "お取り扱い内容", "金額", "残高"}, true, true},
        {"no money", {"日付", "摘要", "残高"}, false, false},
        {"only money out", {"日付", "摘要", "出金"}, false, false},
        {"no text", {"日付", "出金", "入金"}, false, false},
        {"a data line", {"2016/04/25", "振込", "", "80,000"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnMap map = MapOfHeader(c.fields, 3);
        EXPECT_EQ(map.Complete(), c.complete);
        if (c.complete) {
            EXPECT_EQ(map.Signed(), c.isSigned);
        }
    }
    // The map lists the header line (the 3 passed in), then the 1-based columns of date, text,
    // out, in, amount and balance, with 0 where the file has no such column.
    const ColumnMap map = MapOfHeader({"日付", "摘要", "お引出し", "お預入れ", "残高"}, 3);
    EXPECT_EQ(map, (ColumnMap{3, 1, 2, 3, 4, 0, 5}));
}

}  // namespace
}  // namespace morvane::testing
