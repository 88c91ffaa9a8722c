// The program (the shell's screens in Qt windows) against a fresh data root,
// driven with real key and mouse events: a new year, the notebook, quitting
// with saving.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/books/encoding.h"
#include "core/books/year_lock.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the fixture: the tests use its shell, app, data_root and quit as they are.
class ProgramTest : public ProgramFixture {};

TEST_F(ProgramTest, NewYearNotebookAndQuitWithSaving) {
    BoxAnswerer boxes;
    StartNewYear(boxes);
    // quit still false: starting a year leaves the program running.
    ASSERT_FALSE(quit);

    // The menu shows the year.
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(Find<QLabel>(menu, "yearPanel")->text(), "対象年：2016年(平成28年)");

    // The notebook: typed keys and a committed Japanese text.
    QTest::mouseClick(Find<QPushButton>(menu, "notebookButton"), Qt::LeftButton);
    FormWindow* notebook = WindowOf(app, shell.Notebook());
    ASSERT_TRUE(notebook && notebook->isVisible());
    // The notebook opens with focus already in noteMemo.
    QWidget* memo = notebook->focusWidget();
    ASSERT_EQ(memo, Find<QWidget>(notebook, "noteMemo"));
    // Typed keys and then the committed text land one after the other, so the memo reads "Memo
    // 1家賃メモ".
    QTest::keyClicks(memo, "Memo 1");
    QInputMethodEvent commit;
    commit.setCommitString("家賃メモ");
    QApplication::sendEvent(memo, &commit);

    // 終　了 with saving.
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    QTest::mouseClick(Find<QPushButton>(menu, "quitButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(menu->isVisible());
    const std::string file = (fs::path(data_root) / "雑記帳.txt").string();
    // The notebook is written in the data root, not in a year folder, encoded in CP932 and ending
    // in CRLF.
    EXPECT_EQ(morvane::testing::ReadBytes(file), morvane::Utf8ToCp932("Memo 1家賃メモ") + "\r\n");
}

TEST_F(ProgramTest, EndingInTheStartupDialogEndsTheProgram) {
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QTest::mouseClick(Find<QPushButton>(ModalWindowNamed("startup"), "quitButton"),
                                      Qt::LeftButton);
                });
    // Start does not return while the startup dialog is open; the script clicks quit, the program
    // ends and the menu is never left showing.
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(WindowOf(app, shell.Menu())->isVisible());
}

TEST_F(ProgramTest, AYearOpenInAnotherProgramIsToldAndNotOpened) {
    fs::create_directories(fs::path(data_root) / "Y2016");
    // The lock on Y2016 is held for the whole test, so the year counts as open in another process
    // when OK is clicked.
    const morvane::YearLock elsewhere((fs::path(data_root) / "Y2016").string());
    std::string told;
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QTest::mouseClick(Find<QPushButton>(ModalWindowNamed("startup"), "okButton"),
                                      Qt::LeftButton);
                });
    Script box;  // its own timer: the box runs inside the dialog's click
    // The condition is any visible QMessageBox over the dialog; its text is kept and its first
    // button clicked.
    box.When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
             [&told] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 told = box->text().toStdString();
                 if (const char* dir = std::getenv("MORVANE_SCREENSHOTS"))
                     box->grab().save(QString::fromStdString(std::string(dir) + "/in-use.png"));
                 box->buttons().front()->click();
             });
    // A second step of the same script: after the refusal the startup dialog shows again and is
    // closed with quit.
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QTest::mouseClick(Find<QPushButton>(ModalWindowNamed("startup"), "quitButton"),
                                      Qt::LeftButton);
                });
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(box.Done());
    // rfind from 0 tests for a prefix; the text then goes on with the other process and closes
    // with the request to end the year there first.
    EXPECT_EQ(told.rfind("2016年の帳簿は別のプログラム（プロセス ", 0), 0u) << told;
    EXPECT_NE(told.find("そちらで年次を終了してから、もう一度選んでください。"), std::string::npos);
    EXPECT_TRUE(quit);
}

// 登録済みの年次を削除します with the year filled in: ＯＫ asks again naming the
// year, いいえ is the button Enter presses, and いいえ keeps the books.
TEST_F(ProgramTest, DeletingARegisteredYearAsksNamingItWithNoAsTheDefault) {
    fs::create_directories(fs::path(data_root) / "Y2016");
    // A one-byte Siwake.txt is enough for the year to be registered and shows afterwards whether
    // its files were kept.
    morvane::testing::WriteBytes((fs::path(data_root) / "Y2016" / "Siwake.txt").string(), "x");
    BoxAnswerer boxes;
    // The first box warns and is answered はい; the second names the year and is answered いいえ.
    boxes.Expect(
        "本当に削除してよいのですか。\n復元はできません。\nよいのなら「はい」を押してから\n"
        "「年次」を指定してください",
        "はい");
    boxes.Expect("2016年の帳簿を削除します。元に戻せません。よろしいですか", "いいえ");
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QWidget* dialog = ModalWindowNamed("startup");
                    QTest::mouseClick(Find<QRadioButton>(dialog, "deleteYearRadio"),
                                      Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(dialog, "okButton"), Qt::LeftButton);
                    QTest::mouseClick(Find<QPushButton>(dialog, "quitButton"), Qt::LeftButton);
                });
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
    ASSERT_EQ(boxes.Seen().size(), 2u);
    // The second box must report いいえ as its default button, the one Enter presses.
    EXPECT_EQ(boxes.Seen()[1].defaultButton, "いいえ");
    // いいえ keeps the books: Siwake.txt is still there when the program ends.
    EXPECT_TRUE(fs::exists(fs::path(data_root) / "Y2016" / "Siwake.txt"));
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace qt::testing
