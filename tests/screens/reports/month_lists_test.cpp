// The trial balance and the monthly list: modal, one row per account in use,
// figures up to the chosen month, the grid restarted by a change of month.

#include "screens/reports/monthly_list_screen.h"
#include "screens/reports/report_screens.h"
#include "screens/reports/trial_balance_screen.h"

#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

// Every test starts from the Year() journal posted here. Tests that want other rows call SetRows
// again, which clears the journal and posts the new rows into fresh totals. Both screens share app
// and state, so each reads whatever journal is in state when it is shown.
class MonthListsTest : public ReportTest {
  protected:
    MonthListsTest() { SetRows(Year()); }

    // The accounts column as listed, up to the first empty row.
    static Cells Accounts(const ui::StringGrid& g) {
        Cells out;
        // Row 0 is the header, so the scan starts at row 1 and stops at the first blank account
        // cell or at the grid's end. For Year() that gives the eight accounts and leaves out the
        // blank rows that pad the grid.
        for (int r = 1; r < g.RowCount() && !g.Cell(0, r).empty(); ++r) out.push_back(g.Cell(0, r));
        return out;
    }

    TrialBalanceScreen trial{app, state};
    MonthlyListScreen monthly{app, state};
};

TEST_F(MonthListsTest, TheTrialBalanceOnShowing) {
    trial.Show();
    EXPECT_EQ(trial.Caption(), "合計残高試算表：2016年(平成28年)");
    EXPECT_EQ(trial.reportGrid.RowCount(), 22);
    EXPECT_EQ(RowCells(trial.reportGrid, 0),
              (Cells{"科　　目", "", "期首残高", "借方金額", "貸方金額", "残　　高"}));
    EXPECT_EQ(trial.reportGrid.ColWidth(1), 0);
    EXPECT_EQ(trial.reportGrid.VisibleRowCount(), 21);
    EXPECT_FALSE(trial.csvButton.Enabled());
    EXPECT_TRUE(trial.displayButton.Enabled());
    EXPECT_EQ(trial.displayButton.Caption(), "表 示");
    EXPECT_EQ(trial.extentLabel.Caption(), "仕訳日記帳の記入は 13/31 までです");
    EXPECT_EQ(trial.Focused(), &trial.monthBox);
    EXPECT_EQ(trial.reportGrid.Col(), 1);  // parked on the hidden column
}

TEST_F(MonthListsTest, TheTrialBalanceForTheYear) {
    trial.Show();
    Click(trial.displayButton);
    ui::StringGrid& g = trial.reportGrid;
    // 290 and 420 have no rows and are not listed; 120 has no rows either but is listed with its
    // opening balance.
    EXPECT_EQ(Accounts(g), (Cells{"100 現　金", "110 普通預金", " 111 みなと銀行", "  1111 別口",
                                  "120 売掛金", "700 賃貸料", "740 租税公課", "750 損害保険料"}));
    // Cash debits are 10,000 and its credits are 3,000 + 50,000 + 20,000 + 600,000 + 1,000 =
    // 674,000, so the balance is 500,000 + 10,000 − 674,000 = −164,000.
    EXPECT_EQ(RowCells(g, 1),
              (Cells{"100 現　金", "", "500,000", "10,000", "674,000", "-164,000"}));
    // The parent 110 sums its family: 50,000 into 111 and 1,000 into 1111 give 51,000 of debits,
    // and 111's 1,000 credit in the transfer leaves 50,000.
    EXPECT_EQ(RowCells(g, 2), (Cells{"110 普通預金", "", "0", "51,000", "1,000", "50,000"}));
    EXPECT_EQ(RowCells(g, 6), (Cells{"700 賃貸料", "", "", "0", "10,000", "10,000"}));
    EXPECT_EQ(g.StyleAt(5, 1).text, ui::colors::Red);
    EXPECT_EQ(g.StyleAt(5, 2).text, ui::colors::WindowText);
    EXPECT_EQ(g.StyleAt(2, 0).align, ui::Alignment::Center);
    EXPECT_EQ(g.StyleAt(0, 1).align, ui::Alignment::Left);
    EXPECT_EQ(trial.monthLabel.Caption(), "年次");
    EXPECT_EQ(state.app.ReportMonth, 13);
    EXPECT_TRUE(trial.csvButton.Enabled());
}

TEST_F(MonthListsTest, TheTrialBalanceStopsAtTheFirstLaterRow) {
    SetRows({Row("01/10", "100", "10,000", "700", "10,000"),
             Row("02/05", "740", "5,000", "100", "5,000"),
             Row("01/20", "740", "3,000", "100", "3,000")});
    trial.Show();
    Display(trial, "1月");
    // In January cash has only the 10,000 debit, because both 740 credits to 100 sit at or after
    // the February row; 500,000 + 10,000 = 510,000.
    EXPECT_EQ(RowCells(trial.reportGrid, 1),
              (Cells{"100 現　金", "", "500,000", "10,000", "0", "510,000"}));
    // 740 is listed, but its January row after the February one is not counted.
    EXPECT_EQ(RowCells(trial.reportGrid, 4), (Cells{"740 租税公課", "", "", "0", "0", "0"}));
}

TEST_F(MonthListsTest, TheTrialBalanceFileKeepsItsEmptyRows) {
    trial.Show();
    Display(trial, "3月");
    const Cells lines = Export(trial, "004 合計残高試算表03.txt");
    // The 24 lines are the title, the header, the grid's 21 body rows including the empty ones,
    // and the EOCSVR line, whose 23 counts the lines before it.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "合計残高試算表：3月     2016年,2016/12/31,");
    EXPECT_EQ(lines[1], "科　目,期首残高,借方金額,貸方金額,残　高,");
    // Figures are written without separators and the hidden column is dropped. Up to March cash is
    // credited 3,000 + 50,000 + 20,000 = 73,000, so 510,000 − 73,000 = 437,000.
    EXPECT_EQ(lines[2], "\"100 現　金\",500000,10000,73000,437000,");
    EXPECT_EQ(lines[10], "\"\",,,,,");
    EXPECT_EQ(lines[22], "\"\",,,,,");
    EXPECT_EQ(lines[23], "EOCSVR,23,");
}

TEST_F(MonthListsTest, AChangeOfMonthRestartsTheGrid) {
    trial.Show();
    Click(trial.displayButton);
    Choose(trial, "6月");
    EXPECT_EQ(trial.reportGrid.RowCount(), 22);
    EXPECT_EQ(trial.reportGrid.Cell(0, 1), "");
    EXPECT_FALSE(trial.csvButton.Enabled());
    EXPECT_EQ(trial.monthLabel.Caption(), "6月");
    EXPECT_EQ(trial.Focused(), &trial.displayButton);
}

TEST_F(MonthListsTest, TheMonthlyListLeavesMonthsAfterTheJournalEmpty) {
    std::vector<morvane::TSwkArray> rows = Year();
    rows.pop_back();  // the journal now ends in April
    SetRows(rows);
    monthly.Show();
    EXPECT_EQ(monthly.Caption(), "月別残高一覧表：2016年(平成28年)");
    EXPECT_EQ(monthly.extentLabel.Caption(), "仕訳日記帳の記入は 04/01 までです");
    EXPECT_EQ(RowCells(monthly.reportGrid, 0),
              (Cells{"科　　目", "", "期首残高", "１月", "２月", "３月", "４月", "５月", "６月",
                     "７月", "８月", "９月", "10月", "11月", "12月", "決 算"}));
    Click(monthly.displayButton);
    // The month columns hold cash's running balance: 500,000 + 10,000 − 3,000 = 507,000, less
    // 50,000 is 457,000, less 20,000 is 437,000, and less 600,000 is −163,000 in April; the months
    // after April stay empty.
    EXPECT_EQ(RowCells(monthly.reportGrid, 1),
              (Cells{"100 現　金", "", "500,000", "507,000", "457,000", "437,000", "-163,000", "",
                     "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(monthly.reportGrid.StyleAt(6, 1).text, ui::colors::Red);
    EXPECT_EQ(monthly.reportGrid.LeftCol(), 2);
    Display(monthly, "2月");
    // Choosing February blanks every month column after it, even though the journal runs on to
    // April.
    EXPECT_EQ(RowCells(monthly.reportGrid, 1, 2),
              (Cells{"500,000", "507,000", "457,000", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(MonthListsTest, TheMonthlyFileForMarchHasFiveColumns) {
    monthly.Show();
    Display(monthly, "3月");
    const Cells lines = Export(monthly, "003 月別残高一覧表03.txt");
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "月別残高一覧表：3月     2016年,2016/12/31,");
    // Only the account, the opening balance and January to March are written, and unlike the trial
    // balance file the header cells are quoted.
    EXPECT_EQ(lines[1], "\"科　　目\",\"期首残高\",\"１月\",\"２月\",\"３月\",");
    EXPECT_EQ(lines[2], "\"100 現　金\",500000,507000,457000,437000,");
    EXPECT_EQ(lines[23], "EOCSVR,23,");
}

TEST_F(MonthListsTest, AJournalOfCommentsOnlyShowsNothing) {
    morvane::TSwkArray comment;
    comment.Comnt = "メモだけ";
    SetRows({comment});
    monthly.Show();
    // A row holding only a comment makes the journal non-empty, so 表示 is enabled, yet no account
    // is listed and ＣＳＶ出力 stays disabled.
    EXPECT_TRUE(monthly.displayButton.Enabled());
    Click(monthly.displayButton);
    EXPECT_EQ(monthly.reportGrid.Cell(0, 1), "");
    EXPECT_FALSE(monthly.csvButton.Enabled());
}

TEST_F(MonthListsTest, TheColumnButtonsOfTheMonthlyList) {
    monthly.Show();
    struct Step {
        ui::Button& button;
        int leftCol;
    } steps[] = {{monthly.rightEndButton, 12}, {monthly.stepRightButton, 12},
                 {monthly.stepLeftButton, 11}, {monthly.leftEndButton, 2},
                 {monthly.stepLeftButton, 2},  {monthly.stepRightButton, 3}};
    // Each expected LeftCol follows from the previous click: the right end is 12 and a step right
    // there stays at 12; the left end is 2 and a step left there stays at 2.
    for (Step& s : steps) {
        Click(s.button);
        EXPECT_EQ(monthly.reportGrid.LeftCol(), s.leftCol) << s.button.Caption();
    }
}

TEST_F(MonthListsTest, TheMenuRunsThemModallyAndShowsItselfAfterwards) {
    ReportScreens reports{app, state};
    MenuLinks links;
    reports.AddLinks(links);
    int menuShown = 0;
    reports.ShowMenu = [&] { ++menuShown; };
    for (const char* form : {"trialBalance", "monthlyList"}) {
        // The modals are queued before the links run. Each handler runs while its screen is modal:
        // it displays, checks the grid was filled and leaves through menuButton, after which
        // ShowMenu runs once.
        app.ExpectModal(form, [](ui::Form& f) {
            auto& s = dynamic_cast<MonthReportScreen&>(f);
            Click(s.displayButton);
            EXPECT_NE(s.reportGrid.Cell(0, 1), "");
            Click(s.menuButton);
        });
    }
    links.trialBalance();
    EXPECT_EQ(menuShown, 1);
    links.monthlyList();
    EXPECT_EQ(menuShown, 2);
    EXPECT_EQ(app.ModalsShown(), (Cells{"trialBalance", "monthlyList"}));
}

}  // namespace
}  // namespace screens::testing
