// 家賃台帳 as a person uses it: the cells and their colours, the rows behind a
// clicked cell, the month of the arrears, the roll following the journal, the
// tenant list's marks and the print file.

#include "screens/reports/rent_roll_screen.h"

#include "core/engine/journal_edits.h"
#include "core/reports/rent_roll_file.h"
#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

using morvane::testing::Tenant;

// Yamada owes 80,000 a month all year and pays 80,000 in January and 30,000 + 20,000 in February.
// Sato owes 50,000 from March and pays it in March. TenantCount is set to the array's size.
class RentRollScreenTest : public ReportTest {
  protected:
    RentRollScreenTest() {
        SetRows({Row("01/25", "100", "80,000", "700", "80,000", "山田 1月分"),
                 Row("02/10", "100", "30,000", "700", "30,000", "山田 2月分"),
                 Row("02/28", "100", "20,000", "700", "20,000", "山田 2月分 残り"),
                 Row("03/31", "100", "50,000", "700", "50,000", "佐藤 3月分")});
        state.books.TenantSyuArray = {Tenant("山田", "01/01--12/31", "80000"),
                                      Tenant("佐藤", "03/01--12/31", "50000")};
        state.books.TenantCount = 2;
    }
    // Month 1 maps to kRentFirstMonthCol, and month 12 sits eleven columns to its right.
    static int Col(int month) { return morvane::kRentFirstMonthCol + month - 1; }
    ui::Color Background(int month, int row) {
        // A cell with no background set counts as the window colour, so an explicit Window
        // background and none compare equal.
        return screen.rollGrid.StyleAt(Col(month), row).background.value_or(ui::colors::Window);
    }

    RentRollScreen screen{app, state};
};

TEST_F(RentRollScreenTest, CellsShowReceivedOverDueColouredByTheirState) {
    screen.Show();
    ui::StringGrid& g = screen.rollGrid;
    EXPECT_EQ(screen.Caption(), "家賃台帳：2016年(平成28年)");
    EXPECT_EQ(screen.monthBox.Text(), "12月");  // today is in the year: its month
    // The four rows are the header row, the two tenants and the total row.
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cell(2, 1), "山田");
    // Each month cell shows the received amount over the amount due; February holds 30,000 +
    // 20,000 = 50,000 of 80,000.
    EXPECT_EQ(g.Cell(Col(1), 1), "80,000\n80,000");
    EXPECT_EQ(g.Cell(Col(2), 1), "50,000\n80,000");
    EXPECT_EQ(g.Cell(Col(1), 2), "");
    // Arrears run to December, today's month: 12 × 80,000 − (80,000 + 50,000) = 830,000.
    EXPECT_EQ(g.Cell(morvane::kRentArrearsCol, 1), "830,000");
    EXPECT_EQ(g.Cell(2, 3), " * 合計 * ");
    // Paid, part-paid and unpaid months each get a different colour.
    EXPECT_NE(Background(1, 1), Background(2, 1));
    EXPECT_NE(Background(2, 1), Background(3, 1));
    EXPECT_EQ(Background(1, 1), Background(3, 2));   // both paid
    EXPECT_NE(Background(12, 1), Background(1, 2));  // unpaid, against no rent due
    SelectItem(screen.monthBox, 1);                  // 2月
    // To February the arrears are 2 × 80,000 − 130,000 = 30,000. Sato's rent starts in March, so
    // nothing is overdue for him.
    EXPECT_EQ(g.Cell(morvane::kRentArrearsCol, 1), "30,000");
    EXPECT_EQ(g.Cell(morvane::kRentArrearsCol, 2), "0");
    EXPECT_EQ(Background(12, 1), Background(1, 2));  // not yet due, and no rent due
}

TEST_F(RentRollScreenTest, AClickOnACellListsTheRowsBehindIt) {
    screen.Show();
    ClickCell(screen.rollGrid, Col(2), 1);
    // Both of Yamada's February rows are behind the cell, listed in journal order with their
    // amounts.
    EXPECT_EQ(screen.receiptLabel.Caption(), "山田　2月分の入金：2 件");
    EXPECT_EQ(RowCells(screen.receiptGrid, 1, 1),
              (Cells{"2016年", "02/10", "山田 2月分", "30,000"}));
    EXPECT_EQ(RowCells(screen.receiptGrid, 2, 1),
              (Cells{"2016年", "02/28", "山田 2月分 残り", "20,000"}));
    EXPECT_EQ(screen.receiptGrid.Cell(1, 3), "");
}

// The clicked cell is drawn as any grid's selection, readable whatever its state,
// and gets its state's colour back once another cell is chosen.
TEST_F(RentRollScreenTest, TheChosenCellIsDrawnAsTheSelection) {
    screen.Show();
    const ui::Color paid = Background(1, 1);
    ClickCell(screen.rollGrid, Col(1), 1);
    const ui::CellStyle chosen = screen.rollGrid.StyleAt(Col(1), 1);
    EXPECT_EQ(chosen.background, ui::colors::Highlight);
    EXPECT_EQ(chosen.text, ui::colors::HighlightText);
    EXPECT_EQ(chosen.align, ui::Alignment::Right);
    ClickCell(screen.rollGrid, Col(2), 1);
    EXPECT_EQ(Background(1, 1), paid);
    EXPECT_NE(screen.rollGrid.StyleAt(Col(1), 1).text, ui::colors::HighlightText);
}

TEST_F(RentRollScreenTest, ARowDeletedInTheJournalEmptiesItsCell) {
    screen.Show();
    ClickCell(screen.rollGrid, Col(1), 1);
    morvane::testing::RecordingMessages quiet;
    // Deleting journal row 0, Yamada's January 80,000, updates the roll and the receipt list
    // already on screen, with no new Show or click.
    morvane::DeleteJournalRow(state.books, quiet, 0);
    EXPECT_EQ(screen.rollGrid.Cell(Col(1), 1), "0\n80,000");
    EXPECT_EQ(screen.receiptLabel.Caption(), "山田　1月分の入金：0 件");
    EXPECT_EQ(screen.receiptGrid.Cell(3, 1), "");
}

TEST_F(RentRollScreenTest, MarksAreFilledOnRequestAndStayTheTenantsToEdit) {
    screen.Show();
    SelectItem(screen.monthBox, 2);  // 3月
    // Answering No leaves every mark as it was.
    app.Dialogs().ExpectConfirm(kRentMarksQuestion, ui::Answer::No);
    Click(screen.marksButton);
    EXPECT_EQ(state.books.TenantSyuArray[0].TSKeika[1], "");
    app.Dialogs().ExpectConfirm(kRentMarksQuestion, ui::Answer::Yes);
    app.Dialogs().ExpectInfo(
        "賃借人 2 人の月経過の欄に、3月分までの入金を記入しました\n賃借人設定で見られます");
    Click(screen.marksButton);
    const auto& yamada = state.books.TenantSyuArray[0].TSKeika;
    // With March chosen, January paid in full is 済, February part-paid is 一, March unpaid is 未,
    // and April, after the chosen month, stays blank.
    EXPECT_EQ((Cells{yamada[1], yamada[2], yamada[3], yamada[4]}), (Cells{"済", "一", "未", ""}));
    // Sato's January falls before his contract starts.
    EXPECT_EQ(state.books.TenantSyuArray[1].TSKeika[1], "--");
    EXPECT_EQ(state.books.TenantSyuArray[1].TSKeika[3], "済");
    EXPECT_NE(state.books.TenantChanged, 0);
}

TEST_F(RentRollScreenTest, CsvWritesTheRollOfTheMonthChosen) {
    screen.Show();
    SelectItem(screen.monthBox, 1);  // 2月
    ExpectExport(morvane::PrintFolder(state.app.DataRoot, state.books) + "/011 家賃台帳.txt");
    Click(screen.csvButton);
    const std::vector<std::string> lines = FileLines("011 家賃台帳.txt");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[8], "EOCSVR,8,");
    EXPECT_EQ(lines[0], "家賃台帳：2月迄     2016年,2016/12/31,");
    // The search for the last comma starts two characters from the end to step over the trailing
    // comma, so the substring is the line's last field with its commas.
    EXPECT_EQ(lines[3].substr(lines[3].rfind(",", lines[3].size() - 2)), ",30000,");
}

}  // namespace
}  // namespace screens::testing
