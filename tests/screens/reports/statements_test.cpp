// The profit-and-loss and balance-sheet screens: created when opened, destroyed
// when closed, the month box, 表　示, the closing dates, red negatives and
// ＣＳＶ出力 only between a display and the next change.

#include "screens/reports/report_screens.h"

#include "core/books/save_year.h"
#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

// The 74-line default chart gives the statement lines their names. Over the year cash ends at
// 500,000 + 10,000 − 3,000 − 50,000 − 20,000 − 600,000 − 1,000 = −164,000.
class StatementsTest : public ReportTest {
  protected:
    StatementsTest() {
        // This must come before SetRows, which installs chart into the books.
        chart = DefaultChart();
        SetRows({Row("01/10", "100", "10,000", "700", "10,000", "1月分家賃"),
                 Row("01/20", "740", "3,000", "100", "3,000"),
                 Row("02/05", "110", "50,000", "100", "50,000"),
                 Row("03/01", "750", "20,000", "100", "20,000"),
                 Row("04/01", "740", "600,000", "100", "600,000"),
                 Row("13/31", "740", "1,000", "100", "1,000")});
        reports.AddLinks(links);
        // This counts the returns to the menu.
        reports.ShowMenu = [this] { ++menuShown; };
    }

    // The link creates the screen, so ProfitLoss() is not null right after it.
    ProfitLossScreen& OpenProfitLoss() {
        links.profitLoss();
        return *reports.ProfitLoss();
    }
    BalanceSheetScreen& OpenBalanceSheet() {
        links.balanceSheet();
        return *reports.BalanceSheet();
    }

    ReportScreens reports{app, state};
    MenuLinks links;
    int menuShown = 0;
};

TEST_F(StatementsTest, ProfitAndLossShowsTheNamesUntilADisplay) {
    ProfitLossScreen& pl = OpenProfitLoss();
    EXPECT_TRUE(pl.Visible());
    EXPECT_EQ(pl.Caption(), "損益計算書：2016年(平成28年)");
    EXPECT_EQ(pl.monthBox.Text(), "年次");
    // The box holds 年次 and the twelve months.
    EXPECT_EQ(pl.monthBox.Items().size(), 13u);
    EXPECT_EQ(pl.monthLabel.Caption(), "表示月");
    EXPECT_EQ(pl.extentLabel.Caption(), "仕訳日記帳の記入は 13/31 までです");
    EXPECT_EQ(pl.extentLabel.Font().color, ui::Rgb(128, 0, 0));
    EXPECT_EQ(pl.Focused(), &pl.monthBox);
    EXPECT_TRUE(pl.displayButton.Enabled());
    EXPECT_FALSE(pl.csvButton.Enabled());
    EXPECT_EQ(pl.reportGrid.RowCount(), 27);
    EXPECT_EQ(RowCells(pl.reportGrid, 0), (Cells{"", "科　　目", "決　算　額"}));
    EXPECT_EQ(RowCells(pl.reportGrid, 1), (Cells{"", "収入金額", ""}));
    EXPECT_EQ(RowCells(pl.reportGrid, 2), (Cells{"", "  賃貸料", ""}));
    EXPECT_EQ(RowCells(pl.reportGrid, 6), (Cells{"", "必要経費", ""}));
    EXPECT_EQ(RowCells(pl.reportGrid, 7), (Cells{"", "  租税公課", ""}));
}

TEST_F(StatementsTest, ProfitAndLossForTheYearAndForAMonth) {
    ProfitLossScreen& pl = OpenProfitLoss();
    Click(pl.displayButton);
    EXPECT_EQ(pl.monthLabel.Caption(), "年次");
    // For the whole year the statements store month 0, where the trial balance stores 13.
    EXPECT_EQ(state.app.ReportMonth, 0);
    EXPECT_TRUE(pl.csvButton.Enabled());
    EXPECT_EQ(pl.reportGrid.Cell(2, 2), "10,000");
    EXPECT_EQ(pl.reportGrid.Cell(2, 3), "0");  // a named line without figures
    // 租税公課 for the year is 3,000 + 600,000 + 1,000 = 604,000.
    EXPECT_EQ(pl.reportGrid.Cell(2, 7), "604,000");
    EXPECT_EQ(pl.reportGrid.Cell(2, 1), "");
    Display(pl, "3月");
    EXPECT_EQ(pl.monthLabel.Caption(), "3月");
    EXPECT_EQ(state.app.ReportMonth, 3);
    // Up to March only the January 3,000 of 740 counts, and 750 holds the March 20,000.
    EXPECT_EQ(pl.reportGrid.Cell(2, 7), "3,000");
    EXPECT_EQ(pl.reportGrid.Cell(2, 8), "20,000");
}

// A new month after a display clears the figures but keeps the names, disables ＣＳＶ出力 and moves
// focus to 表示.
TEST_F(StatementsTest, AChangeOfMonthEmptiesTheFiguresAndDisablesTheFile) {
    ProfitLossScreen& pl = OpenProfitLoss();
    Click(pl.displayButton);
    Choose(pl, "5月");
    EXPECT_EQ(pl.reportGrid.Cell(2, 2), "");
    EXPECT_EQ(pl.reportGrid.Cell(1, 2), "  賃貸料");
    EXPECT_FALSE(pl.csvButton.Enabled());
    EXPECT_EQ(pl.monthLabel.Caption(), "5月");
    EXPECT_EQ(pl.Focused(), &pl.displayButton);
}

TEST_F(StatementsTest, NegativeFiguresAreRed) {
    ProfitLossScreen& pl = OpenProfitLoss();
    Click(pl.displayButton);
    int row = 1;
    while (pl.reportGrid.Cell(1, row) != "差引金額") ++row;
    // Income of 10,000 less expenses of 604,000 + 20,000 gives −614,000.
    EXPECT_EQ(pl.reportGrid.Cell(2, row), "-614,000");
    EXPECT_EQ(pl.reportGrid.StyleAt(2, row).text, ui::colors::Red);
    EXPECT_EQ(pl.reportGrid.StyleAt(2, 2).text, ui::colors::WindowText);
    EXPECT_EQ(pl.reportGrid.StyleAt(2, row).align, ui::Alignment::Right);
    EXPECT_EQ(pl.reportGrid.StyleAt(1, row).align, ui::Alignment::Left);
}

TEST_F(StatementsTest, TheProfitAndLossFileAndTheButtonAfterIt) {
    ProfitLossScreen& pl = OpenProfitLoss();
    Click(pl.displayButton);
    const Cells lines = Export(pl, "001 損益計算書00.txt");
    // The 29 lines are the title, the header, the 26 body rows of the 27-row grid, and the EOCSVR
    // line counting the 28 lines before it.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "損益計算書：年次     2016年,2016/12/31,");
    // The file leaves out the grid's empty first column.
    EXPECT_EQ(lines[1], "科　目,決算額,");
    EXPECT_EQ(lines[2], "収入金額,,");
    EXPECT_EQ(lines[3], "  賃貸料,10000,");
    EXPECT_EQ(lines[28], "EOCSVR,28,");
}

TEST_F(StatementsTest, TheBalanceSheetClosingHeaders) {
    struct Case {
        const char* year;
        const char* month;
        const char* header;
    } cases[] = {{"2016", "年次", "12月31日(期末)"}, {"2016", "2月", "2月29日(期末)"},
                 {"2015", "2月", "2月28日(期末)"},   {"2016", "1月", "1月31日(期末)"},
                 {"2016", "4月", "4月30日(期末)"},   {"2016", "11月", "11月30日(期末)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + c.month);
        // Each case switches the books to its year, opens a new screen and leaves it through its
        // menu button, which makes six returns to the menu.
        morvane::SetYearPaths(state.books, state.app.DataRoot, c.year);
        BalanceSheetScreen& bs = OpenBalanceSheet();
        // Before a display the closing column carries no date.
        EXPECT_EQ(bs.reportGrid.Cell(3, 0), "月 日(期末)");
        Display(bs, c.month);
        EXPECT_EQ(RowCells(bs.reportGrid, 0), (Cells{"", "科　　目", "1月1日(期首)", c.header, "",
                                                     "科　　目", "1月1日(期首)", c.header}));
        Click(bs.menuButton);
    }
    EXPECT_EQ(menuShown, 6);
}

TEST_F(StatementsTest, BalanceSheetLinesShowOnlyWhatTheyHave) {
    BalanceSheetScreen& bs = OpenBalanceSheet();
    EXPECT_EQ(bs.Caption(), "貸借対照表：2016年(平成28年)");
    EXPECT_EQ(RowCells(bs.sideHeadingGrid, 0),
              (Cells{"", "資　産　の　部", "負　債・資　本　の　部"}));
    Click(bs.displayButton);
    ui::StringGrid& g = bs.reportGrid;
    // Cash shows its opening 500,000 and its closing −164,000 in red, with the liability names
    // running alongside on the right.
    EXPECT_EQ(RowCells(g, 1, 1), (Cells{"現　金", "500,000", "-164,000", "", "借入金", "", ""}));
    EXPECT_EQ(g.StyleAt(3, 1).text, ui::colors::Red);
    EXPECT_EQ(g.StyleAt(2, 1).text, ui::colors::WindowText);
    // Zero opening, a closing balance: only the closing one shows.
    EXPECT_EQ(RowCells(g, 2, 1), (Cells{"普通預金", "", "50,000", "", "未払金", "", ""}));
    // Named but neither used nor with balances: blank.
    EXPECT_EQ(RowCells(g, 3, 1), (Cells{"定期預金", "", "", "", "保証金･敷金", "", ""}));
}

TEST_F(StatementsTest, SwitchingDestroysTheScreenLeftAndCreatesTheOther) {
    Click(OpenProfitLoss().displayButton);
    // Switching goes straight to the other statement with no return to the menu, so menuShown
    // stays 0 until the menu button is clicked.
    Click(reports.ProfitLoss()->switchButton);
    EXPECT_EQ(reports.ProfitLoss(), nullptr);
    ASSERT_NE(reports.BalanceSheet(), nullptr);
    BalanceSheetScreen& bs = *reports.BalanceSheet();
    EXPECT_TRUE(bs.Visible());
    Click(bs.switchButton);
    EXPECT_EQ(reports.BalanceSheet(), nullptr);
    ASSERT_NE(reports.ProfitLoss(), nullptr);
    // A new screen: nothing of the last display survives.
    EXPECT_EQ(reports.ProfitLoss()->reportGrid.Cell(2, 2), "");
    EXPECT_FALSE(reports.ProfitLoss()->csvButton.Enabled());
    EXPECT_EQ(menuShown, 0);
    Click(reports.ProfitLoss()->menuButton);
    EXPECT_EQ(reports.ProfitLoss(), nullptr);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(StatementsTest, AnEmptyJournalLeavesDisplayDisabled) {
    SetRows({});
    for (MonthReportScreen* s : std::initializer_list<MonthReportScreen*>{
             &OpenProfitLoss(), &static_cast<MonthReportScreen&>(OpenBalanceSheet())}) {
        EXPECT_EQ(s->extentLabel.Caption(), "仕訳日記帳の記入はありません");
        EXPECT_FALSE(s->displayButton.Enabled());
        Choose(*s, "3月");  // the focus stays in the box
        EXPECT_EQ(s->Focused(), &s->monthBox);
        EXPECT_FALSE(s->CloseBoxEnabled());
    }
}

}  // namespace
}  // namespace screens::testing
