/*
 * Tests reading and writing the control file. It is a CSV of records led by a kind letter: Z
 * versions, A company lines, B deduction, C tax, D model journal rows, E accounts and G tenants.
 * The fixture writes CP932 lines to the year's control file and reads them into its Books. Old
 * layouts are accepted and mark the file changed, one-kind reads replace only that kind, and
 * errors name the file, line and field. Writing produces the current layout.
 */
#include "core/books/ctrl_file.h"

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/text_file.h"

namespace morvane {
namespace {

using testing::TempDir;
using testing::WriteCp932Lines;

class CtrlFileTest : public ::testing::Test {
  protected:
    // Returns a copy of the fixture's Books. The fixture keeps its own state for the test's later
    // checks.
    Books ReadLines(const std::vector<std::string>& lines, CtrlRecords records = CtrlRecords::All) {
        WriteCp932Lines(books.CtrlFile, lines);
        ReadCtrlFile(books, books.CtrlFile, records);
        return books;
    }
    TempDir dir;
    Books books = testing::MakeYearBooks(dir.path().string());
};

// These lines cover fields with a quoted comma, a quoted field with spaces around it, and an empty
// opening balance.
TEST_F(CtrlFileTest, ReadsEveryRecordKindOfTheCurrentLayout) {
    ReadLines({"Z,2,2,Y,", "A,1,企業名,港北アパート,", "A,7,ｵｰﾅｰ,山田,", "A,8,対象年,201629,",
               "B,青色申告控除額,65万円,", "C,消費税,免税,",
               "D,1,111,銀行,1234567,700,賃貸料,----,\"家賃,4月\",",
               "E,100,現　金,,120000,3,500000,200000,300000,",
               "E,101,小口,\"メモ,です\",0,1,10,0,10,", "E,700,賃貸料,,,2,0,160000,160000,",
               "G,1,\"佐藤\", \"04月～\" ,80000,160000,\"済\",,,,,,,,,,,,\"x\","});
    EXPECT_EQ(books.CompanyName, "港北アパート");
    EXPECT_EQ(books.Owner, "山田");
    EXPECT_EQ(books.BlueDeduction, "65万円");
    // The text "65万円" is turned into the amount 650000.
    EXPECT_EQ(books.DeductionAmount, 650000.0L);
    EXPECT_EQ(books.TaxSimplified, 0);
    ASSERT_EQ(books.SwkMdlCount, 1);
    // Model amounts are held with thousands separators. "----" is kept as it is.
    EXPECT_EQ(books.SwkMdlArray[0].KariKin, "1,234,567");
    EXPECT_EQ(books.SwkMdlArray[0].KasiKin, "----");
    EXPECT_EQ(books.SwkMdlArray[0].Comnt, "家賃,4月");
    ASSERT_EQ(books.CtrlCount, 3);
    const TCtrlArray& cash = books.CtrlArray[0];
    EXPECT_EQ(cash.Code, "100 ");
    EXPECT_EQ(cash.KisyuZanF, 120000.0L);
    EXPECT_EQ(cash.CnoUseSu, 3);
    EXPECT_EQ(cash.TotKin[0][0], 500000.0L);
    EXPECT_EQ(cash.TotKin[0][1], 200000.0L);
    EXPECT_EQ(cash.TotKin[0][2], 300000.0L);
    EXPECT_EQ(books.CtrlArray[1].Memo, "メモ,です");
    // An empty opening balance field reads as -1.
    EXPECT_EQ(books.CtrlArray[2].KisyuZanF, -1.0L);
    ASSERT_EQ(books.TenantCount, 1);
    const TTenantSyuArray& t = books.TenantSyuArray[0];
    EXPECT_EQ(t.TSName, "佐藤");
    // TSNameLng is 2, the character count of 佐藤 rather than its bytes.
    EXPECT_EQ(t.TSNameLng, 2);
    EXPECT_EQ(t.TSKikan, "04月～");
    // The start month 4 comes from the leading "04" of the period text.
    EXPECT_EQ(t.TSBgnTuki, 4);
    EXPECT_EQ(t.TSKeika[0], "済");
    EXPECT_EQ(t.TSKeika[12], "x");
    // The current layout reads without marking anything to rewrite.
    EXPECT_EQ(books.CtrlChanged, 0);
}

TEST_F(CtrlFileTest, OldLayoutsReadAndMarkTheFileChanged) {
    for (bool withZ : {true, false}) {
        SCOPED_TRACE(withZ ? "Z,1,1,N" : "no Z record");
        books.SwkFileVer = "1", books.MdlRecVer = "1", books.CtrlMemoFlag = "N";
        books.CtrlChanged = 0;
        // In the old layout, D rows have one amount and E rows have no memo field. Both layouts
        // must give the same values either way.
        std::vector<std::string> lines = {"D,1,111,銀行,700,賃貸料,80000,\"家賃\",",
                                          "E,100,現　金,120000,3,500000,200000,300000,"};
        if (withZ)
            lines.insert(lines.begin(), "Z,1,1,N,");
        ReadLines(lines);
        EXPECT_EQ(books.SwkMdlArray[0].KasiCode, "700");
        EXPECT_EQ(books.SwkMdlArray[0].KariKin, "80,000");
        // The single old amount fills both the debit and credit sides.
        EXPECT_EQ(books.SwkMdlArray[0].KasiKin, "80,000");
        EXPECT_EQ(books.SwkMdlArray[0].Comnt, "家賃");
        EXPECT_EQ(books.CtrlArray[0].KisyuZanF, 120000.0L);
        EXPECT_EQ(books.CtrlArray[0].TotKin[0][2], 300000.0L);
        EXPECT_EQ(books.CtrlChanged, 1);
    }
}

TEST_F(CtrlFileTest, OneKindModeReplacesOnlyThatKind) {
    ReadLines({"Z,2,2,Y,", "D,1,1,a,1,2,b,1,\"\",", "E,100,現　金,,0,0,0,0,0,",
               "G,1,\"A\",\"\",1,1,,,,,,,,,,,,,,"});
    // The second file holds other E and G records. Only the tenants may be taken from it.
    WriteCp932Lines(books.CtrlFile, {"Z,2,2,Y,", "E,110,x,,0,0,0,0,0,", "G,1,\"B\",\"\",1,1,",
                                     "G,2,\"C\",\"\",1,1,"});
    ReadCtrlFile(books, books.CtrlFile, CtrlRecords::Tenants);
    EXPECT_EQ(books.SwkMdlCount, 1);
    ASSERT_EQ(books.CtrlCount, 1);
    EXPECT_EQ(books.CtrlArray[0].Code, "100 ");
    ASSERT_EQ(books.TenantCount, 2);
    EXPECT_EQ(books.TenantSyuArray[1].TSName, "C");
    // Short G lines are accepted, and an empty period gives start month -1.
    EXPECT_EQ(books.TenantSyuArray[0].TSBgnTuki, -1);
}

TEST_F(CtrlFileTest, WorkPeriodsAreZeroAfterReading) {
    books.CtrlArray.assign(1, TCtrlArray{});
    // A stale value in work period 5 checks that reading does not keep the old array's period
    // totals.
    books.CtrlArray[0].TotKin[5][0] = 99;
    ReadLines({"Z,2,2,Y,", "E,100,現　金,,0,1,5,0,5,"});
    for (int p = 1; p < kPeriods; ++p)
        for (int k = 0; k < kKinds; ++k) EXPECT_EQ(books.CtrlArray[0].TotKin[p][k], 0.0L);
}

TEST_F(CtrlFileTest, NonNumericFieldNamesFileLineAndField) {
    try {
        ReadLines({"Z,2,2,Y,", "E,100,現　金,,0,1,5,0,5,", "E,110,普通預金,,12x,0,0,0,0,",
                   "E,120,定期預金,,0,0,0,0,0,"});
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(books.CtrlFile), std::string::npos) << msg;
        EXPECT_NE(msg.find(" 3 行目"), std::string::npos) << msg;
        EXPECT_NE(msg.find("5 番目の項目"), std::string::npos) << msg;
        EXPECT_NE(msg.find("12x"), std::string::npos) << msg;
    }
    EXPECT_EQ(books.CtrlCount, 1);  // the records before the error stay
}

TEST_F(CtrlFileTest, AccountCodeThatIsNoCodeNamesFileLineAndField) {
    try {
        // The code holds a letter O where a zero would be.
        ReadLines({"Z,2,2,Y,", "E,1O0,現　金,,0,0,0,0,0,"});
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  books.CtrlFile + " の 2 行目、2 番目の項目: \"1O0\" は科目ｺｰﾄﾞではありません");
    }
}

TEST_F(CtrlFileTest, DefaultChartAndCandidates) {
    BuildDefaultChart(books);
    RecomputeLevels(books);
    ASSERT_EQ(books.CtrlCount, 74);
    ASSERT_EQ(books.CtrlArray.size(), 74u);
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        SCOPED_TRACE(a.Code);
        // Every default code is padded to four characters. All rows are top level with no parent,
        // and codes rise strictly.
        EXPECT_EQ(a.Code.size(), 4u);
        EXPECT_EQ(a.Attr, 11);
        EXPECT_EQ(a.TotLvl, -1);
        if (i > 0) {
            EXPECT_LT(books.CtrlArray[i - 1].Code, a.Code);
        }
    }
    EXPECT_EQ(books.CtrlArray[0].Name, "現　金");
    EXPECT_EQ(books.CtrlArray[0].KisyuZanF, 0.0L);
    EXPECT_EQ(books.CtrlArray[50].Code, "700 ");
    // Index 50 is 700, whose opening balance is -1 where cash has 0.
    EXPECT_EQ(books.CtrlArray[50].KisyuZanF, -1.0L);
    EXPECT_EQ(books.CtrlArray[18].Name, "");  // 280
    EXPECT_EQ(books.CtrlArray[73].Name, "土地を取得するために要した負債の利子の額");
    LoadCandidateLines(books);
    // Candidate lines are loaded separately and are not part of the chart.
    ASSERT_EQ(books.CandidateLines.size(), 24u);
    EXPECT_EQ(books.CandidateLines[0], ",280～320の候補科目,");
    EXPECT_EQ(books.CandidateLines[23], "費用,雑費,");
}

// Each A record from 1 to 8 is written even when empty. The year and February's last day join into
// 201629, and TaxSimplified 1 is written as 簡易課税.
TEST_F(CtrlFileTest, WritesTheCurrentLayout) {
    books.TargetYear = "2016";
    books.FebLastDay = "29";
    books.CompanyName = "港北";
    books.BlueDeduction = "10万円";
    books.TaxSimplified = 1;
    books.SwkMdlArray = {{"111", "銀行", "80,000", "700", "賃貸料", "----", "家賃"}};
    books.SwkMdlCount = 1;
    books.CtrlArray = {testing::Account("100", "現　金"), testing::Account("700", "賃貸料")};
    books.CtrlArray[0].Memo = "手元";
    // A negative opening balance is written as it is, -5.
    books.CtrlArray[0].KisyuZanF = -5;
    books.CtrlCount = 2;
    TTenantSyuArray t;
    t.TSName = "佐藤";
    t.TSKikan = "04月";
    t.TSYachin = "80000";
    // The spaces around 済 are trimmed when written. It lands in the third field after the rent
    // because TSKeika[0] precedes it.
    t.TSKeika[1] = " 済 ";
    books.TenantSyuArray = {t};
    books.TenantCount = 1;
    // The folder is made first, since the fixture does not create it.
    ForceFileDir(books.CtrlFile);
    WriteCtrlFile(books);
    std::vector<std::string> want = {"Z,2,2,Y,",
                                     "A,1,企業名,港北,",
                                     "A,2,住所1,,",
                                     "A,3,住所2,,",
                                     "A,4,住所3,,",
                                     "A,5,電話,,",
                                     "A,6,FAX,,",
                                     "A,7,ｵｰﾅｰ,,",
                                     "A,8,対象年,201629,",
                                     "B,青色申告控除額,10万円,",
                                     "C,消費税,簡易課税,",
                                     "D,1,111,銀行,80000,700,賃貸料,----,\"家賃\",",
                                     "E,100,現　金,\"手元\",-5,0,0,0,0,",
                                     "E,700,賃貸料,,,0,0,0,0,",
                                     "G,1,\"佐藤\",\"04月\",80000,,,\"済\",,,,,,,,,,,,"};
    // Model amounts lose their thousands separators when written. Memo and tenant text fields are
    // quoted, and empty tenant fields stay bare.
    EXPECT_EQ(ReadTextLines(books.CtrlFile), want);
    EXPECT_EQ(DeductionFromText("10万円"), 100000.0L);
}

}  // namespace
}  // namespace morvane
