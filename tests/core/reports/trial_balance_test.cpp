/*
 * Tests the trial balance and the monthly balance list built from a small journal, checking grid
 * cells, red marks, which accounts are listed, and the CSV print files written on export. The
 * AccountLists fixture opens the books with code 101 and sets opening balances that decide which
 * accounts appear. It also answers yes to the one export question. Cell and Red take the column
 * first and then the row, and row 0 is the header, so row r is rows[r - 1]. Each case compares a
 * chosen month with the year, whose closing month is numbered 13.
 */
#include "core/reports/trial_balance.h"

#include <gtest/gtest.h>

#include "core/reports/monthly_list.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

// One row per month from January to May. By March, 100 holds 300,000 + 10,000 (through 101) -
// 3,000 = 307,000; April adds 20,000 and May takes 7,000.
const std::vector<TSwkArray> kFirstFiveMonths = {
    Row("01/10", "101", "10,000", "700", "10,000"), Row("02/15", "740", "3,000", "100", "3,000"),
    Row("03/31", "120", "5,000", "110", "5,000"),   Row("04/05", "100", "20,000", "700", "20,000"),
    Row("05/20", "760", "7,000", "100", "7,000"),
};

// The five months and a depreciation booked in the closing month.
std::vector<TSwkArray> WithClosingMonth() {
    std::vector<TSwkArray> rows = kFirstFiveMonths;
    // Month 13 is the closing month. Its depreciation, 770 debit against 200 credit, shows only in
    // the year and never in 12月.
    rows.push_back(Row("13/31", "770", "2,000", "200", "2,000"));
    return rows;
}

class AccountLists : public ReportTest {
  protected:
    // 101 rolls up into 100: the CSV shows it indented below 100, with the same 10,000 debit.
    void Open(std::vector<TSwkArray> rows) {
        ReportTest::Open({"101"}, std::move(rows));
        Acc(books, "100").KisyuZanF = 300000;
        // The -1 mark makes 120 show an opening of 0, and the account is still listed because it
        // is used.
        Acc(books, "120").KisyuZanF = -1;     // never entered
        Acc(books, "400").KisyuZanF = 50000;  // listed for its balance alone
        Acc(books, "280").KisyuZanF = 5000;   // no name: not listed
        Acc(books, "340").KisyuZanF = 9999;   // a total line: never listed
    }
    std::string Written(const std::string& name) const { return ReadBytes(PrintPath(name)); }
    ExportResult Export(const PrintFile& file) {
        // The export asks exactly one question. An unexpected second one fails the test through
        // RecordingMessages.
        messages.answers = {true};
        return ExportPrintFile(messages, Target(), file);
    }
};

TEST_F(AccountLists, TrialBalanceStopsAtTheFirstLaterRowAndPadsTheCsv) {
    std::vector<TSwkArray> rows = kFirstFiveMonths;
    // This March row comes after a May row, so the builder has stopped before it. 100 stays at
    // 307,000 and 700 at 10,000 credit rather than 308,000 and 11,000.
    rows.push_back(Row("03/15", "100", "1,000", "700", "1,000"));  // after May: never read
    rows.push_back(Row("06/01", "770", "2,000", "200", "2,000"));  // after the chosen month
    Open(rows);
    const MonthChoice march = Month("3月");
    const ReportGrid grid = BuildTrialBalance(books, messages, march);
    EXPECT_EQ(grid.RowCount(), 22);
    // Row 3 is 110 普通預金, whose balance of -5,000 is marked red; the name column is not.
    EXPECT_TRUE(grid.Red(5, 3));
    EXPECT_FALSE(grid.Red(0, 3));
    EXPECT_TRUE(Export(TrialBalancePrintFile(books, grid, march)).disableButton);
    std::vector<std::string> expected = {
        "合計残高試算表：3月     2016年,2016/01/30,",
        "科　目,期首残高,借方金額,貸方金額,残　高,",
        "\"100 現　金\",300000,10000,3000,307000,",
        "\" 101 補助101\",0,10000,0,10000,",
        "\"110 普通預金\",0,0,5000,-5000,",
        "\"120 定期預金\",0,5000,0,5000,",
        "\"200 建　物\",0,0,0,0,",
        "\"400 借入金\",50000,0,0,50000,",
        "\"700 賃貸料\",,0,10000,10000,",
        "\"740 租税公課\",,3000,0,3000,",
        "\"760 修繕費\",,0,0,0,",
        "\"770 減価償却費\",,0,0,0,",
    };
    // Empty lines pad the CSV so that 23 lines come before the EOCSVR marker: the title, the
    // header, 10 accounts and 11 blanks.
    for (int i = 0; i < 11; ++i) expected.push_back("\"\",,,,,");
    expected.push_back("EOCSVR,23,");
    EXPECT_EQ(Written("004 合計残高試算表03.txt"), FileOf(expected));
}

// By 5月, 100 has debits of 10,000 + 20,000 and a credit of 10,000 (3,000 + 7,000), so it closes at
// 320,000. Revenue and expense accounts leave the opening cell empty.
TEST_F(AccountLists, TrialBalanceMonthsAndYear) {
    Open(WithClosingMonth());
    struct Case {
        const char* month;
        int row;
        std::vector<std::string> cells;
    } const cases[] = {
        {"1月", 1, {"100 現　金", "", "300,000", "10,000", "0", "310,000"}},
        {"5月", 1, {"100 現　金", "", "300,000", "30,000", "10,000", "320,000"}},
        {"12月", 5, {"200 建　物", "", "0", "0", "0", "0"}},
        {"年次", 5, {"200 建　物", "", "0", "0", "2,000", "-2,000"}},
        {"年次", 10, {"770 減価償却費", "", "", "2,000", "0", "2,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " row " + std::to_string(c.row));
        const ReportGrid g = BuildTrialBalance(books, messages, Month(c.month));
        EXPECT_EQ(g.rows.at(c.row - 1), c.cells);
    }
    // Period 0 and the use counts stay as posting left them.
    EXPECT_EQ(Acc(books, "100").TotKin[0][0], 30000);
    EXPECT_EQ(Acc(books, "100").CnoUseSu, 4);
}

TEST_F(AccountLists, TrialBalanceGrowsPastTheGrid) {
    Open(kFirstFiveMonths);
    // An opening balance of 1 lists each named account that has one entered. Accounts still at -1
    // appear only if they are used.
    for (TCtrlArray& a : books.CtrlArray)
        if (!a.Name.empty() && a.KisyuZanF != -1)
            a.KisyuZanF = 1;
    const ReportGrid g = BuildTrialBalance(books, messages, Month("年次"));
    // 19 named assets (100-270 and 330; 120 by its use) and 101, five named
    // liabilities and capital (400-420, 610, 620) and the three revenue and
    // expense accounts in use; 340, 630 and 640 are total lines.
    EXPECT_EQ(g.RowCount(), 1 + 19 + 1 + 5 + 3);
    EXPECT_EQ(g.Cell(0, g.RowCount() - 1), "760 修繕費");
}

TEST_F(AccountLists, UnknownCodeIsToldAndItsSideSkipped) {
    // The 100 side of the row is still posted, giving 310,000, while the 999 side is reported and
    // dropped.
    Open({Row("01/10", "100", "10,000", "999", "10,000")});
    messages.infos.clear();
    const ReportGrid g = BuildTrialBalance(books, messages, Month("年次"));
    EXPECT_EQ(messages.infos, std::vector<std::string>{"科目ｺｰﾄﾞ：999 がありません。\n無視します"});
    EXPECT_EQ(g.rows[0],
              (std::vector<std::string>{"100 現　金", "", "300,000", "10,000", "0", "310,000"}));
}

TEST_F(AccountLists, MonthlyListYearLeavesMonthsAfterTheJournalEmpty) {
    Open(kFirstFiveMonths);
    const auto grid = BuildMonthlyList(books, messages, Month("年次"));
    ASSERT_TRUE(grid.has_value());
    // Sixteen columns: the name, a blank, the opening balance, twelve months and the closing
    // month. Months after May stay empty because the journal ends there.
    EXPECT_EQ(grid->ColCount(), 16);
    EXPECT_EQ(grid->RowCount(), 22);
    const std::string e;
    EXPECT_EQ(grid->rows[0],
              (std::vector<std::string>{"100 現　金", e, "300,000", "310,000", "307,000", "307,000",
                                        "327,000", "320,000", e, e, e, e, e, e, e, e}));
    EXPECT_EQ(grid->rows[2],
              (std::vector<std::string>{"110 普通預金", e, "0", "0", "0", "-5,000", "-5,000",
                                        "-5,000", e, e, e, e, e, e, e, e}));
    EXPECT_TRUE(grid->Red(5, 3));
    EXPECT_EQ(grid->rows[5],
              (std::vector<std::string>{"700 賃貸料", e, e, "10,000", "10,000", "10,000", "30,000",
                                        "30,000", e, e, e, e, e, e, e, e}));
}

TEST_F(AccountLists, MonthlyListCsvForMarchHasFiveColumns) {
    Open(kFirstFiveMonths);
    const MonthChoice march = Month("3月");
    const auto grid = BuildMonthlyList(books, messages, march);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->Cell(6, 1), "");  // ４月 emptied after the chosen month
    EXPECT_TRUE(Export(MonthlyListPrintFile(books, *grid, march)).written);
    std::vector<std::string> expected = {
        "月別残高一覧表：3月     2016年,2016/01/30,",
        "\"科　　目\",\"期首残高\",\"１月\",\"２月\",\"３月\",",
        "\"100 現　金\",300000,310000,307000,307000,",
        "\" 101 補助101\",0,10000,10000,10000,",
        "\"110 普通預金\",0,0,0,-5000,",
        "\"120 定期預金\",0,0,0,5000,",
        "\"400 借入金\",50000,50000,50000,50000,",
        "\"700 賃貸料\",,10000,10000,10000,",
        "\"740 租税公課\",,0,3000,3000,",
        "\"760 修繕費\",,0,0,0,",
    };
    // Only 8 accounts are listed here, so 13 blank lines keep the count before EOCSVR at 23, as in
    // the trial balance file.
    for (int i = 0; i < 13; ++i) expected.push_back("\"\",,,,,");
    expected.push_back("EOCSVR,23,");
    EXPECT_EQ(Written("003 月別残高一覧表03.txt"), FileOf(expected));
}

TEST_F(AccountLists, MonthlyListClosingColumn) {
    Open(WithClosingMonth());
    struct Case {
        const char* month;
        const char* december;
        const char* closing;
    } const cases[] = {{"年次", "0", "-2,000"}, {"12月", "0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        const auto grid = BuildMonthlyList(books, messages, Month(c.month));
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->Cell(0, 5), "200 建　物");
        EXPECT_EQ(grid->Cell(14, 5), c.december);
        EXPECT_EQ(grid->Cell(15, 5), c.closing);
    }
    const auto year = BuildMonthlyList(books, messages, Month("年次"));
    const PrintFile file = MonthlyListPrintFile(books, *year, Month("年次"));
    // The year is filed as 00, where March is filed as 03.
    EXPECT_EQ(file.name, "003 月別残高一覧表00.txt");
    EXPECT_EQ(file.lines[0],
              "\"科　　目\",\"期首残高\",\"１月\",\"２月\",\"３月\",\"４月\",\"５月\",\"６月\","
              "\"７月\",\"８月\",\"９月\",\"10月\",\"11月\",\"12月\",\"決 算\",");
    EXPECT_EQ(file.lines[5], "\"200 建　物\",0,0,0,0,0,0,0,0,0,0,0,0,0,-2000,");
}

// A journal whose only row has no date makes the builder return nothing, and the totals are left
// as they were (123 stays).
TEST_F(AccountLists, MonthlyListWithoutDatedRowsDoesNothing) {
    TSwkArray comment;
    comment.Comnt = "メモ";
    Open({comment});
    Acc(books, "100").TotKin[5][2] = 123;
    EXPECT_FALSE(BuildMonthlyList(books, messages, Month("年次")).has_value());
    EXPECT_EQ(Acc(books, "100").TotKin[5][2], 123);
}

}  // namespace
}  // namespace morvane::testing
