/*
 * Checks the 損益計算書 and 貸借対照表 grids built from a posted year, and the print files exported from
 * them. The Statements fixture posts four journal rows, then sets two opening balances and the
 * special deduction. BuildSonekiReport and BuildTaisyakuReport read that year for a month choice,
 * and SonekiPrintFile or TaisyakuPrintFile turn a grid into a print file that ExportPrintFile
 * writes under the year's ExcelInp folder. Expected files are compared byte for byte through
 * FileOf, while the grid tests read single cells, with names in column 1 and amounts beside them.
 */
#include <gtest/gtest.h>

#include "core/reports/balance_sheet.h"
#include "core/reports/profit_loss.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

class Statements : public ReportTest {
  protected:
    void SetUp() override {
        // Traced through the expected files, these rows give 賃貸料 1,200,000 against 現金, 租税公課
        // 100,000 paid from 現金, 修繕費 200,000 from 普通預金, and 減価償却費 50,000 against 建物. The last is
        // dated in month 13, the closing month.
        Open({}, {Row("04/01", "100", "1,200,000", "700", "1,200,000"),
                  Row("05/10", "740", "100,000", "100", "100,000"),
                  Row("06/10", "760", "200,000", "110", "200,000"),
                  Row("13/31", "770", "50,000", "200", "50,000")});
        // 現金 opens at 300,000, so it ends the year at 300,000 + 1,200,000 − 100,000 = 1,400,000.
        // With 借入金's 100,000 and the 元入金 of 200,000, both opening totals come to 300,000.
        Acc(books, "100").KisyuZanF = 300000;
        Acc(books, "400").KisyuZanF = 100000;
        // Subtracted from the 850,000 before the deduction, this prints 所得金額 200,000.
        books.DeductionAmount = 650000;
        books.Details.scaleDeclared = true;
    }
};

TEST_F(Statements, ProfitAndLossForTheYearByteForByte) {
    const MonthChoice year = Month("年次");
    const ReportGrid grid = BuildSonekiReport(books, year);
    // The recording message sink gets one true answer for the export to consume. The file is then
    // expected to exist and disableButton to be set.
    messages.answers = {true};
    const ExportResult r = ExportPrintFile(messages, Target(), SonekiPrintFile(books, grid, year));
    EXPECT_TRUE(r.disableButton);
    // The expense total of 350,000 is 100,000 + 200,000 + 50,000, and 差引金額 is 1,200,000 − 350,000.
    // File amounts carry no thousands separators, unlike grid cells. The five ",," lines are the
    // unnamed expense slots, and EOCSVR is followed by the count of the 28 lines above it.
    EXPECT_EQ(ReadBytes(PrintPath("001 損益計算書00.txt")),
              FileOf({
                  "損益計算書：年次     2016年,2016/01/30,",
                  "科　目,決算額,",
                  "収入金額,,",
                  "  賃貸料,1200000,",
                  "  礼金･権利金･更新料,0,",
                  "  その他の収入,0,",
                  "  計,1200000,",
                  "必要経費,,",
                  "  租税公課,100000,",
                  "  損害保険料,0,",
                  "  修繕費,200000,",
                  "  減価償却費,50000,",
                  "  借入金利子,0,",
                  "  地代家賃,0,",
                  "  給料賃金,0,",
                  ",,",
                  ",,",
                  ",,",
                  ",,",
                  ",,",
                  "  その他の経費,0,",
                  "  計,350000,",
                  "差引金額,850000,",
                  "専従者給与,0,",
                  "青色申告特別控除前の所得金額,850000,",
                  "青色申告特別控除額,650000,",
                  "所得金額,200000,",
                  "土地を取得するために要した負債の利子の額,0,",
                  "EOCSVR,28,",
              }));
}

// A month choice covers the year from its start through that month. So for 5月, row 21 (差引金額) is
// 1,200,000 − 100,000 = 1,100,000, for 12月 row 23 is 1,200,000 − 300,000, and 3月 has no rent yet.
// Grid rows follow the file from 収入金額 at row 1 to the land-interest line at row 26.
TEST_F(Statements, ProfitAndLossByMonth) {
    struct Case {
        const char* month;
        int row;
        const char* amount;
        bool red;
    } const cases[] = {
        {"年次", 10, "50,000", false},   // 減価償却費 of the closing month
        {"12月", 10, "0", false},        // month 12 leaves the closing month out
        {"12月", 23, "900,000", false},  // 控除前
        {"5月", 21, "1,100,000", false}, {"3月", 2, "0", false},
        {"3月", 14, "", false},  // unnamed slot
        {"3月", 1, "", false},   // heading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " row " + std::to_string(c.row));
        const ReportGrid g = BuildSonekiReport(books, Month(c.month));
        // Every choice gives the same 27 rows, so a row number means the same line in each month.
        EXPECT_EQ(g.RowCount(), 27);
        EXPECT_EQ(g.Cell(2, c.row), c.amount);
        EXPECT_EQ(g.Red(2, c.row), c.red);
    }
}

TEST_F(Statements, LossIsRed) {
    Acc(books, "100").KisyuZanF = 0;
    // This edits the first row after SetUp has posted it. The report then shows 100,000 − 350,000
    // = −250,000, so the builder reads the journal rows when it is called.
    books.SwkArray[0].KariKin = books.SwkArray[0].KasiKin = "100,000";
    const ReportGrid g = BuildSonekiReport(books, Month("年次"));
    EXPECT_EQ(g.Cell(1, 21), "差引金額");
    EXPECT_EQ(g.Cell(2, 21), "-250,000");
    EXPECT_TRUE(g.Red(2, 21));
    // Only the amount cell turns red; the name cell in the same row stays plain.
    EXPECT_FALSE(g.Red(1, 21));
}

// The names-only grid has a blank first header and empty amount cells.
TEST_F(Statements, NamesBeforeADisplay) {
    const ReportGrid g = SonekiNamesGrid(books);
    EXPECT_EQ(g.headers, (std::vector<std::string>{"", "科　　目", "決　算　額"}));
    EXPECT_EQ(g.Cell(1, 2), "  賃貸料");
    EXPECT_EQ(g.Cell(2, 2), "");
    EXPECT_EQ(g.Cell(1, 26), "土地を取得するために要した負債の利子の額");
}

TEST_F(Statements, ClosingDateHeaders) {
    struct Case {
        const char* year;
        const char* month;
        const char* header;
    } const cases[] = {
        {"2016", "2月", "2月29日(期末)"},   {"2015", "2月", "2月28日(期末)"},
        {"2016", "年次", "12月31日(期末)"}, {"2016", "1月", "1月31日(期末)"},
        {"2016", "4月", "4月30日(期末)"},   {"2016", "6月", "6月30日(期末)"},
        {"2016", "8月", "8月31日(期末)"},   {"2016", "9月", "9月30日(期末)"},
        {"2016", "11月", "11月30日(期末)"}, {"2016", "12月", "12月31日(期末)"},
    };
    // Each year gets its own Books because the closing header depends on the calendar. February
    // ends on the 29th in 2016 and the 28th in 2015, and 年次 closes on 12月31日.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + c.month);
        Books year = MakeYearBooks(dir.path().string(), c.year);
        SetStandardChart(year);
        const ReportGrid g = BuildTaisyakuReport(year, Month(c.month));
        // Columns 2 and 3 head the assets side and columns 6 and 7 the liabilities side, both with
        // the same dates.
        EXPECT_EQ(g.Cell(2, 0), "1月1日(期首)");
        EXPECT_EQ(g.Cell(3, 0), c.header);
        EXPECT_EQ(g.Cell(6, 0), "1月1日(期首)");
        EXPECT_EQ(g.Cell(7, 0), c.header);
    }
}

TEST_F(Statements, BalanceSheetForTheYearByteForByte) {
    const MonthChoice year = Month("年次");
    const ReportGrid grid = BuildTaisyakuReport(books, year);
    // Row 2 is 普通預金, whose year-end −200,000 (修繕費 paid from it) is red. Row 1, 現金 at its opening
    // 300,000, is not.
    EXPECT_TRUE(grid.Red(3, 2));
    EXPECT_FALSE(grid.Red(2, 1));
    messages.answers = {true};
    EXPECT_TRUE(ExportPrintFile(messages, Target(), TaisyakuPrintFile(books, grid, year)).written);
    // The year-end totals match: assets 1,400,000 − 200,000 − 50,000 = 1,150,000, and liabilities
    // 100,000 + 200,000 + 850,000. A zero balance prints as an empty field, and the income line
    // has only a closing figure.
    EXPECT_EQ(ReadBytes(PrintPath("002 貸借対照表00.txt")),
              FileOf({
                  "貸借対照表：年次     2016年,2016/01/30,",
                  "資産の部,,,負債･資本の部,,,",
                  "科　目,1月1日(期首),12月31日(期末),科　目,1月1日(期首),12月31日(期末),",
                  "現　金,300000,1400000,借入金,100000,100000,",
                  "普通預金,,-200000,未払金,,,",
                  "定期預金,,,保証金･敷金,,,",
                  "その他の預金,,,,,,",
                  "受取手形,,,,,,",
                  "未収賃貸料,,,,,,",
                  "未収金,,,,,,",
                  "有価証券,,,,,,",
                  "前払金,,,,,,",
                  "貸付金,,,,,,",
                  "建　物,,-50000,,,,",
                  "建物付属設備,,,,,,",
                  "構築物,,,,,,",
                  "船　舶,,,,,,",
                  "工具器具備品,,,,,,",
                  "土　地,,,,,,",
                  "借地権,,,,,,",
                  "公共施設負担金,,,,,,",
                  ",,,,,,",
                  ",,,,,,",
                  ",,,,,,",
                  ",,,事業主借,,,",
                  ",,,元入金,200000,200000,",
                  "事業主貸,,,青色申告特別控除前の所得金額,,850000,",
                  "合　計,300000,1150000,合　計,300000,1150000,",
                  "EOCSVR,28,",
              }));
}

TEST_F(Statements, BalanceSheetOfAMonthAndBeforeADisplay) {
    const ReportGrid may = BuildTaisyakuReport(books, Month("5月"));
    EXPECT_EQ(may.Cell(3, 0), "5月31日(期末)");
    // At the end of May, 現金 is 300,000 + 1,200,000 − 100,000.
    EXPECT_EQ(may.Cell(3, 1), "1,400,000");
    // Used in June only: use count but both balances zero.
    EXPECT_EQ(may.Cell(1, 2), "普通預金");
    EXPECT_EQ(may.Cell(2, 2), "");
    EXPECT_EQ(may.Cell(3, 2), "");

    // Before a display, the headers show the placeholder dates 月 日 on both sides, and the names
    // come without amounts.
    const ReportGrid names = TaisyakuNamesGrid(books);
    EXPECT_EQ(names.headers,
              (std::vector<std::string>{"", "科　　目", "月 日(期首)", "月 日(期末)", "",
                                        "科　　目", "月 日(期首)", "月 日(期末)"}));
    // 元入金 stands at row 23 in the liabilities name column, with its opening amount left empty.
    EXPECT_EQ(names.Cell(5, 23), "元入金");
    EXPECT_EQ(names.Cell(6, 23), "");
}

}  // namespace
}  // namespace morvane::testing
