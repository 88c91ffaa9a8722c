// The PDF buttons of the menu, the journal, the ledger and the rent roll: each writes its
// document through the program's print port, opens it and tells the path.

#include <optional>

#include "screens/reports/program_fixture.h"
#include "screens/shell/recorded_print_port.h"

namespace screens {
namespace {

using namespace ui::testing;
using testing::RecordedPort;

// PrintButtonsTest builds on ProgramTest, giving the shell a RecordedPort that logs each written
// document with its folder and date and each path it opens, and fixes today so the date handed to
// the port can be checked. kButtons lists the PDF buttons with a function that reaches each one;
// run in order, each step starts from the screen the previous one left, so the table's order
// matters. Tests change the port's path and viewer to cover a stopped document and a missing
// viewer. NoPrintPortTest leaves the shell without a port and checks that these buttons are
// disabled.
class PrintButtonsTest : public testing::ProgramTest {
  protected:
    PrintButtonsTest() {
        shell.print = port.Port();
        app.SetToday("2017/03/10");
    }

    RecordedPort port;
    std::string PrintFolder() const {
        // Documents go into ExcelInp inside the 2016 year folder.
        return (root.path() / "ZEMTARw" / "Y2016" / "ExcelInp").string();
    }
};

// In turn: the menu's button, then the journal opened from the menu, then the
// ledger opened from the journal, then the rent roll opened from the menu.
struct ButtonCase {
    const char* name;
    PrintDocument document;
    // Reaches the button, clicking through screens where needed, and returns it.
    ui::Button& (*show)(ProgramShell& shell);
};

const ButtonCase kButtons[] = {
    {"menu", PrintDocument::Statement,
     [](ProgramShell& s) -> ui::Button& { return s.Menu().statementPdfButton; }},
    {"journal", PrintDocument::Journal,
     [](ProgramShell& s) -> ui::Button& {
         Click(s.Menu().journalButton);
         return s.Journal().pdfButton;
     }},
    {"ledger", PrintDocument::Ledger,
     [](ProgramShell& s) -> ui::Button& {
         Click(s.Journal().ledgerButton);
         return s.Reports().Ledger().pdfButton;
     }},
    {"rent roll", PrintDocument::StatementWithRentRoll,
     [](ProgramShell& s) -> ui::Button& {
         // The ledger's menu button returns to the menu before the rent roll is opened.
         Click(s.Reports().Ledger().menuButton);
         Click(s.Menu().rentRollButton);
         return s.Reports().RentRoll()->pdfButton;
     }},
};

TEST_F(PrintButtonsTest, EachButtonWritesItsDocumentOpensItAndTellsThePath) {
    EXPECT_EQ(shell.Menu().statementPdfButton.Caption(), "決算書PDF");
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        ui::Button& button = c.show(shell);
        ASSERT_TRUE(button.OwnerForm()->Visible());
        ASSERT_TRUE(button.Enabled());
        // Queued and verified for each case, so a missing message is reported against that
        // button's name.
        app.Dialogs().ExpectInfo("ＰＤＦを作成しました\n/print/file.pdf");
        Click(button);
        app.Dialogs().VerifyAllShown();
        ASSERT_FALSE(port.written.empty());
        EXPECT_EQ(port.written.back(), c.document);
        // Folder and date come from the open year and the fixed today.
        EXPECT_EQ(port.folders.back(), PrintFolder());
        EXPECT_EQ(port.dates.back(), "2017/03/10");
        EXPECT_EQ(port.opened.back(), "/print/file.pdf");
    }
    // One document for each of the four buttons.
    EXPECT_EQ(port.written.size(), 4u);
}

TEST_F(PrintButtonsTest, WithoutAViewerThePathIsToldAndThatNothingShowsIt) {
    // Without a viewer the document is still handed to the port to open, and the message adds that
    // nothing can show it.
    port.viewer = false;
    app.Dialogs().ExpectInfo(
        "ＰＤＦを作成しました\n/print/file.pdf\nＰＤＦを表示するアプリケーションがありません");
    Click(shell.Menu().statementPdfButton);
    EXPECT_EQ(port.opened.size(), 1u);
}

TEST_F(PrintButtonsTest, AStoppedDocumentIsNeitherOpenedNorTold) {
    // A missing path means the document was stopped: it is written but neither opened nor told, so
    // no message is queued.
    port.path = std::nullopt;
    Click(shell.Journal().pdfButton);
    EXPECT_EQ(port.written.size(), 1u);
    EXPECT_TRUE(port.opened.empty());
}

// The demo year's pages disagree (its rent rows name no tenant): the message that
// tells where the file went lists what page 1 shows in red.
TEST_F(PrintButtonsTest, TheEtaxButtonWritesTheStatementFileAndTellsThePathWithoutOpeningIt) {
    // The e-Tax file is written through the same port, but only its path is told.
    port.path = "/print/010 青色申告決算書.xtx";
    ui::Button& button = shell.Menu().statementEtaxButton;
    EXPECT_EQ(button.Caption(), "e-Tax");
    ASSERT_TRUE(button.Enabled());
    // The exact text for the demo year: after the path it lists each mismatch between the
    // statement's pages.
    app.Dialogs().ExpectInfo(
        "e-Tax の決算書データを作成しました\n（決算書だけです。申告書は e-Tax ソフトで作ります）\n"
        "/print/010 青色申告決算書.xtx\n\n"
        "決算書のページの間で一致しない金額があり、そのまま作成しました"
        "（決算書ＰＤＦの1ページに赤字で出るものと同じです）。\n"
        "直してから作り直すか、確かめてから e-Tax ソフトに読み込んでください：\n"
        "・収入の内訳の賃貸料の計 0円 が損益計算書の賃貸料 210,000円 と一致しません。\n"
        "・賃借人に結び付かない収入の行（摘要が賃借人名で始まらない）：1行 01/05 1月分家賃 佐藤 "
        "80,000円、4行 02/10 －調整－ 50,000円、6行 13/31 決算 ① 80,000円\n"
        "・収入の内訳の保証金・敷金の計 160,000円 が貸借対照表の保証金・敷金（期末） 0円 と一致"
        "しません。");
    Click(button);
    app.Dialogs().VerifyAllShown();
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0], PrintDocument::StatementEtax);
    EXPECT_EQ(port.folders[0], PrintFolder());
    EXPECT_EQ(port.dates[0], "2017/03/10");
    // The e-Tax file is never opened.
    EXPECT_TRUE(port.opened.empty());
}

TEST_F(PrintButtonsTest, AStoppedEtaxFileIsNotTold) {
    // A stopped e-Tax file is written once and no message is queued.
    port.path = std::nullopt;
    Click(shell.Menu().statementEtaxButton);
    EXPECT_EQ(port.written.size(), 1u);
}

class NoPrintPortTest : public testing::ProgramTest {};

TEST_F(NoPrintPortTest, ThePdfButtonsStayDisabled) {
    // Without a print port the PDF and e-Tax buttons stay disabled on every screen.
    EXPECT_FALSE(shell.Menu().statementPdfButton.Enabled());
    EXPECT_FALSE(shell.Journal().pdfButton.Enabled());
    EXPECT_FALSE(shell.Reports().Ledger().pdfButton.Enabled());
    EXPECT_FALSE(shell.Menu().statementEtaxButton.Enabled());
}

}  // namespace
}  // namespace screens
