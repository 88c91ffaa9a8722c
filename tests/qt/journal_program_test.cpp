// The journal screen in the program with real Qt events: one row entered from
// the keyboard and found in the list, the journal and the totals; a picture of
// the screen with a filled list.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <cstdlib>

#include "core/books/journal_log.h"
#include "core/engine/posting.h"
#include "qt/window_sizes.h"
#include "screens/journal/reason_prompt.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

// The text a list cell shows in the table view (its first row and column are headers).
std::string ListText(QWidget* journal, int col, int row) {
    auto* table = Find<QTableView>(journal, "journalList");
    if (!table)
        return {};
    return table->model()->index(row - 1, col - 1).data().toString().toStdString();
}

class JournalProgramTest : public ProgramFixture {
  protected:
    // A new year 2016 from the start-up dialog, then the journal from the menu.
    QWidget* OpenJournal() {
        BoxAnswerer boxes;
        StartNewYear(boxes);
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "journalButton"),
                          Qt::LeftButton);
        FormWindow* journal = WindowOf(app, shell.Journal());
        EXPECT_TRUE(journal && journal->isVisible());
        return journal;
    }
    // Forty rows in several months, some marked.
    void FillYear() {
        morvane::Books& books = shell.State().books;
        morvane::testing::RecordingMessages quiet;
        const char* months[] = {"01", "02", "03", "04", "05", "06"};
        for (int i = 0; i < 40; ++i) {
            morvane::TSwkArray r;
            r.SerNo = std::to_string(i + 1);
            r.DenNo = i % 5 == 0 ? "A" + std::to_string(i / 5 + 1) : "";
            r.MonDay = std::string(months[i / 7]) + "/" + std::to_string(10 + i % 7 * 2);
            const bool rent = i % 3 != 2;
            r.KariCode = rent ? "110" : "740";
            r.KariName = rent ? "普通預金" : "租税公課";
            r.KariKin = rent ? "80,000" : "12,500";
            r.KasiCode = rent ? "700" : "100";
            r.KasiName = rent ? "賃貸料" : "現　金";
            r.KasiKin = r.KariKin;
            r.Comnt = rent ? std::to_string(i / 7 + 1) + "月分家賃 " + std::to_string(i % 4 + 101) +
                                 "号室"
                           : "固定資産税 第" + std::to_string(i % 4 + 1) + "期";
            r.Fusen = i == 4 || i == 23 ? "v" : "";
            books.SwkArray.push_back(r);
            books.SwkCount = i + 1;
            morvane::PostSwkRow(books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                                morvane::Count::UseCounts, i);
        }
    }
    // Types into the focused field and presses Enter.
    static void Field(QWidget* journal, const char* expected, const char* keys) {
        QWidget* focus = journal->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), expected);
        QTest::keyClicks(focus, keys);
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

TEST_F(JournalProgramTest, ARowEnteredWithKeysIsInTheListTheJournalAndTheTotals) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    Field(journal, "voucherNumber", "A1");
    Field(journal, "monthDay", "4/5");
    Field(journal, "debitCode", "100");
    Field(journal, "debitAmount", "50000");
    Field(journal, "creditCode", "700");
    Field(journal, "creditAmount", "");
    QWidget* description = journal->focusWidget();
    ASSERT_EQ(description->objectName().toStdString(), "description");
    QInputMethodEvent commit;
    commit.setCommitString("4月分家賃");
    QApplication::sendEvent(description, &commit);
    QTest::keyClick(description, Qt::Key_Return);
    QWidget* button = journal->focusWidget();
    ASSERT_EQ(button, Find<QPushButton>(journal, "actionButton"));
    EXPECT_EQ(Find<QPushButton>(journal, "actionButton")->text().toStdString(), "新 規");
    QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);

    const morvane::Books& books = shell.State().books;
    ASSERT_EQ(books.SwkCount, 1);
    const morvane::TSwkArray& row = books.SwkArray[0];
    EXPECT_EQ(row.MonDay, "04/05");
    EXPECT_EQ(row.KariName, "現　金");
    EXPECT_EQ(row.KasiName, "賃貸料");
    EXPECT_EQ(row.KariKin, "50,000");
    EXPECT_EQ(row.KasiKin, "50,000");
    EXPECT_EQ(row.Comnt, "4月分家賃");
    EXPECT_EQ(books.CtrlArray[0].TotKin[0][0], 50000);  // 100 現　金, debit
    EXPECT_EQ(books.CtrlArray[0].CnoUseSu, 1);
    EXPECT_EQ(ListText(journal, 5, 1), "04/05");
    EXPECT_EQ(ListText(journal, 8, 1), "現　金");
    EXPECT_EQ(ListText(journal, 13, 1), "50,000");
    EXPECT_EQ(ListText(journal, 15, 1), "4月分家賃");
    EXPECT_EQ(journal->focusWidget()->objectName().toStdString(), "voucherNumber");
}

// Two rows entered with keys, Ctrl+Z twice and Ctrl+Y once: the first row alone
// is in the journal, the list and the totals.
TEST_F(JournalProgramTest, TwoRowsUndoneTwiceAndRedoneOnceLeaveTheFirst) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    for (const char* amount : {"50000", "7000"}) {
        Field(journal, "voucherNumber", "");
        Field(journal, "monthDay", "4/5");
        Field(journal, "debitCode", "100");
        Field(journal, "debitAmount", amount);
        Field(journal, "creditCode", "700");
        Field(journal, "creditAmount", "");
        Field(journal, "description", "");
        QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);
    }
    const morvane::Books& books = shell.State().books;
    ASSERT_EQ(books.SwkCount, 2);
    auto* undo = Find<QPushButton>(journal, "undoButton");
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    QWidget* focus = journal->focusWidget();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(journal->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(books.SwkCount, 0);
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(journal->focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();

    ASSERT_EQ(books.SwkCount, 1);
    EXPECT_EQ(books.SwkArray[0].KariKin, "50,000");
    EXPECT_EQ(books.CtrlArray[0].TotKin[0][0], 50000);  // 100 現　金, debit
    EXPECT_EQ(books.CtrlArray[0].CnoUseSu, 1);
    EXPECT_EQ(ListText(journal, 13, 1), "50,000");
    EXPECT_EQ(ListText(journal, 13, 2), "");
    EXPECT_TRUE(Find<QPushButton>(journal, "redoButton")->isEnabled());
}

// A year of rows in several months, some marked, and the screen as it looks.
TEST_F(JournalProgramTest, PictureOfTheScreenWithAFilledList) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ListText(journal, 15, 23), "4月分家賃 103号室");
    EXPECT_EQ(ListText(journal, 2, 24), "v");
    const QImage picture = journal->grab().toImage();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), journal->size());
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        // Under QT_SCALE_FACTOR=2 the picture has twice the pixels, drawn sharp.
        const char* name = picture.devicePixelRatio() > 1 ? "/journal-200.png" : "/journal.png";
        EXPECT_TRUE(picture.save(QString::fromStdString(std::string(dir) + name)));
    }
}

// A row deleted with keys, then 修正履歴: the deletion listed with the row it
// removed, narrowed to its row number; a picture of the history.
TEST_F(JournalProgramTest, TheHistoryListsADeletionMadeWithKeys) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    const std::string removed = shell.State().books.SwkArray[2].Comnt;
    QTest::mouseClick(Find<QRadioButton>(journal, "deleteAction"), Qt::LeftButton);
    BoxAnswerer boxes;
    boxes.Expect("本当に削除していいのですか", "はい");
    Field(journal, "serialNumber", "3");
    QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);
    ASSERT_EQ(shell.State().books.SwkCount, 39);

    std::vector<std::string> ops;
    std::string count;
    Script script;
    script.When([] { return ModalWindowNamed("journalHistory") != nullptr; },
                [&] {
                    QWidget* history = ModalWindowNamed("journalHistory");
                    auto* table = Find<QTableView>(history, "historyGrid");
                    for (int r = 0; r < table->model()->rowCount(); ++r)
                        ops.push_back(table->model()->index(r, 4).data().toString().toStdString() +
                                      table->model()->index(r, 11).data().toString().toStdString());
                    QWidget* rowNumber = Find<QWidget>(history, "rowNumber");
                    QTest::mouseClick(rowNumber, Qt::LeftButton);
                    QTest::keyClicks(rowNumber, "3");
                    QTest::mouseClick(Find<QPushButton>(history, "showButton"), Qt::LeftButton);
                    count = Find<QLabel>(history, "countLabel")->text().toStdString();
                    SavePicture(history, "journal-history.png");
                    QTest::mouseClick(Find<QPushButton>(history, "closeButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(journal, "historyButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(ops, (std::vector<std::string>{"", "削除" + removed}));  // a new year's start first
    EXPECT_EQ(count, "1 件");
}

// 条件検索 with keys and clicks: the rows of a date range above an amount, and a
// double click that brings the second of them to the top of the journal's list.
TEST_F(JournalProgramTest, TheRangeSearchFindsRowsAndADoubleClickShowsOne) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    std::string count;
    Script script;
    script.When([] { return ModalWindowNamed("journalRangeSearch") != nullptr; },
                [&count] {
                    QWidget* search = ModalWindowNamed("journalRangeSearch");
                    for (auto [name, keys] :
                         {std::pair{"fromDay", "3/1"}, {"toDay", "4/30"}, {"minAmount", "50000"}}) {
                        QWidget* field = Find<QWidget>(search, name);
                        QTest::mouseClick(field, Qt::LeftButton);
                        QTest::keyClicks(field, keys);
                    }
                    QTest::mouseClick(Find<QPushButton>(search, "searchButton"), Qt::LeftButton);
                    count = Find<QLabel>(search, "countLabel")->text().toStdString();
                    SavePicture(search, "journal-range-search.png");
                    DoubleClickCell(Find<QTableView>(search, "foundGrid"), 1, 7);
                });
    QTest::mouseClick(Find<QPushButton>(journal, "rangeSearchButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    // March and April: rows 15 to 28, the rents of 80,000 among them.
    EXPECT_EQ(count, "9 件");
    const morvane::Books& books = shell.State().books;
    const int top = shell.Journal().journalList.TopRow();
    ASSERT_GE(top, 1);
    EXPECT_EQ(books.SwkArray[top - 1].MonDay.substr(0, 2), "03");
    EXPECT_EQ(books.SwkArray[top - 1].KariKin, "80,000");
}

// A double click on a journal row shows its ledger line; one on the line brings
// the row back to the top of the journal.
TEST_F(JournalProgramTest, ADoubleClickLeadsFromARowToItsLedgerLineAndBack) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    // Row 20's debit code, brought into view (the table leaves out the list's header
    // row and column).
    shell.Journal().journalList.SetTopRow(20);
    QApplication::processEvents();
    DoubleClickCell(Find<QTableView>(journal, "journalList"), 19, 6);
    FormWindow* ledger = WindowOf(app, shell.Reports().Ledger());
    ASSERT_TRUE(ledger && WaitUntil([ledger] { return ledger->isVisible(); }));
    const ui::StringGrid& lines = shell.Reports().Ledger().ledgerGrid;
    EXPECT_EQ(shell.Reports().Ledger().codeEdit.Text(), "110");
    EXPECT_EQ(lines.Cell(1, lines.Row()), "20");
    SavePicture(ledger, "ledger-from-journal.png");

    auto* ledgerTable = Find<QTableView>(ledger, "ledgerGrid");
    ASSERT_NE(ledgerTable, nullptr);
    QApplication::processEvents();
    const QRect line = ledgerTable->visualRect(ledgerTable->model()->index(lines.Row() - 1, 3));
    ASSERT_TRUE(ledgerTable->viewport()->rect().contains(line)) << "the line is in view";
    DoubleClickCell(ledgerTable, lines.Row() - 1, 3);
    ASSERT_TRUE(WaitUntil([journal] { return journal->isVisible(); }));
    EXPECT_EQ(shell.Journal().journalList.TopRow(), 20);
    EXPECT_EQ(shell.Journal().journalList.Row(), 20);
}

// 申告済みにする answered Yes, then a row deleted: the reason is asked in its own
// window and kept in the change's entry.
TEST_F(JournalProgramTest, AfterFilingADeletionAsksItsReason) {
    static constexpr const char* kReason =
        "duplicate of row 3, the bank statement shows the payment once";
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    BoxAnswerer boxes;
    boxes.Expect("この年分を申告済みにしますか\n以後の仕訳の変更には理由の入力が必要です", "はい");
    QTest::mouseClick(Find<QPushButton>(journal, "filedButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&boxes] { return boxes.Done(); }));
    EXPECT_EQ(Find<QLabel>(journal, "filedLabel")->text().toStdString().rfind("申告済み（", 0), 0u);

    QTest::mouseClick(Find<QRadioButton>(journal, "deleteAction"), Qt::LeftButton);
    boxes.Expect("本当に削除していいのですか", "はい");
    boxes.Expect(screens::kReasonNeeded, "OK");  // ＯＫ on the empty box first
    Field(journal, "serialNumber", "5");
    Script script;
    script.When([] { return ModalWindowNamed("changeReason") != nullptr; },
                [] {
                    QWidget* prompt = ModalWindowNamed("changeReason");
                    QTest::mouseClick(Find<QPushButton>(prompt, "okButton"), Qt::LeftButton);
                    ASSERT_TRUE(prompt->isVisible());
                    QWidget* reason = Find<QWidget>(prompt, "reasonEdit");
                    QTest::mouseClick(reason, Qt::LeftButton);
                    QTest::keyClicks(reason, kReason);
                    SavePicture(prompt, "change-reason.png");
                    QTest::mouseClick(Find<QPushButton>(prompt, "okButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(journal, "actionButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
    const morvane::Books& books = shell.State().books;
    EXPECT_EQ(books.SwkCount, 39);
    ASSERT_FALSE(books.Log.pending.empty());
    EXPECT_EQ(books.Log.pending.back().kind, morvane::LogKind::Delete);
    EXPECT_EQ(books.Log.pending.back().note, std::string("理由：") + kReason);

    // 修正履歴 shows the first column's header and the reason whole, in the window's font.
    int numberWidth = 0, noteWidth = 0, numberText = 0, noteText = 0;
    Script historyScript;
    historyScript.When(
        [] { return ModalWindowNamed("journalHistory") != nullptr; },
        [&] {
            QWidget* history = ModalWindowNamed("journalHistory");
            auto* table = Find<QTableView>(history, "historyGrid");
            const QFontMetrics metrics(table->font());
            const int last = table->model()->rowCount() - 1;
            const QString note = table->model()->index(last, 12).data().toString();
            EXPECT_TRUE(note.startsWith(QString::fromStdString(books.Log.pending.back().note)));
            numberWidth = table->columnWidth(0);
            noteWidth = table->columnWidth(12);
            numberText = metrics.horizontalAdvance(QString::fromUtf8("番号"));
            noteText = metrics.horizontalAdvance(note);
            SavePicture(history, "journal-history-reason.png");
            QTest::mouseClick(Find<QPushButton>(history, "closeButton"), Qt::LeftButton);
        });
    QTest::mouseClick(Find<QPushButton>(journal, "historyButton"), Qt::LeftButton);
    EXPECT_TRUE(historyScript.Done());
    // Two pixels of margin on each side and the grid line.
    EXPECT_LE(numberText + 5, numberWidth);
    EXPECT_LE(noteText + 5, noteWidth);
}

// Rows of the list wholly in view in the table.
int RowsInView(QTableView* table) {
    int rows = 0;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        const QRect cell = table->visualRect(table->model()->index(r, 2));
        rows += cell.isValid() && table->viewport()->rect().contains(cell);
    }
    return rows;
}

TEST_F(JournalProgramTest, AGrownWindowShowsMoreRowsAsTheModelCountsThemAndKeepsItsSize) {
    QWidget* journal = OpenJournal();
    ASSERT_NE(journal, nullptr);
    FillYear();
    shell.Journal().YearOpened();
    QApplication::processEvents();
    const ui::StringGrid& list = shell.Journal().journalList;
    auto* table = Find<QTableView>(journal, "journalList");
    EXPECT_EQ(list.VisibleRowCount(), 17);
    EXPECT_EQ(RowsInView(table), 17);
    EXPECT_TRUE(journal->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(journal->windowFlags() & Qt::WindowCloseButtonHint);  // its close does nothing

    const QSize designed = journal->size();
    journal->resize(designed + QSize(120, 10 * 19));
    QApplication::processEvents();
    EXPECT_EQ(shell.Journal().Width(), designed.width() + 120);
    EXPECT_EQ(list.RowsThatFit(), 27);
    QTest::mouseClick(Find<QPushButton>(journal, "firstPageButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(list.VisibleRowCount(), 27);
    EXPECT_EQ(RowsInView(table), 27);
    EXPECT_EQ(StoredWindowSize("journal"), designed + QSize(120, 190));
    // Smaller than designed is not possible: the layout at that size stays as it is.
    EXPECT_EQ(journal->minimumSize(), designed);

    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        // Maximized; without a window manager the screen's size is given by hand.
        journal->setWindowState(Qt::WindowMaximized);
        QApplication::processEvents();
        const QSize screen = journal->screen()->availableGeometry().size();
        if (journal->size().height() < screen.height() - 100)
            journal->resize(screen);
        QApplication::processEvents();
        EXPECT_EQ(list.RowsThatFit(), RowsInView(table));
        const QString file = QString::fromStdString(std::string(dir) + "/journal-maximized.png");
        EXPECT_TRUE(journal->grab().save(file));
    }
}

}  // namespace
}  // namespace qt::testing
