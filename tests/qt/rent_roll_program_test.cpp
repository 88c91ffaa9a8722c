// 家賃台帳 in the program with real Qt events, on the demo year: a click on a
// cell lists its journal rows, and a rent row deleted on the journal screen
// beside it turns its cell unpaid in the open roll; a picture of the roll.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <sstream>

#include "app/print_port.h"
#include "cli/commands.h"
#include "core/books/text_fields.h"
#include "core/reports/rent_roll_file.h"
#include "screens/reports/rent_roll_screen.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

constexpr int kMay = morvane::kRentFirstMonthCol + 4;
constexpr int kJune = morvane::kRentFirstMonthCol + 5;

// The table's index of a grid cell (its first row and column are the headers).
QModelIndex IndexOf(QTableView* table, int col, int row) {
    return table->model()->index(row - 1, col - 1);
}

std::string CellText(QTableView* table, int col, int row) {
    return IndexOf(table, col, row).data().toString().toStdString();
}

// A cell of the list of rows behind a cell (a header row, no fixed column).
std::string ReceiptText(QTableView* receipts, int col, int row) {
    return receipts->model()->index(row - 1, col).data().toString().toStdString();
}

// The colour painted near the cell's left edge, clear of its right-aligned text.
QColor CellColour(QTableView* table, int col, int row) {
    const QImage image = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(IndexOf(table, col, row));
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor((QPointF(cell.topLeft() + QPoint(3, 3)) * scale).toPoint());
}

void ClickCell(QTableView* table, int col, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(IndexOf(table, col, row)).center());
}

class RentRollProgramTest : public ProgramFixture {
  protected:
    RentRollProgramTest() {
        std::ostringstream out;
        cli::MakeDemo(data_root, out);
        shell.print = app::MakePrintPort();  // as the program has it: the PDF button usable
    }
    // The serial number of the demo's journal row with that description.
    std::string SerNoOf(const std::string& comnt) {
        const morvane::Books& books = shell.State().books;
        for (int i = 0; i < books.SwkCount; ++i)
            if (books.SwkArray[i].Comnt == comnt)
                return morvane::Trim(books.SwkArray[i].SerNo);
        ADD_FAILURE() << comnt;
        return {};
    }
    // 削除 on the journal screen: the row's number, Enter, the action button, はい.
    void DeleteOnJournal(QWidget* journal, const std::string& serNo) {
        QTest::mouseClick(Find<QRadioButton>(journal, "deleteAction"), Qt::LeftButton);
        QWidget* number = journal->focusWidget();
        ASSERT_EQ(number->objectName().toStdString(), "serialNumber");
        QTest::keyClicks(number, QString::fromStdString(serNo));
        QTest::keyClick(number, Qt::Key_Return);
        BoxAnswerer boxes;
        boxes.Expect("本当に削除していいのですか", "はい");
        QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return boxes.Done(); }));
    }
};

TEST_F(RentRollProgramTest, ARentRowDeletedInTheJournalTurnsItsCellUnpaidInTheOpenRoll) {
    OpenRegisteredYear("2016");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "rentRollButton"),
                      Qt::LeftButton);
    ASSERT_NE(shell.Reports().RentRoll(), nullptr);
    FormWindow* roll = WindowOf(app, *shell.Reports().RentRoll());
    ASSERT_TRUE(roll && roll->isVisible());
    auto* table = Find<QTableView>(roll, "rollGrid");
    auto* receipts = Find<QTableView>(roll, "receiptGrid");
    ASSERT_TRUE(table && receipts);
    QApplication::processEvents();
    EXPECT_EQ(CellText(table, 2, 1), "佐藤　一郎");
    EXPECT_EQ(CellText(table, kMay, 1), "80,000\n80,000");
    const QColor paid = CellColour(table, kMay, 1);
    ClickCell(table, kMay, 1);
    EXPECT_EQ(ReceiptText(receipts, 3, 1), "佐藤　一郎 家賃 5月分");

    const std::string serNo = SerNoOf("佐藤　一郎 家賃 5月分");
    QTest::mouseClick(Find<QPushButton>(roll, "journalButton"), Qt::LeftButton);
    FormWindow* journal = WindowOf(app, shell.Journal());
    ASSERT_TRUE(journal && journal->isVisible());
    DeleteOnJournal(journal, serNo);
    QApplication::processEvents();

    EXPECT_TRUE(roll->isVisible());
    EXPECT_EQ(CellText(table, kMay, 1), "0\n80,000");
    EXPECT_NE(CellColour(table, kMay, 1), paid);
    EXPECT_EQ(CellColour(table, kJune, 1), paid);
    EXPECT_EQ(ReceiptText(receipts, 3, 1), "");
    EXPECT_EQ(CellText(table, morvane::kRentArrearsCol, 1), "80,000");

    ClickCell(table, kJune, 3);
    EXPECT_EQ(ReceiptText(receipts, 3, 1), "田中商店 家賃 6月分");
    QApplication::processEvents();
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(roll->grab().save(QString::fromStdString(std::string(dir) + "/rent-roll.png")));
    }

    // 経過欄に記入 tells what it wrote.
    BoxAnswerer boxes;
    boxes.Expect(screens::kRentMarksQuestion, "はい");
    boxes.Expect(
        "賃借人 3 人の月経過の欄に、12月分までの入金を記入しました\n賃借人設定で見られます", "OK");
    QTest::mouseClick(Find<QPushButton>(roll, "marksButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
}

}  // namespace
}  // namespace qt::testing
