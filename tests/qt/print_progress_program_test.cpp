// The journal PDF of a 9,999-row year in the program: the progress box comes
// up while the pages are drawn, its bar moves, and 中止 stops the document
// before anything is written.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/print_port.h"
#include "bench/large_demo_year.h"
#include "cli/commands.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

class PrintProgressProgramTest : public ProgramFixture {
  protected:
    PrintProgressProgramTest() {
        std::ostringstream out;
        cli::MakeDemo(data_root, out);
        shell.print = app::MakePrintPort();
    }
    fs::path PrintFolder() const { return fs::path(data_root) / "Y2016" / "ExcelInp"; }
};

TEST_F(PrintProgressProgramTest, TheBarMovesWhileALargeJournalIsDrawnAndStopWritesNothing) {
    OpenRegisteredYear("2016");
    bench::RepeatRowsTo(shell.State().books, 9999);
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "journalButton"),
                      Qt::LeftButton);
    FormWindow* journal = WindowOf(app, shell.Journal());
    ASSERT_TRUE(journal && journal->isVisible());

    QWidget* box = nullptr;
    int firstPage = -1;
    Script script;
    script.When(
        [&] {
            box = ModalWindowNamed("printProgress");
            return box != nullptr;
        },
        [&] { firstPage = Find<QProgressBar>(box, "progressBar")->value(); });
    // A few pages later: the bar has moved; a picture, then 中止.
    script.When([&] { return Find<QProgressBar>(box, "progressBar")->value() >= firstPage + 3; },
                [&] {
                    auto* bar = Find<QProgressBar>(box, "progressBar");
                    EXPECT_GT(bar->maximum(), 150);
                    EXPECT_EQ(Find<QLabel>(box, "countLabel")->text(),
                              QString("%1 / %2 ページ").arg(bar->value()).arg(bar->maximum()));
                    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
                        EXPECT_TRUE(box->grab().save(QString(dir) + "/print_progress.png"));
                    }
                    QTest::mouseClick(Find<QPushButton>(box, "stopButton"), Qt::LeftButton);
                });
    BoxAnswerer boxes;
    boxes.Expect("ＰＤＦの作成を中止しました", "OK");
    QTest::mouseClick(Find<QPushButton>(journal, "pdfButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return boxes.Done(); }, 20000));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ModalWindowNamed("printProgress"), nullptr);
    // Neither the document nor a temporary of it.
    if (fs::exists(PrintFolder())) {
        for (const auto& entry : fs::directory_iterator(PrintFolder())) {
            EXPECT_EQ(entry.path().filename().string().find("000 仕訳日記帳"), std::string::npos)
                << entry.path();
        }
    }
    EXPECT_TRUE(journal->isVisible());
}

}  // namespace
}  // namespace qt::testing
