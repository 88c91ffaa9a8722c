/*
 * Reads and writes the journal in its two layouts, reports a bad amount with its place in the
 * file, and copies journal and account rows. It also checks the label for the last dated journal
 * row. Read writes the given lines to the year's journal file with testing::WriteCp932Lines and
 * reads them back into the fixture's Books. SwkFileVer must be set first, because it selects the
 * layout.
 */
#include "core/books/swk_file.h"

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/errors.h"
#include "core/books/text_file.h"
#include "core/reports/swk_extent_label.h"

namespace morvane {
namespace {

class SwkFileTest : public ::testing::Test {
  protected:
    void Read(const std::vector<std::string>& lines) {
        testing::WriteCp932Lines(books.SwkFile, lines);
        ReadSwkFile(books, books.SwkFile);
    }
    testing::TempDir dir;
    Books books = testing::MakeYearBooks(dir.path().string());
};

// Blanks around unquoted fields are dropped (" 4 " is read as "4"), and amounts are shown with
// commas (12000 becomes 12,000). In a quoted comment the quotes and trailing blanks are dropped,
// while the inner comma and leading blanks are kept. Reading a current-layout file leaves
// SwkChanged at 0.
TEST_F(SwkFileTest, ReadsTheCurrentLayout) {
    books.SwkFileVer = "2";
    Read({"x,3,,2016,05/31,740,租税公課,12000,100,現　金,12000,\"固定資産税\",",
          " , 4 ,A1 ,2016,,,,,,,,\"  コメント,です  \","});
    ASSERT_EQ(books.SwkCount, 2);
    const TSwkArray& r = books.SwkArray[0];
    EXPECT_EQ(r.Fusen, "x");
    EXPECT_EQ(r.SerNo, "3");
    EXPECT_EQ(r.MonDay, "05/31");
    EXPECT_EQ(r.KariCode, "740");
    EXPECT_EQ(r.KariKin, "12,000");
    EXPECT_EQ(r.KasiName, "現　金");
    EXPECT_EQ(r.KasiKin, "12,000");
    EXPECT_EQ(r.Comnt, "固定資産税");
    const TSwkArray& c = books.SwkArray[1];
    EXPECT_EQ(c.Fusen, "");
    EXPECT_EQ(c.SerNo, "4");
    EXPECT_EQ(c.DenNo, "A1");
    EXPECT_EQ(c.KariKin, "");
    EXPECT_EQ(c.Comnt, "  コメント,です");  // leading blanks inside the quotes stay
    EXPECT_EQ(books.SwkChanged, 0);
}

// A layout-1 line has a single amount, 50000, which is read into both KariKin and KasiKin. Both
// change flags are set, so the next save rewrites the files. The rewrite uses the current layout,
// with the amount written twice and no commas.
TEST_F(SwkFileTest, OldLayoutReadsOneAmountForBothSidesAndWritesTwelveFields) {
    books.SwkFileVer = "1";
    books.TargetYear = "2015";
    Read({",1,,2015,01/10,100,現　金,700,賃貸料,50000,\"家賃\","});
    ASSERT_EQ(books.SwkCount, 1);
    EXPECT_EQ(books.SwkArray[0].KariKin, "50,000");
    EXPECT_EQ(books.SwkArray[0].KasiKin, "50,000");
    EXPECT_EQ(books.SwkArray[0].KasiCode, "700");
    EXPECT_EQ(books.SwkChanged, 1);
    EXPECT_EQ(books.CtrlChanged, 1);
    WriteSwkFile(books);
    EXPECT_EQ(
        ReadTextLines(books.SwkFile),
        std::vector<std::string>{",1,,2015,01/10,100,現　金,50000,700,賃貸料,50000,\"家賃\","});
}

TEST_F(SwkFileTest, BadAmountStopsReadingWithFileLineAndField) {
    books.SwkFileVer = "2";
    try {
        Read({",1,,2016,04/05,110,普通預金,80000,700,賃貸料,80000,\"\",",
              ",2,,2016,04/06,110,普通預金,8O000,700,賃貸料,80000,\"\","});
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(books.SwkFile), std::string::npos) << msg;
        EXPECT_NE(msg.find(" 2 行目"), std::string::npos) << msg;
        EXPECT_NE(msg.find("8 番目の項目"), std::string::npos) << msg;
    }
}

// Row index 7 is copied onto index 4, but SerNo becomes "5", the target index plus one, instead of
// the copied "8".
TEST_F(SwkFileTest, CopySwkRowRenumbersJournalRows) {
    testing::SetJournal(books,
                        std::vector<TSwkArray>(8, testing::Row("04/01", "100", "1", "700", "1")));
    books.SwkArray[7].Comnt = "seven";
    CopySwkRow(books, 7, 4);
    EXPECT_EQ(books.SwkArray[4].SerNo, "5");
    EXPECT_EQ(books.SwkArray[4].Comnt, "seven");
}

// The code, the use count and period 0's totals are carried across, while period 4's totals are
// not: TotKin[4] of the target stays 0.
TEST_F(SwkFileTest, CopyCtrlRowLeavesWorkPeriods) {
    books.CtrlArray = {testing::Account("100", "現　金"), testing::Account("110", "普通預金")};
    books.CtrlCount = 2;
    books.CtrlArray[0].TotKin[0] = {1, 2, 3};
    books.CtrlArray[0].TotKin[4] = {9, 9, 9};
    books.CtrlArray[0].CnoUseSu = 5;
    CopyCtrlRow(books, 0, 1);
    const TCtrlArray& to = books.CtrlArray[1];
    EXPECT_EQ(to.Code, "100 ");
    EXPECT_EQ(to.CnoUseSu, 5);
    EXPECT_EQ(to.TotKin[0][2], 3.0L);
    EXPECT_EQ(to.TotKin[4][0], 0.0L);
}

// With no rows, or only an undated heading row, lastMonth is 0 and the label says there is no
// entry. Undated memo rows after 11/30 do not move the extent.
TEST_F(SwkFileTest, ExtentTellsTheLastDatedRow) {
    const SwkExtent none = GetSwkExtent(books);
    EXPECT_EQ(none.lastMonth, 0);
    EXPECT_EQ(SwkFilledLabel(none), "仕訳日記帳の記入はありません");
    testing::SetJournal(books, {testing::Row("", "", "", "", "", "見出し")});
    EXPECT_EQ(SwkFilledLabel(GetSwkExtent(books)), "仕訳日記帳の記入はありません");
    testing::SetJournal(books, {testing::Row("11/30", "100", "1", "700", "1"),
                                testing::Row("", "", "", "", "", "memo"),
                                testing::Row("", "", "", "", "", "memo")});
    const SwkExtent november = GetSwkExtent(books);
    EXPECT_EQ(november, (SwkExtent{11, "11/30"}));
    EXPECT_EQ(november.lastMonth, 11);
    EXPECT_EQ(SwkFilledLabel(november), "仕訳日記帳の記入は 11/30 までです");
}

}  // namespace
}  // namespace morvane
