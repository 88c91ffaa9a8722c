// What the platform gives a screen: the clipboard, today's date, the screen size.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

TEST(PlatformTest, CopyAndPasteKeysUseTheSystemClipboard) {
    QtApplication app;
    EntryForm form(app);
    // After Show focus is in amountEdit, where Ctrl+V puts the clipboard's "4/5".
    form.Show();
    form.descriptionEdit.SetText("家賃");
    QGuiApplication::clipboard()->setText("4/5");
    QWidget* window = WindowOf(app, form);
    QTest::keyClick(window->focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.amountEdit.Text(), "4/5");
    // Tab moves focus to descriptionEdit, and Ctrl+C must put its whole text on the system
    // clipboard, which app.ClipboardText reads back as well.
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "家賃");
    EXPECT_EQ(app.ClipboardText(), "家賃");
}

TEST(PlatformTest, TodayIsAShortDateAndTheScreenIsThePrimaryOne) {
    QtApplication app;
    // Today must match the system date as yyyy/MM/dd: four, two and two digits with two slashes,
    // always 10 characters.
    EXPECT_EQ(app.Today(), QDate::currentDate().toString("yyyy/MM/dd").toStdString());
    EXPECT_EQ(app.Today().size(), 10u);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // ScreenSize must give the primary screen's width and height.
    EXPECT_EQ(app.ScreenSize(), (ui::Size{screen.width(), screen.height()}));
}

}  // namespace
}  // namespace qt::testing
