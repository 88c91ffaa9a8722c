// The program (the shell's screens in Qt windows) against a fresh data root,
// driven with real key and mouse events: a new year, the notebook, quitting
// with saving.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/books/encoding.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ProgramFixture {};

TEST_F(ProgramTest, NewYearNotebookAndQuitWithSaving) {
    BoxAnswerer boxes;
    StartNewYear(boxes);
    ASSERT_FALSE(quit);

    // The menu shows the year.
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(Find<QLabel>(menu, "Panel2")->text(), "対象年：2016年(平成28年)");

    // The notebook: typed keys and a committed Japanese text.
    QTest::mouseClick(Find<QPushButton>(menu, "Button10"), Qt::LeftButton);
    FormWindow* notebook = WindowOf(app, shell.Notebook());
    ASSERT_TRUE(notebook && notebook->isVisible());
    QWidget* memo = notebook->focusWidget();
    ASSERT_EQ(memo, Find<QWidget>(notebook, "Memo1"));
    QTest::keyClicks(memo, "Memo 1");
    QInputMethodEvent commit;
    commit.setCommitString("家賃メモ");
    QApplication::sendEvent(memo, &commit);

    // 終　了 with saving.
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    QTest::mouseClick(Find<QPushButton>(menu, "Button4"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(menu->isVisible());
    const std::string file = (fs::path(data_root) / "雑記帳.txt").string();
    EXPECT_EQ(morvane::testing::ReadBytes(file), morvane::Utf8ToCp932("Memo 1家賃メモ") + "\r\n");
}

TEST_F(ProgramTest, EndingInTheStartupDialogEndsTheProgram) {
    Script script;
    script.When([] { return ModalWindowNamed("TForm8") != nullptr; },
                [] {
                    QTest::mouseClick(Find<QPushButton>(ModalWindowNamed("TForm8"), "Button2"),
                                      Qt::LeftButton);
                });
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(WindowOf(app, shell.Menu())->isVisible());
}

}  // namespace
}  // namespace qt::testing
