// The journal models in the program with real Qt events: a journal input row
// registered as a model, shown, sent back into the journal and entered; the
// model saved in Control.txt. Pictures of the model screens, the account help
// and the examples.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/books/ctrl_file.h"
#include "core/books/text_fields.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

// The grab must give a non-null image even when nothing is saved; only with MORVANE_SCREENSHOTS
// set is it written as dir/name, and a failed save then fails the test.
void SavePicture(QWidget* window, const char* name) {
    const QImage picture = window->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(picture.save(QString::fromStdString(std::string(dir) + "/" + name)));
    }
}

// A click on column 0 (the fixed column) of a grid's data row.
void ClickMarkColumn(QWidget* window, const char* grid, int row,
                     Qt::MouseButton button = Qt::LeftButton) {
    auto* table = Find<QTableView>(window, grid);
    ASSERT_NE(table, nullptr);
    QHeaderView* left = table->verticalHeader();
    // row counts data rows from 1 as the screen does, so header section row-1 is used; y is that
    // section's middle in viewport coordinates, e.g. row 6 is section 5 at its position plus half
    // its height.
    const int y = left->sectionViewportPosition(row - 1) + left->sectionSize(row - 1) / 2;
    QTest::mouseClick(left->viewport(), button, Qt::NoModifier, QPoint(left->width() / 2, y));
}

// A click on a data cell of a grid (col and row as the screen counts them).
void ClickCell(QWidget* window, const char* grid, int col, int row, Qt::MouseButton button) {
    auto* table = Find<QTableView>(window, grid);
    ASSERT_NE(table, nullptr);
    // Screen columns and rows count from 1, the model from 0: ClickCell(help, "accountGrid", 3, 2,
    // ...) clicks the centre of model index (1, 2).
    const QRect cell = table->visualRect(table->model()->index(row - 1, col - 1));
    QTest::mouseClick(table->viewport(), button, Qt::NoModifier, cell.center());
}

class ModelProgramTest : public ProgramFixture {
  protected:
    // Visibility is only an EXPECT, so the pointer comes back even on failure, possibly null, and
    // each caller asserts it before use.
    QWidget* OpenJournal(BoxAnswerer& boxes) {
        StartNewYear(boxes);
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "journalButton"),
                          Qt::LeftButton);
        FormWindow* journal = WindowOf(app, shell.Journal());
        EXPECT_TRUE(journal && journal->isVisible());
        return journal;
    }
    // Text arrives as one committed input-method string, the way an input method delivers finished
    // Japanese, rather than as separate key events.
    static void Commit(QWidget* field, const char* text) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(field, &commit);
    }
    // An empty name when nothing has focus, so a comparison fails with a readable value instead of
    // going through a null pointer.
    static std::string FocusName(QWidget* window) {
        return window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "";
    }
};

TEST_F(ModelProgramTest, AJournalRowBecomesAModelAndComesBackAsAJournalRow) {
    BoxAnswerer boxes;
    QWidget* journal = OpenJournal(boxes);
    ASSERT_NE(journal, nullptr);
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    // The fields are filled in focus order; voucherNumber and creditAmount are entered empty, and
    // after creditAmount focus must reach description.
    EnterInFocus(journal, "voucherNumber", "");
    EnterInFocus(journal, "monthDay", "4/25");
    EnterInFocus(journal, "debitCode", "100");
    EnterInFocus(journal, "debitAmount", "80000");
    EnterInFocus(journal, "creditCode", "700");
    EnterInFocus(journal, "creditAmount", "");
    ASSERT_EQ(FocusName(journal), "description");
    Commit(journal->focusWidget(), "家賃 101号室");

    // The month's usual rows, registered before.
    morvane::Books& books = shell.State().books;
    // Five rows placed straight into the books; the count is set to match on its own line and
    // FillGrid redraws the display grid from them, so the model registered below becomes index 5,
    // the sixth row.
    books.SwkMdlArray = {
        {"110", "普通預金", "75,000", "700", "賃貸料", "75,000", "家賃 102号室"},
        {"110", "普通預金", "68,000", "700", "賃貸料", "68,000", "家賃 201号室"},
        {"400", "借入金", "52,000", "110", "普通預金", "61,800", "ローン返済 元金"},
        {"780", "借入金利子", "9,800", "", "", "", "ローン返済 利息"},
        {"860", "その他の経費", "8,250", "110", "普通預金", "8,250", "管理費"},
    };
    books.SwkMdlCount = 5;
    shell.Models().Display().FillGrid();

    // 登録: the input row is registered as a model in the modal screen.
    Script script;
    // The registration screen is modal, so the click on registerModelButton does not return while
    // it is open; its clicks have to come from the script, which checks its condition while that
    // screen runs.
    script.When([] { return ModalWindowNamed("modelRegistration") != nullptr; },
                [] {
                    QWidget* reg = ModalWindowNamed("modelRegistration");
                    QTest::mouseClick(Find<QRadioButton>(reg, "newAction"), Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(reg, "actionButton"), Qt::LeftButton);
                    SavePicture(reg, "model-registration.png");
                    QTest::mouseClick(Find<QPushButton>(reg, "backButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(journal, "registerModelButton"), Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    // The input row is appended as the sixth model, its debit amount written with a separator,
    // 80000 as "80,000"; SwkCount still 0 shows registering enters no journal row.
    ASSERT_EQ(books.SwkMdlCount, 6);
    EXPECT_EQ(books.SwkMdlArray[5].KariKin, "80,000");
    EXPECT_EQ(books.SwkMdlArray[5].Comnt, "家賃 101号室");
    EXPECT_TRUE(journal->isVisible());
    EXPECT_EQ(books.SwkCount, 0);

    // 表示: the model marked and sent back into the emptied input row.
    QTest::mouseClick(Find<QPushButton>(journal, "clearInputButton"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(journal, "showModelsButton"), Qt::LeftButton);
    FormWindow* display = WindowOf(app, shell.Models().Display());
    ASSERT_TRUE(display && display->isVisible());
    EXPECT_FALSE(journal->isVisible());
    // Row 6 is the model just registered; the display records the marked row as the start row "6".
    ClickMarkColumn(display, "modelGrid", 6);
    EXPECT_EQ(shell.Models().Display().startRow.Text(), "6");
    SavePicture(display, "model-display.png");
    QTest::mouseClick(Find<QPushButton>(display, "transferButton"), Qt::LeftButton);
    EXPECT_FALSE(display->isVisible());
    ASSERT_TRUE(journal->isVisible());
    // The transfer fills the emptied input row with the model and puts focus back on the first
    // field.
    EXPECT_EQ(FocusName(journal), "voucherNumber");
    EXPECT_EQ(shell.Journal().description.Text(), "家賃 101号室");

    // Completed with a date and entered: the transfer is over.
    EnterInFocus(journal, "voucherNumber", "");
    EnterInFocus(journal, "monthDay", "5/25");
    // The box comes up inside the click on actionButton, so it has to be expected before that
    // click.
    boxes.Expect("仕訳モデルからの転送は\nすべて終りました", "OK");
    QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    ASSERT_EQ(books.SwkCount, 1);
    EXPECT_EQ(books.SwkArray[0].MonDay, "05/25");
    EXPECT_EQ(books.SwkArray[0].KariName, "現　金");
    EXPECT_EQ(books.SwkArray[0].KasiKin, "80,000");
    EXPECT_EQ(books.SwkArray[0].Comnt, "家賃 101号室");

    // Leaving the year with saving writes the model into Control.txt.
    QTest::mouseClick(Find<QPushButton>(journal, "menuButton"), Qt::LeftButton);
    // Both boxes come up inside the quit click, in this order: the save question answered はい, then
    // the note that saving ended.
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "quitButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(quit);
    morvane::Books saved;
    // Only the model records of Control.txt are read into a fresh Books, then all six rows are
    // compared with the ones in memory.
    morvane::ReadCtrlFile(saved, (fs::path(data_root) / "Y2016" / "Control.txt").string(),
                          morvane::CtrlRecords::Models);
    ASSERT_EQ(saved.SwkMdlCount, 6);
    EXPECT_EQ(saved.SwkMdlArray, books.SwkMdlArray);
}

TEST_F(ModelProgramTest, TheAccountHelpTakesARightClickAndTheExamplesShowTheirTable) {
    BoxAnswerer boxes;
    QWidget* journal = OpenJournal(boxes);
    ASSERT_NE(journal, nullptr);
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    EnterInFocus(journal, "voucherNumber", "");
    EnterInFocus(journal, "monthDay", "4/25");
    // The help panel is clicked with debitCode in focus, so the help names 借 方 as where a chosen
    // code goes.
    ASSERT_EQ(FocusName(journal), "debitCode");
    QTest::mouseClick(Find<QWidget>(journal, "accountHelpPanel"), Qt::LeftButton);
    FormWindow* help = WindowOf(app, shell.Models().Help());
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_EQ(shell.Models().Help().destinationPanel.Caption(), "借 方");
    // Pending events run before the grab so the picture shows the window as drawn.
    QApplication::processEvents();
    SavePicture(help, "account-help.png");
    // A right click on row 2 chooses that account: the help closes, its trimmed code goes into
    // debitCode, the name is filled and focus stays on debitCode.
    ClickCell(help, "accountGrid", 3, 2, Qt::RightButton);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(shell.Journal().debitCode.Text(),
              morvane::Trim(shell.Models().Help().accountGrid.Cell(2, 2)));
    EXPECT_FALSE(shell.Journal().debitName.Text().empty());
    EXPECT_EQ(FocusName(journal), "debitCode");

    // From the model registration, into its own credit fields.
    Script registration;
    registration.When([] { return ModalWindowNamed("modelRegistration") != nullptr; },
                      [this] {
                          QWidget* reg = ModalWindowNamed("modelRegistration");
                          QTest::mouseClick(Find<QRadioButton>(reg, "newAction"), Qt::LeftButton);
                          // Focus in the registration screen's own creditCode makes the help
                          // target 貸 方 and write into that screen, not into the journal.
                          QTest::mouseClick(Find<QWidget>(reg, "creditCode"), Qt::LeftButton);
                          QTest::mouseClick(Find<QWidget>(reg, "accountHelpPanel"), Qt::LeftButton);
                          FormWindow* help = WindowOf(app, shell.Models().Help());
                          ASSERT_TRUE(help && help->isVisible());
                          EXPECT_EQ(shell.Models().Help().destinationPanel.Caption(), "貸 方");
                          // Over the modal registration the help takes the input.
                          EXPECT_EQ(QApplication::activeModalWidget(), help);
                          // After the choice the modal input returns to the registration screen,
                          // and row 1's code, 100, is in its creditCode.
                          ClickCell(help, "accountGrid", 3, 1, Qt::RightButton);
                          EXPECT_FALSE(help->isVisible());
                          EXPECT_EQ(QApplication::activeModalWidget(), reg);
                          EXPECT_EQ(Find<QLineEdit>(reg, "creditCode")->text().toStdString(),
                                    "100");
                          EXPECT_EQ(FocusName(reg), "creditCode");
                          QTest::mouseClick(Find<QPushButton>(reg, "backButton"), Qt::LeftButton);
                      });
    QTest::mouseClick(Find<QPushButton>(journal, "registerModelButton"), Qt::LeftButton);
    EXPECT_TRUE(registration.Done());
    // Leaving by backButton registers nothing, and the journal's creditCode is untouched by a
    // choice made for the registration screen.
    EXPECT_EQ(shell.Journal().creditCode.Text(), "");
    EXPECT_EQ(shell.State().books.SwkMdlCount, 0);

    Script script;
    // The examples screen is modal too, so its picture and its closing come from the script.
    script.When([] { return ModalWindowNamed("journalExamples") != nullptr; },
                [] {
                    QWidget* examples = ModalWindowNamed("journalExamples");
                    SavePicture(examples, "journal-examples.png");
                    QTest::mouseClick(Find<QPushButton>(examples, "closeButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QWidget>(journal, "examplesPanel"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(journal->isVisible());
}

}  // namespace
}  // namespace qt::testing
