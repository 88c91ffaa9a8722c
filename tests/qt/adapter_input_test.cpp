// Qt input reaches the model through the form's entry points and its dispatcher.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <stdexcept>

#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

class AdapterInputTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ShowExposed(app, form)); }
    QWidget* Focused() { return WindowOf(app, form)->focusWidget(); }

    QtApplication app;
    EntryForm form{app};
};

TEST_F(AdapterInputTest, TypingGoesToTheModelWithItsMaxLength) {
    ASSERT_EQ(form.Focused(), &form.Edit1);
    ASSERT_EQ(Focused(), WidgetOf(app, form.Edit1));
    std::u32string pressed;
    form.Edit1.OnKeyPress = [&](ui::Control&, char32_t& ch) { pressed += ch; };
    QTest::keyClicks(Focused(), "20167");
    EXPECT_EQ(form.Edit1.Text(), "2016");
    EXPECT_EQ(pressed, U"20167");
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(app, form.Edit1))->text(), "2016");
}

TEST_F(AdapterInputTest, KeysTheHandlerConsumesAreNotTyped) {
    form.Edit1.OnKeyPress = [](ui::Control&, char32_t& ch) {
        if (ch == U'x')
            ch = 0;
    };
    QTest::keyClicks(Focused(), "1x2");
    EXPECT_EQ(form.Edit1.Text(), "12");
}

TEST_F(AdapterInputTest, AnErrorInAHandlerIsShownAndTheFormStaysOpen) {
    form.Edit1.OnKeyDown = [](ui::Control&, ui::Key& key, ui::Modifiers) {
        if (key == ui::Key::F5)
            throw std::runtime_error("読めません");
    };
    BoxAnswerer boxes;
    boxes.Expect("読めません", "OK");
    QTest::keyClick(Focused(), Qt::Key_F5);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(form.Visible());
    QTest::keyClicks(Focused(), "7");
    EXPECT_EQ(form.Edit1.Text(), "7");
}

TEST_F(AdapterInputTest, TabMovesTheModelFocusAndQtFollows) {
    std::vector<std::string> events;
    form.Edit1.OnExit = [&](ui::Control& c) { events.push_back("exit " + c.Name()); };
    form.Edit2.OnEnter = [&](ui::Control& c) { events.push_back("enter " + c.Name()); };
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(form.Focused(), &form.Edit2);
    EXPECT_EQ(Focused(), WidgetOf(app, form.Edit2));
    EXPECT_EQ(events, (std::vector<std::string>{"exit Edit1", "enter Edit2"}));
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.Focused(), &form.Edit1);
}

TEST_F(AdapterInputTest, AClickFocusesAnEditAndClicksAButton) {
    int clicks = 0;
    form.Button1.OnClick = [&](ui::Control&) { ++clicks; };
    QTest::mouseClick(WidgetOf(app, form.Edit2), Qt::LeftButton);
    EXPECT_EQ(form.Focused(), &form.Edit2);
    EXPECT_EQ(Focused(), WidgetOf(app, form.Edit2));
    QTest::mouseClick(WidgetOf(app, form.Button1), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.Focused(), &form.Button1);
}

TEST_F(AdapterInputTest, AFocusRefusedByOnExitKeepsBothFocusesWhereTheyWere) {
    form.Edit1.OnExit = [&](ui::Control&) { form.Edit1.SetFocus(); };
    QTest::mouseClick(WidgetOf(app, form.Edit2), Qt::LeftButton);
    EXPECT_EQ(form.Focused(), &form.Edit1);
    EXPECT_EQ(Focused(), WidgetOf(app, form.Edit1));
}

TEST_F(AdapterInputTest, AMouseSelectionInAnEditReachesTheModel) {
    form.Edit2.SetText("abcdef");
    QTest::mouseClick(WidgetOf(app, form.Edit2), Qt::LeftButton);
    auto* line = static_cast<QLineEdit*>(WidgetOf(app, form.Edit2));
    line->setSelection(1, 3);  // what a drag does
    EXPECT_EQ(form.Edit2.SelStart(), 1);
    EXPECT_EQ(form.Edit2.SelLength(), 3);
    QTest::keyClicks(Focused(), "X");
    EXPECT_EQ(form.Edit2.Text(), "aXef");
}

TEST_F(AdapterInputTest, TheInputMethodCommitIsTyped) {
    form.Memo1.SetFocus();
    ASSERT_EQ(Focused(), WidgetOf(app, form.Memo1));
    QInputMethodEvent composing("とうきょう", {});
    QApplication::sendEvent(Focused(), &composing);
    EXPECT_EQ(form.Memo1.Text(), "");
    QInputMethodEvent commit;
    commit.setCommitString("東京");
    QApplication::sendEvent(Focused(), &commit);
    EXPECT_EQ(form.Memo1.Text(), "東京");
    QTest::keyClick(Focused(), Qt::Key_Return);
    QTest::keyClicks(Focused(), "2");
    EXPECT_EQ(form.Memo1.Text(), "東京\n2");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(app, form.Memo1))->toPlainText(), "東京\n2");
}

TEST_F(AdapterInputTest, TheTitleBarCloseAsksTheModel) {
    FormWindow* window = WindowOf(app, form);
    form.SetCloseBoxEnabled(false);
    window->close();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(window->isVisible());
    form.SetCloseBoxEnabled(true);
    window->close();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AdapterInputTest, AModalFormRunsUntilItHasAResult) {
    EntryForm dialog(app);
    dialog.Button1.SetModalResult(ui::ModalResult::Ok);
    Script script;
    script.When([&] { return QApplication::activeModalWidget() == app.WindowOf(dialog); },
                [&] { QTest::mouseClick(WidgetOf(app, dialog.Button1), Qt::LeftButton); });
    EXPECT_EQ(dialog.ShowModal(), ui::ModalResult::Ok);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(app.WindowOf(dialog)->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qt::testing
