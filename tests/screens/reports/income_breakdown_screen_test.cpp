// 収入の内訳 as a person uses it: the month box, 表示 with the deposit
// question, the total row and the print file.

#include "screens/reports/income_breakdown_screen.h"

#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

// A tenant of the list with its months marked from the first month let.
morvane::TTenantSyuArray Tenant(const std::string& name, const std::string& kikan,
                                const std::string& rent, const std::string& deposit) {
    // Marks every month from TSBgnTuki through 12 with 済. A tenant whose first month is 4 gets
    // marks in months 4 to 12, and one whose first month is 1 gets all twelve.
    morvane::TTenantSyuArray t = morvane::testing::Tenant(name, kikan, rent, deposit);
    for (int m = t.TSBgnTuki; m <= 12; ++m) t.TSKeika[m] = "済";
    return t;
}

// Every test in this fixture that clicks 表示 with the journal below meets this confirm, so each one
// queues an answer before clicking.
constexpr const char* kDepositQuestion =
    "敷金が 2 仕訳日記帳の金額と\n一致しません。\n仕訳日記帳を優先して続行しますか";

class IncomeBreakdownScreenTest : public ReportTest {
  protected:
    IncomeBreakdownScreenTest() {
        // Row columns run date, debit code, debit amount, credit code, credit amount, comment. The
        // 13/31 row debits 1,000 to 700, so 山田's year rent becomes 80,000 − 1,000 = 79,000.
        SetRows({Row("01/05", "100", "80,000", "700", "80,000", "山田 1月分"),
                 Row("01/05", "100", "100,000", "420", "100,000", "山田 敷金"),
                 Row("04/05", "100", "50,000", "700", "50,000", "佐藤 4月分"),
                 Row("13/31", "700", "1,000", "100", "1,000", "山田 決算の訂正")});
        // 山田's deposit is 120000 against 100,000 booked in the journal, and 佐藤 has none.
        // TenantCount has to be kept equal to the array's size by hand.
        state.books.TenantSyuArray = {Tenant("山田", "01/01--12/31", "80000", "120000"),
                                      Tenant("佐藤", "04/01--12/31", "50000", "")};
        state.books.TenantCount = 2;
    }
    // The four figures of a row: rent, key money, other, deposit.
    Cells Figures(int row) {
        // Reads from column 5 onward and keeps four cells: rent, key money, other and deposit.
        const Cells cells = RowCells(screen.reportGrid, row, 5);
        return Cells(cells.begin(), cells.begin() + 4);
    }

    IncomeBreakdownScreen screen{app, state};
};

TEST_F(IncomeBreakdownScreenTest, OnShowingTheTenantsAndAnEmptyTotalRow) {
    // Even with ReportMonth at 5 before Show, the month box still reads 年次 on showing.
    state.app.ReportMonth = 5;
    screen.Show();
    ui::StringGrid& g = screen.reportGrid;
    EXPECT_EQ(screen.Caption(), "収入の内訳：2016年(平成28年)");
    EXPECT_EQ(screen.titleLabel.Caption(), "不動産所得の収入の内訳");
    // One header row, one row for each of the two tenants and one total row make 4 rows.
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.ColCount(), 22);
    EXPECT_EQ(g.Cell(5, 0), "賃貸料\n\r(年額)");
    EXPECT_EQ(g.Cell(10, 0), "1\n\r月");
    EXPECT_EQ(g.RowHeight(0), 36);
    // Row 1 from column 1 holds number, name, period, monthly rent, five empty figure cells and
    // twelve month marks. All twelve marks are 済 because 山田 is let from January.
    EXPECT_EQ(RowCells(g, 1, 1), (Cells{"1",  "山田", "01/01--12/31", "80,000", "",   "",   "",
                                        "",   "",     "済",           "済",     "済", "済", "済",
                                        "済", "済",   "済",           "済",     "済", "済", "済"}));
    // The total row stays blank until 表示.
    EXPECT_EQ(RowCells(g, 3, 1), Cells(21, ""));
    EXPECT_EQ(screen.headerBand.Cell(1, 0), "本 年 中 の 収 入 金 額");
    EXPECT_EQ(screen.monthBox.Text(), "年次");
    EXPECT_FALSE(screen.csvButton.Enabled());
    // StyleAt takes the column first: column 4 (a figure) is right-aligned and column 12 (a month)
    // is centred.
    EXPECT_EQ(g.StyleAt(4, 1).align, ui::Alignment::Right);
    EXPECT_EQ(g.StyleAt(12, 1).align, ui::Alignment::Center);
}

TEST_F(IncomeBreakdownScreenTest, YesToTheDepositQuestionShowsTheYearAndWritesItsFile) {
    state.app.ReportMonth = 5;
    screen.Show();
    app.Dialogs().ExpectConfirm(kDepositQuestion, ui::Answer::Yes);
    Click(screen.displayButton);
    const ui::StringGrid& g = screen.reportGrid;
    // Answering yes takes the journal's 100,000 deposit instead of the agreed 120000. Rent is
    // 80,000 less the 1,000 closing row.
    EXPECT_EQ(Figures(1), (Cells{"79,000", "0", "0", "100,000"}));
    EXPECT_EQ(Figures(2), (Cells{"50,000", "0", "0", "0"}));
    // Totals: rent 79,000 + 50,000 = 129,000, deposits 100,000 + 0.
    EXPECT_EQ(RowCells(g, 3, 1),
              (Cells{"**", "", " * 合計 * ", "", "129,000", "0", "0", "100,000", "", "", "",
                     "",   "", "",           "", "",        "",  "",  "",        "", ""}));
    // Displaying the year sets ReportMonth from 5 to 0, and 0 gives the 00 in the file name.
    EXPECT_EQ(state.app.ReportMonth, 0);
    EXPECT_EQ(screen.monthLabel.Caption(), "年次");
    EXPECT_TRUE(screen.csvButton.Enabled());
    // The file holds plain unformatted numbers and quoted text. It ends with EOCSVR and 7, the
    // count of the lines before it.
    EXPECT_EQ(Export(screen, "006 収入内訳00.txt"),
              (Cells{"収入内訳：年次   2016年,2016/12/31,", ",,本年中の収入金額,,,,(期末残高),",
                     "賃借人,,賃貸料,賃貸料,礼 金,名義書換,保証金,",
                     ",,(月額),(年額),更新料,その他,敷 金,",
                     "\"山田\",\"01/01--12/31\",80000,79000,0,0,100000,",
                     "\"佐藤\",\"04/01--12/31\",50000,50000,0,0,0,",
                     "\"\",\" * 合計 * \",,129000,0,0,100000,", "EOCSVR,7,"}));
}

TEST_F(IncomeBreakdownScreenTest, NoToTheDepositQuestionKeepsWhatWasShown) {
    screen.Show();
    // No cancels with an info message, so the figures and the total row stay blank and no file can
    // be written.
    app.Dialogs().ExpectConfirm(kDepositQuestion, ui::Answer::No);
    app.Dialogs().ExpectInfo("処理を中断しました");
    Click(screen.displayButton);
    EXPECT_EQ(Figures(1), Cells(4, ""));
    EXPECT_EQ(Figures(3), Cells(4, ""));
    EXPECT_FALSE(screen.csvButton.Enabled());
}

TEST_F(IncomeBreakdownScreenTest, MarchHasItsOwnHeaderFiguresAndFile) {
    screen.Show();
    // Choosing 3月 relabels the rent column at once, before any display.
    Choose(screen, "3月");
    EXPECT_EQ(screen.reportGrid.Cell(5, 0), "賃貸料\n\r(3月迄)");
    EXPECT_EQ(screen.monthLabel.Caption(), "3月");
    app.Dialogs().ExpectConfirm(kDepositQuestion, ui::Answer::Yes);
    Click(screen.displayButton);
    // Only the January row falls within March, so 山田 shows 80,000; the 13/31 correction is left
    // out.
    EXPECT_EQ(RowCells(screen.reportGrid, 1, 5).at(0), "80,000");
    EXPECT_EQ(RowCells(screen.reportGrid, 2, 5).at(3), "0");  // starts in April
    EXPECT_EQ(state.app.ReportMonth, 3);
    const Cells lines = Export(screen, "006 収入内訳03.txt");
    EXPECT_EQ(lines.at(0), "収入内訳：3月   2016年,2016/12/31,");
    EXPECT_EQ(lines.at(3), ",,(月額),(3月迄),更新料,その他,敷 金,");
    // A new month empties the figures and takes the file away until the next display.
    app.Dialogs().ExpectConfirm(kDepositQuestion, ui::Answer::Yes);
    Click(screen.displayButton);
    // Choosing another month after a display clears the figures and disables the CSV button again.
    Choose(screen, "12月");
    EXPECT_EQ(RowCells(screen.reportGrid, 1, 5).at(0), "");
    EXPECT_EQ(screen.reportGrid.Cell(5, 0), "賃貸料\n\r(12月迄)");
    EXPECT_FALSE(screen.csvButton.Enabled());
}

TEST_F(IncomeBreakdownScreenTest, AnEmptyJournalIsToldAtTheDisplay) {
    SetRows({});
    screen.Show();
    // An empty journal gets only this message, with no deposit question, and leaves the CSV button
    // disabled.
    app.Dialogs().ExpectInfo("仕訳日記帳の記帳がされていません");
    EXPECT_TRUE(Click(screen.displayButton));
    EXPECT_FALSE(screen.csvButton.Enabled());
}

TEST_F(IncomeBreakdownScreenTest, TheListScrollsBetweenItsFirstAndLastRows) {
    // Twenty more tenants make 22 tenant rows; with the header and total row that is 24.
    for (int i = 0; i < 20; ++i)
        state.books.TenantSyuArray.push_back(
            Tenant("借主" + std::to_string(i), "01/01--12/31", "1000", ""));
    state.books.TenantCount = static_cast<int>(state.books.TenantSyuArray.size());
    screen.Show();
    ui::StringGrid& g = screen.reportGrid;
    EXPECT_EQ(g.RowCount(), 24);
    Click(screen.lastButton);
    // Last scrolls until the final row sits at the bottom of the view, so TopRow = RowCount −
    // VisibleRowCount; that final row is the still-blank total row.
    EXPECT_EQ(g.TopRow(), g.RowCount() - g.VisibleRowCount());
    EXPECT_EQ(g.Cell(3, g.RowCount() - 1), "");
    Click(screen.firstButton);
    // First stops at row 1, below the header, and one wheel step of −1 moves the view one row
    // down.
    EXPECT_EQ(g.TopRow(), 1);
    Wheel(g, -1);
    EXPECT_EQ(g.TopRow(), 2);
}

}  // namespace
}  // namespace screens::testing
