// The progress box of a document that takes longer than a moment: the pages
// counted on its bar, 中止 (or its close box) stopping the document, and no box
// at all for a document done within the moment.

#include <algorithm>
#include <chrono>

#include "screens/common/print_progress.h"
#include "screens/reports/program_fixture.h"
#include "screens/shell/recorded_print_port.h"

namespace screens {
namespace {

using namespace ui::testing;
using testing::RecordedPort;

class PrintProgressTest : public testing::ProgramTest {
  protected:
    PrintProgressTest() {
        port.pages = 4;
        shell.print = port.Port();
        shell.print.progressAfter = std::chrono::milliseconds(0);
    }

    // The box while the document is drawn; the test fails without it.
    PrintProgressBox& Box() {
        ui::Form* form = app.VisibleForm("printProgress");
        if (form == nullptr)
            throw std::logic_error("no progress box");
        return dynamic_cast<PrintProgressBox&>(*form);
    }

    RecordedPort port;
};

TEST_F(PrintProgressTest, TheBarCountsThePagesAndTheBoxGoesWhenTheDocumentIsWritten) {
    std::vector<int> shown;
    app.OnProcessEvents = [&] {
        PrintProgressBox& box = Box();
        EXPECT_TRUE(box.BlocksOthers());
        EXPECT_EQ(box.documentLabel.Caption(), "仕訳日記帳のＰＤＦを作成しています...");
        EXPECT_EQ(box.progressBar.Max(), 4);
        const int done = box.progressBar.Position();
        EXPECT_EQ(box.countLabel.Caption(), std::to_string(done) + " / 4 ページ");
        shown.push_back(done);
    };
    app.Dialogs().ExpectInfo("ＰＤＦを作成しました\n/print/file.pdf");
    Click(shell.Journal().pdfButton);
    // The events run when the box appears, at the last page, and now and then between.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 4);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(app.VisibleForm("printProgress"), nullptr);
    EXPECT_EQ(port.opened.size(), 1u);
}

// Ways the user stops the document as soon as the box is up.
struct StopCase {
    const char* name;
    void (*stop)(PrintProgressBox& box);
};

const StopCase kStops[] = {
    {"中止", [](PrintProgressBox& box) { EXPECT_TRUE(Click(box.stopButton)); }},
    {"close box", [](PrintProgressBox& box) { CloseBox(box); }},
};

TEST_F(PrintProgressTest, StoppingEndsTheDocumentOpensNothingAndSaysItStopped) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(c.name);
        port.told.clear();
        app.OnProcessEvents = [&] { c.stop(Box()); };
        app.Dialogs().ExpectInfo("ＰＤＦの作成を中止しました");
        Click(shell.Menu().statementPdfButton);
        app.Dialogs().VerifyAllShown();
        EXPECT_EQ(port.told, (std::vector<int>{0}));
        EXPECT_TRUE(port.opened.empty());
        EXPECT_EQ(app.VisibleForm("printProgress"), nullptr);
    }
}

TEST_F(PrintProgressTest, ADocumentDoneWithinTheMomentShowsNoBoxAndRunsNoEvents) {
    shell.print.progressAfter = std::chrono::hours(1);
    int events = 0;
    app.OnProcessEvents = [&] { ++events; };
    app.Dialogs().ExpectInfo("ＰＤＦを作成しました\n/print/file.pdf");
    Click(shell.Menu().statementPdfButton);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(port.told, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace screens
