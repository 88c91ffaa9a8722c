// Combo boxes: the model chooses, the widget shows its choice.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

// Each test shows a ChoiceForm and counts the model's change events on taxBox.
class ComboBoxTest : public ::testing::Test {
  protected:
    // OnChange is attached only after the form is shown, so nothing done while showing it is
    // counted.
    void SetUp() override {
        ASSERT_TRUE(ShowExposed(app, form));
        form.taxBox.OnChange = [this](ui::Control&) { ++changes; };
    }
    // This cast holds only for controls the form shows as a QComboBox.
    QComboBox* Combo(const ui::ComboBox& box) {
        return static_cast<QComboBox*>(WidgetOf(app, box));
    }

    QtApplication app;
    ChoiceForm form{app};
    int changes = 0;
};

TEST_F(ComboBoxTest, ArrowKeysChooseInTheModel) {
    ASSERT_EQ(form.Focused(), &form.taxBox);
    // Down moves the choice from item 0 to 1 through the model, with exactly one change event, and
    // the widget then shows that choice.
    QTest::keyClick(WindowOf(app, form)->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form.taxBox.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Combo(form.taxBox)->currentText(), "免税");
}

TEST_F(ComboBoxTest, AChoiceFromTheListGoesThroughTheModel) {
    QComboBox* combo = Combo(form.taxBox);
    combo->showPopup();
    ASSERT_TRUE(WaitUntil([&] { return combo->view()->isVisible(); }));
    // The two moves inside the open list raise no change: the choice counts once, on Return, and
    // lands on item 2.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(form.taxBox.ItemIndex(), 2);
    EXPECT_EQ(form.taxBox.Text(), "簡易");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(ComboBoxTest, TheWheelDoesNotChangeTheChoiceBehindTheModel) {
    QComboBox* combo = Combo(form.taxBox);
    // One notch down over the box leaves both the widget and the model on item 0.
    SendWheel(*combo, QPointF(10, 10), -120);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(form.taxBox.ItemIndex(), 0);
}

TEST_F(ComboBoxTest, TypingIntoAnEditableComboBox) {
    QTest::mouseClick(Combo(form.accountBox)->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(form.Focused(), &form.accountBox);
    QTest::keyClicks(WindowOf(app, form)->focusWidget(), "cash");
    EXPECT_EQ(form.accountBox.Text(), "cash");
    // Typed text that matches no item leaves ItemIndex at -1, while Text() holds what was typed.
    EXPECT_EQ(form.accountBox.ItemIndex(), -1);
    EXPECT_EQ(Combo(form.accountBox)->lineEdit()->text(), "cash");
}

}  // namespace
}  // namespace qt::testing
