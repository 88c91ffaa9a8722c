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
    // A fatal assertion in SetUp skips the test body, so no key or mouse events are sent to a
    // window that never became exposed.
    void SetUp() override { ASSERT_TRUE(ShowExposed(app, form)); }
    // This is Qt's own focus widget inside the form's window, not form.Focused(), which is the
    // model's focus; several tests compare the two to check that they agree.
    QWidget* Focused() { return WindowOf(app, form)->focusWidget(); }

    // app is declared before form because form takes app in its initialiser; it is therefore built
    // first and destroyed last.
    QtApplication app;
    EntryForm form{app};
};

// Five characters are sent but the edit holds four. The handler still sees the fifth, the expected
// box is answered OK, and both the model and the QLineEdit end at "2016".
TEST_F(AdapterInputTest, TypingGoesToTheModelWithItsMaxLength) {
    ASSERT_EQ(form.Focused(), &form.amountEdit);
    ASSERT_EQ(Focused(), WidgetOf(app, form.amountEdit));
    // This collects every character the handler receives, so the U"20167" check proves OnKeyPress
    // ran for the rejected 7 before the length limit applied.
    std::u32string pressed;
    form.amountEdit.OnKeyPress = [&](ui::Control&, char32_t& ch) { pressed += ch; };
    BoxAnswerer boxes;
    // The box is answered before keyClicks, because it appears while the fifth key is being
    // handled; Done() then shows that it really appeared.
    boxes.Expect("半角相当の4桁を越えています", "OK");
    QTest::keyClicks(Focused(), "20167");
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(form.amountEdit.Text(), "2016");
    EXPECT_EQ(pressed, U"20167");
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(app, form.amountEdit))->text(), "2016");
}

TEST_F(AdapterInputTest, KeysTheHandlerConsumesAreNotTyped) {
    // The character comes by reference, and setting it to 0 is how a handler swallows a key: "1x2"
    // becomes "1", nothing, "2", which leaves "12".
    form.amountEdit.OnKeyPress = [](ui::Control&, char32_t& ch) {
        if (ch == U'x')
            ch = 0;
    };
    QTest::keyClicks(Focused(), "1x2");
    EXPECT_EQ(form.amountEdit.Text(), "12");
}

TEST_F(AdapterInputTest, AnErrorInAHandlerIsShownAndTheFormStaysOpen) {
    // The exception thrown from OnKeyDown is expected to surface as a box with the exception's
    // text, not to end the program. The form then still takes typing.
    form.amountEdit.OnKeyDown = [](ui::Control&, ui::Key& key, ui::Modifiers) {
        if (key == ui::Key::F5)
            throw std::runtime_error("読めません");
    };
    BoxAnswerer boxes;
    boxes.Expect("読めません", "OK");
    QTest::keyClick(Focused(), Qt::Key_F5);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(form.Visible());
    QTest::keyClicks(Focused(), "7");
    EXPECT_EQ(form.amountEdit.Text(), "7");
}

// Tab is handled by the model. OnExit of the old control fires before OnEnter of the new one, Qt's
// focus widget follows, and Shift+Backtab goes back.
TEST_F(AdapterInputTest, TabMovesTheModelFocusAndQtFollows) {
    std::vector<std::string> events;
    form.amountEdit.OnExit = [&](ui::Control& c) { events.push_back("exit " + c.Name()); };
    form.descriptionEdit.OnEnter = [&](ui::Control& c) { events.push_back("enter " + c.Name()); };
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(form.Focused(), &form.descriptionEdit);
    EXPECT_EQ(Focused(), WidgetOf(app, form.descriptionEdit));
    EXPECT_EQ(events, (std::vector<std::string>{"exit amountEdit", "enter descriptionEdit"}));
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.Focused(), &form.amountEdit);
}

TEST_F(AdapterInputTest, AClickFocusesAnEditAndClicksAButton) {
    int clicks = 0;
    form.runButton.OnClick = [&](ui::Control&) { ++clicks; };
    // A click on an edit moves the model's focus to it. A click on a button fires OnClick once and
    // also makes the button the focused control.
    QTest::mouseClick(WidgetOf(app, form.descriptionEdit), Qt::LeftButton);
    EXPECT_EQ(form.Focused(), &form.descriptionEdit);
    EXPECT_EQ(Focused(), WidgetOf(app, form.descriptionEdit));
    QTest::mouseClick(WidgetOf(app, form.runButton), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.Focused(), &form.runButton);
}

TEST_F(AdapterInputTest, AFocusRefusedByOnExitKeepsBothFocusesWhereTheyWere) {
    // OnExit puts the focus back on amountEdit while the move to descriptionEdit is still under
    // way, so the click must leave both the model and Qt on amountEdit.
    form.amountEdit.OnExit = [&](ui::Control&) { form.amountEdit.SetFocus(); };
    QTest::mouseClick(WidgetOf(app, form.descriptionEdit), Qt::LeftButton);
    EXPECT_EQ(form.Focused(), &form.amountEdit);
    EXPECT_EQ(Focused(), WidgetOf(app, form.amountEdit));
}

TEST_F(AdapterInputTest, AMouseSelectionInAnEditReachesTheModel) {
    form.descriptionEdit.SetText("abcdef");
    QTest::mouseClick(WidgetOf(app, form.descriptionEdit), Qt::LeftButton);
    auto* line = static_cast<QLineEdit*>(WidgetOf(app, form.descriptionEdit));
    line->setSelection(1, 3);  // what a drag does
    // setSelection(1, 3) selects three characters from index 1, which is "bcd". Typing X replaces
    // them: "a" + "X" + "ef" gives "aXef".
    EXPECT_EQ(form.descriptionEdit.SelStart(), 1);
    EXPECT_EQ(form.descriptionEdit.SelLength(), 3);
    QTest::keyClicks(Focused(), "X");
    EXPECT_EQ(form.descriptionEdit.Text(), "aXef");
}

TEST_F(AdapterInputTest, TheInputMethodCommitIsTyped) {
    form.notesMemo.SetFocus();
    ASSERT_EQ(Focused(), WidgetOf(app, form.notesMemo));
    // A composition string with no attributes must leave the model text empty. Only the commit
    // string that follows is typed.
    QInputMethodEvent composing("とうきょう", {});
    QApplication::sendEvent(Focused(), &composing);
    EXPECT_EQ(form.notesMemo.Text(), "");
    QInputMethodEvent commit;
    commit.setCommitString("東京");
    QApplication::sendEvent(Focused(), &commit);
    EXPECT_EQ(form.notesMemo.Text(), "東京");
    // In the memo, Return inserts a line break, so the model and the QPlainTextEdit both hold
    // "東京\n2".
    QTest::keyClick(Focused(), Qt::Key_Return);
    QTest::keyClicks(Focused(), "2");
    EXPECT_EQ(form.notesMemo.Text(), "東京\n2");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(app, form.notesMemo))->toPlainText(),
              "東京\n2");
}

TEST_F(AdapterInputTest, TheTitleBarCloseAsksTheModel) {
    FormWindow* window = WindowOf(app, form);
    // With the close box disabled, a close request is refused, and both the model form and the Qt
    // window stay visible. Once it is enabled again, close hides both.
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
    dialog.runButton.SetModalResult(ui::ModalResult::Ok);
    // ShowModal does not return until the dialog has a result. The script therefore fires once the
    // dialog is Qt's active modal widget and clicks runButton, whose modal result Ok ends the
    // loop.
    Script script;
    script.When([&] { return QApplication::activeModalWidget() == app.WindowOf(dialog); },
                [&] { QTest::mouseClick(WidgetOf(app, dialog.runButton), Qt::LeftButton); });
    EXPECT_EQ(dialog.ShowModal(), ui::ModalResult::Ok);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(app.WindowOf(dialog)->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qt::testing
