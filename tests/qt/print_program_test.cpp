// 決算書PDF in the program with the print port the program uses: the statement
// of the demo year written into the print folder and the path told in a box
// (offscreen there is no viewer to open it), with a picture of the menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/print_port.h"
#include "cli/commands.h"
#include "print/pdf_text.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

class PrintProgramTest : public ProgramFixture {
  protected:
    PrintProgramTest() {
        std::ostringstream out;
        cli::MakeDemo(data_root, out);
        shell.print = app::MakePrintPort();
    }
    // The button clicked, and the box telling where the PDF went (offscreen no
    // viewer opens it) answered.
    bool ClickedWritesPdf(QPushButton* button, const fs::path& pdf) {
        BoxAnswerer boxes;
        boxes.Expect("ＰＤＦを作成しました\n" + pdf.string() +
                         "\nＰＤＦを表示するアプリケーションがありません",
                     "OK");
        QTest::mouseClick(button, Qt::LeftButton);
        return WaitUntil([&] { return boxes.Done(); });
    }
};

TEST_F(PrintProgramTest, TheMenusStatementButtonWritesThePdfAndTellsWhere) {
    OpenRegisteredYear("2016");
    FormWindow* menu = WindowOf(app, shell.Menu());
    QPushButton* button = Find<QPushButton>(menu, "statementPdfButton");
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "決算書PDF");
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(menu->grab().save(QString::fromStdString(std::string(dir) + "/menu.png")));
    }

    const fs::path pdf = fs::path(data_root) / "Y2016" / "ExcelInp" / "010 青色申告決算書.pdf";
    ASSERT_TRUE(ClickedWritesPdf(button, pdf));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(morvane::testing::ReadBytes(pdf.string()).substr(0, 5), "%PDF-");
    EXPECT_TRUE(menu->isVisible());
}

// 決算書ＰＤＦ＋台帳 of the rent roll: the statement's four pages and the roll after them.
TEST_F(PrintProgramTest, TheRentRollsButtonWritesTheStatementWithTheRoll) {
    OpenRegisteredYear("2016");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "rentRollButton"),
                      Qt::LeftButton);
    ASSERT_NE(shell.Reports().RentRoll(), nullptr);
    FormWindow* window = WindowOf(app, *shell.Reports().RentRoll());
    ASSERT_TRUE(window && window->isVisible());
    QPushButton* button = Find<QPushButton>(window, "pdfButton");
    ASSERT_TRUE(button->isEnabled());

    const fs::path pdf = fs::path(data_root) / "Y2016" / "ExcelInp" / "010 青色申告決算書.pdf";
    ASSERT_TRUE(ClickedWritesPdf(button, pdf));
    EXPECT_EQ(morvane::testing::PdfPages(pdf.string()), 5);
    EXPECT_NE(morvane::testing::PdfText(pdf.string(), 5, 5).find("家賃台帳"), std::string::npos);
}

TEST_F(PrintProgramTest, TheLedgersPdfButtonWritesEveryAccountsLedger) {
    OpenRegisteredYear("2016");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "ledgerButton"),
                      Qt::LeftButton);
    screens::LedgerScreen& ledger = shell.Reports().Ledger();
    FormWindow* window = WindowOf(app, ledger);
    ASSERT_TRUE(window && window->isVisible());
    auto* accounts = Find<QComboBox>(window, "accountList");
    ASSERT_GT(accounts->count(), 2);
    QTest::mouseClick(accounts, Qt::LeftButton);
    accounts->hidePopup();
    QTest::keyClick(accounts, Qt::Key_Down);
    ASSERT_EQ(ledger.accountList.ItemIndex(), 0);
    QTest::mouseClick(Find<QPushButton>(window, "displayButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !ledger.ledgerGrid.Cell(3, 2).empty(); }));
    QApplication::processEvents();
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(window->grab().save(QString::fromStdString(std::string(dir) + "/ledger.png")));
    }

    const fs::path pdf = fs::path(data_root) / "Y2016" / "ExcelInp" / "009 総勘定元帳.pdf";
    QPushButton* button = Find<QPushButton>(window, "pdfButton");
    ASSERT_TRUE(button->isEnabled());
    ASSERT_TRUE(ClickedWritesPdf(button, pdf));
    EXPECT_EQ(morvane::testing::ReadBytes(pdf.string()).substr(0, 5), "%PDF-");
}

// The e-Tax button on books whose pages disagree (the register emptied, the
// journal's depreciation kept): the file is written and the last box, the one
// telling where it went, lists what differs. Notes before it are closed with OK.
TEST_F(PrintProgramTest, TheEtaxButtonListsThePagesMismatchesWithThePath) {
    OpenRegisteredYear("2016");
    shell.State().books.Assets.assets.clear();
    FormWindow* menu = WindowOf(app, shell.Menu());
    std::vector<std::string> told;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&told] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        told.push_back(box->text().toStdString());
        box->buttons().front()->click();
    });
    closer.start(20);
    QTest::mouseClick(Find<QPushButton>(menu, "statementEtaxButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&told] {
        return !told.empty() && told.back().starts_with("e-Tax の決算書データを作成しました");
    }));
    const fs::path xtx = fs::path(data_root) / "Y2016" / "ExcelInp" / "010 青色申告決算書.xtx";
    EXPECT_TRUE(fs::exists(xtx));
    EXPECT_NE(told.back().find(xtx.string() + std::string(screens::kEtaxMadeWithMismatches)),
              std::string::npos)
        << told.back();
    EXPECT_NE(
        told.back().find("\n・減価償却費の計算の必要経費算入額の計 0円 が損益計算書の減価償却費"),
        std::string::npos)
        << told.back();
}

}  // namespace
}  // namespace qt::testing
