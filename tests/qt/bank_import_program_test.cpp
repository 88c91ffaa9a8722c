// 銀行明細の取込 in the program with real Qt events: a statement read for the
// bank account, a line completed with a code, the rows booked and found in the
// journal and the totals; the rule remembered matches the line next time. A
// picture of the preview with matched, unmatched and duplicate lines.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>

#include "core/bank/column_choices.h"
#include "core/bank/proposal_rows.h"
#include "core/books/text_fields.h"
#include "core/engine/posting.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

std::string Statement() {
    // The CSV statement lies under the directory named by MORVANE_FIXTURES.
    return std::string(MORVANE_FIXTURES) + "/bank/in_out_western.csv";
}

// A grid cell's text as the table shows it (the first row is the header).
std::string CellText(QWidget* window, const char* grid, int col, int row) {
    auto* table = Find<QTableView>(window, grid);
    // Grid row 1 is model row 0, because the header row is not part of the model. A missing table
    // yields "", so the check fails with a readable value instead of a crash.
    return table ? table->model()->index(row - 1, col).data().toString().toStdString() : "";
}

void ClickCell(QWidget* window, const char* grid, int col, int row) {
    auto* table = Find<QTableView>(window, grid);
    ASSERT_NE(table, nullptr);
    // The click lands in the centre of the cell's visual rectangle on the viewport, the widget
    // that receives a table's mouse events.
    const QRect cell = table->visualRect(table->model()->index(row - 1, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

class BankImportProgramTest : public ProgramFixture {
  protected:
    QWidget* OpenJournal(BoxAnswerer& boxes) {
        // This starts a new year, then writes two bank rules in CP932 to BankRules.txt.
        StartNewYear(boxes);
        morvane::testing::WriteCp932Lines(
            data_root + "/BankRules.txt",
            {"ﾔﾏﾀﾞ ﾀﾛｳ,in,700,{月}分家賃 {借主},山田太郎", "ｺﾃｲｼｻﾝｾﾞｲ,out,740,固定資産税"});
        // The May rent is in the journal already.
        morvane::Books& books = shell.State().books;
        // One journal row is added for 05/25, posting 80,000 between account 110 and account 700.
        // SwkCount is set to 1 so that the row counts, and PostSwkRow adds it to the totals.
        books.SwkArray.push_back({"", "1", "", "05/25", "110", "普通預金", "80,000", "700",
                                  "賃貸料", "80,000", "5月分家賃 山田太郎"});
        books.SwkCount = 1;
        // This collects any messages from posting, so none of them opens a box during setup.
        morvane::testing::RecordingMessages quiet;
        morvane::PostSwkRow(books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                            morvane::Count::UseCounts, 0);
        // The journal is opened through a real click on the menu's button, and its window is
        // returned even if absent, so callers assert that it is not null.
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "journalButton"),
                          Qt::LeftButton);
        FormWindow* journal = WindowOf(app, shell.Journal());
        EXPECT_TRUE(journal && journal->isVisible());
        return journal;
    }
    // The account typed with Enter, the file typed, 読込 clicked.
    static void ReadStatement(QWidget* preview) {
        QWidget* account = Find<QLineEdit>(preview, "accountCode");
        QTest::mouseClick(account, Qt::LeftButton);
        QTest::keyClicks(account, "110");
        QTest::keyClick(account, Qt::Key_Return);
        // Return in accountCode must move the focus to fileName, and the statement's path is typed
        // there.
        ASSERT_EQ(preview->focusWidget(), Find<QLineEdit>(preview, "fileName"));
        QTest::keyClicks(preview->focusWidget(), QString::fromStdString(Statement()));
        QTest::mouseClick(Find<QPushButton>(preview, "readButton"), Qt::LeftButton);
    }
};

TEST_F(BankImportProgramTest, ALineCompletedWithACodeIsBookedAndItsRuleMatchesNextTime) {
    BoxAnswerer boxes;
    QWidget* journal = OpenJournal(boxes);
    ASSERT_NE(journal, nullptr);
    const morvane::Books& books = shell.State().books;

    Script script;
    // Clicking bankImportButton blocks while the preview is modal, so the whole dialog interaction
    // is registered first and runs once the window named bankImport is modal.
    script.When(
        [] { return ModalWindowNamed("bankImport") != nullptr; },
        [&] {
            QWidget* preview = ModalWindowNamed("bankImport");
            ReadStatement(preview);
            const char* grid = "proposalGrid";
            // The states are read from the kState column of grid rows 1, 2, 4 and 6, which cover
            // the different outcomes of matching the statement.
            EXPECT_EQ(CellText(preview, grid, morvane::kState, 1), "照合");
            EXPECT_EQ(CellText(preview, grid, morvane::kState, 2), "要入力");
            EXPECT_EQ(CellText(preview, grid, morvane::kState, 4), "仕訳済");
            EXPECT_EQ(CellText(preview, grid, morvane::kState, 6), "年度外");
            // The water bill: the row chosen, its code typed, 反映.
            ClickCell(preview, grid, morvane::kBankText, 2);
            QWidget* code = preview->focusWidget();
            ASSERT_EQ(code, Find<QLineEdit>(preview, "counterCode"));
            QTest::keyClicks(code, "760");
            // Return after 760 fills in the account name and moves the focus to the description,
            // where a second Return applies the line.
            QTest::keyClick(code, Qt::Key_Return);
            EXPECT_EQ(Find<QLineEdit>(preview, "counterName")->text().toStdString(), "修繕費");
            // Enter in the description applies the line, as 反映 does.
            ASSERT_EQ(preview->focusWidget(), Find<QLineEdit>(preview, "description"));
            QTest::keyClick(preview->focusWidget(), Qt::Key_Return);
            EXPECT_EQ(CellText(preview, grid, morvane::kState, 2), "入力済");
            // The counts 2 + 1 + 1 + 1 + 1 + 1 cover seven lines. The three to register are the
            // two matched lines plus the one just completed.
            EXPECT_EQ(
                Find<QLabel>(preview, "summaryLabel")->text().toStdString(),
                "照合 2　要入力 1　入力済 1　仕訳済 1　年度外 1　読めない行 1　／　登録する行 3");
            EXPECT_EQ(CellText(preview, grid, morvane::kKariCode, 2), "760");
            QApplication::processEvents();
            const QImage picture = preview->grab().toImage();
            EXPECT_FALSE(picture.isNull());
            // A picture of the preview is saved only when MORVANE_SCREENSHOTS names a directory.
            if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
                EXPECT_TRUE(
                    picture.save(QString::fromStdString(std::string(dir) + "/bank-import.png")));
            }
            // The three boxes are queued before the click on bookButton because all of them appear
            // during that click: remember the columns, confirm the 3 rows, remember the rule for
            // the water line.
            boxes.Expect(
                "この列の対応を口座 110 "
                "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
                "はい");
            boxes.Expect("3 行を仕訳日記帳に登録しますか", "はい");
            boxes.Expect(
                "「ｽｲﾄﾞｳ, ﾄｳｷｮｳ」を規則に記憶しますか\n次からは相手科目 760 "
                "修繕費、摘要「{摘要}」にします",
                "はい");
            QTest::mouseClick(Find<QPushButton>(preview, "bookButton"), Qt::LeftButton);
        });
    QTest::mouseClick(Find<QPushButton>(journal, "bankImportButton"), Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());

    // 4 is the one row from setup plus the three booked. Row 1 is the water bill, booked on 04/27
    // to 760 against the bank account, with the bank text as its comment.
    ASSERT_EQ(books.SwkCount, 4);
    EXPECT_EQ(books.SwkArray[1].MonDay, "04/27");
    EXPECT_EQ(books.SwkArray[1].KariCode, "760");
    EXPECT_EQ(books.SwkArray[1].KasiName, "普通預金");
    EXPECT_EQ(books.SwkArray[1].Comnt, "ｽｲﾄﾞｳ, ﾄｳｷｮｳ");
    auto* list = Find<QTableView>(journal, "journalList");
    ASSERT_NE(list, nullptr);
    // The journal list shows the April rent in row 0, column 14, and the account name 修繕費 in row
    // 1, column 7.
    EXPECT_EQ(list->model()->index(0, 14).data().toString().toStdString(), "4月分家賃 山田太郎");
    EXPECT_EQ(list->model()->index(1, 7).data().toString().toStdString(), "修繕費");
    // This finds the account by its trimmed code and returns TotKin[0][kind], or -1 if the code is
    // absent. For 110, kind 0 is the two 80,000 rents, and kind 1 is 3,210 + 12,000.
    const auto year = [&](const char* code, int kind) {
        for (int i = 0; i < books.CtrlCount; ++i)
            if (morvane::Trim(books.CtrlArray[i].Code) == code)
                return books.CtrlArray[i].TotKin[0][kind];
        return morvane::Extended(-1);
    };
    EXPECT_EQ(year("110", 0), 80000 + 80000);
    EXPECT_EQ(year("110", 1), 3210 + 12000);
    EXPECT_EQ(year("760", 0), 3210);
    EXPECT_EQ(year("740", 0), 12000);
    EXPECT_TRUE(Find<QPushButton>(journal, "undoButton")->isEnabled());

    // The next statement: the remembered rule completes the water bill itself.
    Script again;
    // On the second read, row 2 is completed by the remembered rule with 760 and is found in the
    // journal, while row 5 still needs input. Close books nothing, so SwkCount stays 4.
    again.When([] { return ModalWindowNamed("bankImport") != nullptr; },
               [&] {
                   QWidget* preview = ModalWindowNamed("bankImport");
                   ReadStatement(preview);
                   EXPECT_EQ(CellText(preview, "proposalGrid", morvane::kState, 2), "仕訳済");
                   EXPECT_EQ(CellText(preview, "proposalGrid", morvane::kKariCode, 2), "760");
                   EXPECT_EQ(CellText(preview, "proposalGrid", morvane::kState, 5), "要入力");
                   QTest::mouseClick(Find<QPushButton>(preview, "closeButton"), Qt::LeftButton);
               });
    QTest::mouseClick(Find<QPushButton>(journal, "bankImportButton"), Qt::LeftButton);
    ASSERT_TRUE(again.Done());
    EXPECT_EQ(books.SwkCount, 4);
}

// いいえ to remembering the columns: the matched lines are booked all the same,
// and no column choice is kept for the account.
TEST_F(BankImportProgramTest, ColumnsNotRememberedStillBookTheMatchedLines) {
    BoxAnswerer boxes;
    QWidget* journal = OpenJournal(boxes);
    ASSERT_NE(journal, nullptr);
    Script script;
    // Only the two matched lines are booked here, which with the setup row makes 3.
    script.When([] { return ModalWindowNamed("bankImport") != nullptr; },
                [&] {
                    QWidget* preview = ModalWindowNamed("bankImport");
                    ReadStatement(preview);
                    boxes.Expect(
                        "この列の対応を口座 110 "
                        "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
                        "いいえ");
                    boxes.Expect("2 行を仕訳日記帳に登録しますか", "はい");
                    QTest::mouseClick(Find<QPushButton>(preview, "bookButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(journal, "bankImportButton"), Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(shell.State().books.SwkCount, 3);
    // The answer いいえ to the column question must leave no column choice stored for account 110.
    EXPECT_EQ(morvane::ColumnChoiceOf(morvane::BankColumnsPath(data_root), "110"), std::nullopt);
}

}  // namespace
}  // namespace qt::testing
