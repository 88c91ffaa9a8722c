// Damaged control and journal files: every line end reads alike, and a line
// that the program could not write back is refused with the file, the line
// and the field. A chart out of order never makes posting run forever.

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/swk_file.h"
#include "core/engine/posting.h"

namespace morvane {
namespace {

// Both strings are far longer than the 40 characters a message quotes before it cuts off with "…",
// and k100Digits is also far beyond 15 digits.
const std::string k5000Nines(5000, '9');
const std::string k100Digits = std::string(99, '1') + "0";

// Each test gets its own temporary folder and fresh 2016 books, so files and arrays never carry
// over between tests.
class ReaderFaultsTest : public ::testing::Test {
  protected:
    // Lines joined by `end` and written as CP932.
    static std::string Bytes(const std::vector<std::string>& lines, const std::string& end) {
        std::string bytes;
        // Each line is converted from UTF-8 to CP932 and followed by end, including the last line.
        for (const auto& line : lines) bytes += Utf8ToCp932(line) + end;
        return bytes;
    }
    // CRLF is the default ending, and the file is always read with every kind of control record.
    void ReadCtrl(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
        testing::WriteBytes(books.CtrlFile, Bytes(lines, end));
        ReadCtrlFile(books, books.CtrlFile, CtrlRecords::All);
    }
    void ReadSwk(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
        testing::WriteBytes(books.SwkFile, Bytes(lines, end));
        ReadSwkFile(books, books.SwkFile);
    }
    // The message of the ConversionError that read() throws, or "" when none.
    template <typename Read>
    static std::string ErrorOf(Read read) {
        try {
            read();
        } catch (const ConversionError& e) {
            return e.what();
        }
        return "";
    }
    // This builds the prefix every refusal message starts with, from the path, the 1-based line
    // and the 1-based field. Place(path, 3, 2) names the second field of the third line.
    std::string Place(const std::string& path, int line, int field) const {
        return path + " の " + std::to_string(line) + " 行目、" + std::to_string(field) +
               " 番目の項目: ";
    }

    testing::TempDir dir;
    // dir is declared before books, and members are initialised in declaration order, so the
    // folder exists when MakeYearBooks uses its path.
    Books books = testing::MakeYearBooks(dir.path().string());  // 2016: February has 29 days
};

// The first read, with CRLF, is the reference that every other line ending is compared against.
TEST_F(ReaderFaultsTest, CrLfLfAndALoneCrEndLinesAlike) {
    const std::vector<std::string> ctrl = {"Z,2,2,Y,", "A,1,企業名,港北,",
                                           "E,100,現　金,,5,1,5,0,5,", "E,700,賃貸料,,,1,0,5,5,"};
    const std::vector<std::string> swk = {",1,,2016,04/05,100,現　金,5,700,賃貸料,5,\"家賃\",",
                                          ",2,,2016,,,,,,,,\"ｺﾒﾝﾄ\","};
    ReadCtrl(ctrl);
    ReadSwk(swk);
    const Books want = books;
    ASSERT_EQ(want.CtrlCount, 2);
    ASSERT_EQ(want.SwkCount, 2);
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        // The books are rebuilt for each ending so that rows from the previous read cannot make
        // the comparison pass.
        books = testing::MakeYearBooks(dir.path().string());
        ReadCtrl(ctrl, end);
        ReadSwk(swk, end);
        EXPECT_EQ(books.CompanyName, "港北");
        EXPECT_EQ(books.CtrlArray, want.CtrlArray);
        EXPECT_EQ(books.SwkArray, want.SwkArray);
    }
    // Mixed in one file, the last line without an end.
    books.SwkArray.clear();
    // The first line ends with a lone CR and the second has no ending at all. Both must still give
    // the same two rows.
    testing::WriteBytes(books.SwkFile, Utf8ToCp932(swk[0]) + "\r" + Utf8ToCp932(swk[1]));
    ReadSwkFile(books, books.SwkFile);
    EXPECT_EQ(books.SwkArray, want.SwkArray);
}

// field is the 1-based field number the message must name, and why is the text that follows
// Place's prefix.
struct DamagedLine {
    std::string line;
    int field;
    std::string why;
};

// Each line follows "Z,2,2,Y," and "E,100,現　金,,0,0,0,0,0," as line 3.
const DamagedLine kDamagedCtrlLines[] = {
    {"E,100,重複,,0,0,0,0,0,", 2, "科目ｺｰﾄﾞ \"100\" が重複しています"},
    {"E,099,前,,0,0,0,0,0,", 2,
     "科目ｺｰﾄﾞ \"099\" が前の科目ｺｰﾄﾞ \"100\" より小さく、ｺｰﾄﾞ順ではありません"},
    {"E,1x1,x,,0,0,0,0,0,", 2, "\"1x1\" は科目ｺｰﾄﾞではありません"},
    {"E,12,x,,0,0,0,0,0,", 2, "\"12\" は科目ｺｰﾄﾞではありません"},
    {"E,12345,x,,0,0,0,0,0,", 2, "\"12345\" は科目ｺｰﾄﾞではありません"},
    {"E,１２０,x,,0,0,0,0,0,", 2, "\"１２０\" は科目ｺｰﾄﾞではありません"},
    {"E,12-,x,,0,0,0,0,0,", 2, "\"12-\" は科目ｺｰﾄﾞではありません"},
    {"E,120,x,," + k5000Nines + ",0,0,0,0,", 5,
     "\"" + std::string(40, '9') + "…\" は15桁までの円単位の金額ではありません"},
    {"E,120,x,,1000000000000000,0,0,0,0,", 5,
     "\"1000000000000000\" は15桁までの円単位の金額ではありません"},
    {"E,120,x,,12.5,0,0,0,0,", 5, "\"12.5\" は15桁までの円単位の金額ではありません"},
    {"E,120,x,,,0,0,0,0,", 5, "\"\" は15桁までの円単位の金額ではありません"},
    {"E,120,x,,0,0,1e5,0,0,", 7, "\"1e5\" は15桁までの円単位の金額ではありません"},
    {"E,920,x,,x,0,0,0,0,", 5, "\"x\" は書き戻せません（この科目は期首残高を持ちません）"},
    {"E,920,x,,5,0,0,0,0,", 5, "\"5\" は書き戻せません（この科目は期首残高を持ちません）"},
    {"E,700,x,,,0,0,0,-0.5,", 9, "\"-0.5\" は15桁までの円単位の金額ではありません"},
    {"E,120,x,,0,ab,0,0,0,", 6, "\"ab\" は整数ではありません"},
    {"E,120,定\"期\",,0,0,0,0,0,", 3, "\"定\"期\"\" に引用符があります"},
    {"E,120,x,\"abc\"def\",0,0,0,0,0,", 4, "\"\"abc\"def\",0,0,0,0,0,\" の引用符が閉じていません"},
    {"D,1,111,銀行,1234567890123456,700,賃貸料,----,\"\",", 5,
     "\"1234567890123456\" は15桁までの円単位の金額ではありません"},
    {"D,1,111,銀行,---- ,700,賃貸料,----,\"\",", 5,
     "\"---- \" は金額の代わりの \"--\" として書き戻せません"},
    {"G,1,\"佐藤\",\"\",8万,1,", 5, "\"8万\" は15桁までの円単位の金額ではありません"},
    {"G,1,\"佐藤\",\"4月\",1,1,", 4, "\"4月\" は整数ではありません"},
    {"G,1,\"佐藤\",\"\",1,1,済,", 7, "\"済\" が引用符で囲まれていません"},
    {"A,1,企業名,港\"北\",", 4, "\"港\"北\"\" に引用符があります"},
    {"B,青色申告控除額,abc万円,", 3, "\"abc万円\" は控除額として読めません"},
    {"B,青色申告控除額," + k5000Nines + "万円,", 3,
     "\"" + std::string(40, '9') + "…\" は控除額として読めません"},
    {"Z,2\",2,Y,", 2, "\"2\",2,Y,\" に引用符があります"},
    {"e,420,x,,0,0,0,0,0,", 1, "\"e\" はレコードの種類ではありません"},
    {"Ex,420,x,,0,0,0,0,0,", 1, "\"Ex\" はレコードの種類ではありません"},
    {"A,9,メモ,港北,", 2, "\"9\" は企業データの項目番号ではありません"},
};

TEST_F(ReaderFaultsTest, DamagedControlLinesAreRefusedWithFileLineAndField) {
    for (const DamagedLine& c : kDamagedCtrlLines) {
        SCOPED_TRACE(c.line.substr(0, 60));
        const std::string error = ErrorOf([&] {
            ReadCtrl({"Z,2,2,Y,", "E,100,現　金,,0,0,0,0,0,", c.line});
        });
        EXPECT_EQ(error, Place(books.CtrlFile, 3, c.field) + c.why);
    }
}

TEST_F(ReaderFaultsTest, AnAccountAboveTheOneBeforeItInCodeOrderIsRefused) {
    // The chart that used to make posting loop: 111 written above 100.
    const std::string error = ErrorOf([&] {
        // Account 111 precedes 100, so the reader must refuse the chart while reading, before
        // posting can ever use it.
        ReadCtrl({"Z,2,2,Y,", "E,111,小口,,0,0,0,0,0,", "E,100,現　金,,0,0,0,0,0,",
                  "E,700,賃貸料,,,0,0,0,0,"});
    });
    EXPECT_EQ(error,
              Place(books.CtrlFile, 3, 2) +
                  "科目ｺｰﾄﾞ \"100\" が前の科目ｺｰﾄﾞ \"111\" より小さく、ｺｰﾄﾞ順ではありません");
    // A three-character code sorts before its four-character sub-accounts.
    ReadCtrl({"Z,2,2,Y,", "E,100,現　金,,0,0,0,0,0,", "E,1001,小口,,0,0,0,0,0,",
              "E,101,x,,0,0,0,0,0,", "E,10A,x,,0,0,0,0,0,"});
    // 1001 is accepted between 100 and 101, and 10A after 101. The version line is not counted, so
    // the four E lines give a count of 4.
    EXPECT_EQ(books.CtrlCount, 4);
}

// Each line follows a good row as line 2; the year is 2016.
const DamagedLine kDamagedSwkLines[] = {
    {",2,,2016,00/05,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"00/05\" は正しくありません"},
    {",2,,2016,14/01,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"14/01\" は正しくありません"},
    {",2,,2016,02/30,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"02/30\" は正しくありません"},
    {",2,,2016,04/31,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"04/31\" は正しくありません"},
    {",2,,2016,4/5,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"4/5\" は正しくありません"},
    {",2,,2016,ab/05,100,現金,5,700,賃貸料,5,\"\",", 5, "月/日 \"ab/05\" は正しくありません"},
    {",2,,2016,04/05,1x1,現金,5,700,賃貸料,5,\"\",", 6, "\"1x1\" は科目ｺｰﾄﾞではありません"},
    {",2,,2016,04/05,100,現金,5,7000x,賃貸料,5,\"\",", 9, "\"7000x\" は科目ｺｰﾄﾞではありません"},
    {",2,,2016,04/05,100,現金," + k100Digits + ",700,賃貸料,5,\"\",", 8,
     "\"" + std::string(40, '1') + "…\" は15桁までの円単位の金額ではありません"},
    {",2,,2016,04/05,100,現金,5,700,賃貸料,1.5,\"\",", 11,
     "\"1.5\" は15桁までの円単位の金額ではありません"},
    {",2,,2016,04/05,100,現金,5,700,賃貸料,5,\"abc\"def\",", 12,
     "\"\"abc\"def\",\" の引用符が閉じていません"},
    {",2,,2016,04/05,100,現金,5,700,賃貸料,5,\"abc,", 12, "\"\"abc,\" の引用符が閉じていません"},
    {",2,,2016,04/05,100,現\"金\",5,700,賃貸料,5,\"\",", 7, "\"現\"金\"\" に引用符があります"},
    {",2,,20\"16,04/05,100,現金,5,700,賃貸料,5,\"x\",", 4,
     "\"20\"16,04/05,100,現金,5,700,賃貸料,5,\"x\",\" に引用符があります"},
    {",2,,2016,,100,現金,5,,,,\"\",", 6, "月/日のない行（ｺﾒﾝﾄ行）に科目ｺｰﾄﾞ \"100\" があります"},
    {",2,,2016,04/05,100,現金,,700,賃貸料,5,\"\",", 8, "科目ｺｰﾄﾞ \"100\" の金額がありません"},
    {"hello", 2, "仕訳の項目が足りません（1 個、12 個必要です）"},
    {",2,,2016,04/05,100,現金,5,700,賃貸料,5", 12,
     "仕訳の項目が足りません（11 個、12 個必要です）"},
};

TEST_F(ReaderFaultsTest, DamagedJournalLinesAreRefusedWithFileLineAndField) {
    // Version "2" selects the 12-field journal layout that the field numbers in kDamagedSwkLines
    // follow.
    books.SwkFileVer = "2";
    for (const DamagedLine& c : kDamagedSwkLines) {
        SCOPED_TRACE(c.line.substr(0, 60));
        const std::string error = ErrorOf([&] {
            ReadSwk({",1,,2016,04/05,100,現金,5,700,賃貸料,5,\"\",", c.line});
        });
        EXPECT_EQ(error, Place(books.SwkFile, 2, c.field) + c.why);
    }
}

TEST_F(ReaderFaultsTest, OldJournalLayoutNamesItsOwnFields) {
    // In the version "1" layout the missing amount is the tenth field, not the eighth as in
    // version 2, so field numbers follow the file's own layout.
    books.SwkFileVer = "1";
    const std::string error =
        ErrorOf([&] { ReadSwk({",1,,2015,04/05,100,現金,700,賃貸料,,\"\","}); });
    EXPECT_EQ(error, Place(books.SwkFile, 1, 10) + "科目ｺｰﾄﾞ \"100\" の金額がありません");
}

TEST_F(ReaderFaultsTest, WhatRoundTripsIsStillAccepted) {
    struct Accepted {
        // kin is written into both amount fields, and readKin is the stored debit amount, with
        // thousands separators for the 15-digit values.
        std::string kin, code, monDay, readKin;
    };
    const Accepted cases[] = {
        {"+5", "100", "04/05", "5"},
        {" 5 ", "100", "04/05", "5"},
        {"-999999999999999", "100", "04/05", "-999,999,999,999,999"},
        {"000000999999999999999", "100", "04/05", "999,999,999,999,999"},
        {"5", "10A", "13/31", "5"},
        {"5", "12ab", "02/29", "5"},
    };
    books.SwkFileVer = "2";
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.kin + " " + c.code + " " + c.monDay);
        // The quoted description keeps its leading space and its comma but loses the trailing
        // space.
        ReadSwk({",1,,2016," + c.monDay + "," + c.code + ",x," + c.kin + ",700,賃貸料," + c.kin +
                 ",\" 摘要, です \","});
        ASSERT_EQ(books.SwkCount, 1);
        EXPECT_EQ(books.SwkArray[0].KariKin, c.readKin);
        EXPECT_EQ(books.SwkArray[0].KariCode, c.code);
        EXPECT_EQ(books.SwkArray[0].Comnt, " 摘要, です");
    }
    // The D model keeps "--5" exactly as written and leaves its empty amount empty. The E amounts
    // with a sign or spaces read as numbers. The G rent stays as raw text with its spaces, and the
    // quoted "済" is read without its quotes.
    ReadCtrl({"Z,2,2,Y,", "D,1,111,x,--5,700,y,,,", "E,100,現　金,\"\",+5, 3 , -5 ,0,0,",
              "G,1,\"佐藤\",\"\", 5 ,,\"済\","});
    EXPECT_EQ(books.SwkMdlArray[0].KariKin, "--5");
    EXPECT_EQ(books.SwkMdlArray[0].KasiKin, "");
    EXPECT_EQ(books.CtrlArray[0].KisyuZanF, 5.0L);
    EXPECT_EQ(books.CtrlArray[0].CnoUseSu, 3);
    EXPECT_EQ(books.CtrlArray[0].TotKin[0][0], -5.0L);
    EXPECT_EQ(books.TenantSyuArray[0].TSYachin, " 5 ");
    EXPECT_EQ(books.TenantSyuArray[0].TSKeika[0], "済");
}

TEST_F(ReaderFaultsTest, ADateThatIsNoneIsToldWhenTheYearIsReadNotByTheReports) {
    // February 29 is a day of 2016 only.
    books.SwkFileVer = "2";
    const std::string row = ",1,,2016,02/29,100,現金,5,700,賃貸料,5,\"\",";
    ReadSwk({row});
    EXPECT_EQ(books.SwkCount, 1);
    books = testing::MakeYearBooks(dir.path().string(), "2015");
    books.SwkFileVer = "2";
    EXPECT_EQ(ErrorOf([&] { ReadSwk({row}); }),
              Place(books.SwkFile, 1, 5) + "月/日 \"02/29\" は正しくありません");
}

// Charts as they may stand in memory, out of code order included.
const std::vector<std::vector<std::string>> kCharts = {
    {"111", "100"},
    {"1111", "100"},
    {"111", "1111", "100", "101"},
    {"101", "1011", "100", "1012"},
    {"100", "101", "1011", "102", "110"},
};

// SetChart fills TotLvl with parent indexes even for charts out of code order. Each parent must be
// -1 or an earlier index, and the posting loop below must return for every account, or the test
// hangs.
TEST(ParentLinksTest, AParentAlwaysComesBeforeItsChild) {
    for (const auto& codes : kCharts) {
        SCOPED_TRACE(::testing::PrintToString(codes));
        Books books;
        std::vector<TCtrlArray> accounts;
        for (const auto& code : codes) accounts.push_back(testing::Account(code));
        testing::SetChart(books, accounts);
        for (int i = 0; i < books.CtrlCount; ++i) {
            const int parent = books.CtrlArray[i].TotLvl;
            EXPECT_TRUE(parent == -1 || (parent >= 0 && parent < i)) << i << " -> " << parent;
        }
        // Posting to every account ends.
        for (int i = 0; i < books.CtrlCount; ++i)
            PostAmount(books, Sign::Plus, Count::UseCounts, Side::Kari, i, 1, 0, codes[i]);
    }
}

TEST(ParentLinksTest, ABrokenLinkIsAnErrorAndPostsNothing) {
    Books books;
    testing::SetChart(books, {testing::Account("100", "現　金"), testing::Account("101", "小口"),
                              testing::Account("1011", "x"), testing::Account("700", "賃貸料")});
    testing::SetJournal(books, {testing::Row("04/05", "1011", "5", "700", "5")});
    // Links that lead out of the chart, to a later account, below -1, to itself.
    for (int link : {9, 3, -2, 2}) {
        SCOPED_TRACE(link);
        Books broken = books;
        broken.CtrlArray[2].TotLvl = link;
        SilentMessages quiet;
        try {
            // Posting the row must throw, and the comparison after it shows that no totals were
            // changed before the broken link was found.
            PostSwkRow(broken, quiet, Sign::Plus, Area::Period(0), Count::UseCounts, 0);
            ADD_FAILURE() << "posted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "科目ｺｰﾄﾞ 1011 の親科目へのつながりが壊れています");
        }
        // The expected chart is the original with only the planted link, so any total added by the
        // failed post would show.
        EXPECT_EQ(broken.CtrlArray, [&] {
            auto want = books.CtrlArray;
            want[2].TotLvl = link;
            return want;
        }());
    }
}

}  // namespace
}  // namespace morvane
