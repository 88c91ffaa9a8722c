// 決算書PDF in the program with the print port the program uses: the statement
// of the demo year written into the print folder and the path told in a box
// (offscreen there is no viewer to open it), with a picture of the menu.

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/print_port.h"
#include "cli/commands.h"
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
    BoxAnswerer boxes;
    boxes.Expect(
        "ＰＤＦを作成しました\n" + pdf.string() + "\nＰＤＦを表示するアプリケーションがありません",
        "OK");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return boxes.Done(); }));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(morvane::testing::ReadBytes(pdf.string()).substr(0, 5), "%PDF-");
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
}  // namespace qt::testing
