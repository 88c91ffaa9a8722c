// What the model says is what is painted.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

class AdapterLookTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ShowExposed(app, form)); }
    // A pixel inside the field, right of any text.
    std::string FieldColor(const ui::Control& edit) {
        QWidget* w = WidgetOf(app, edit);
        return PixelOf(*w, QPoint(w->width() - 8, w->height() / 2));
    }

    QtApplication app;
    EntryForm form{app};
};

TEST_F(AdapterLookTest, TheFocusedEntryIsPaintedInTheFocusColour) {
    const std::string focused = "#ffceff", plain = "#ffffff";
    EXPECT_EQ(FieldColor(form.amountEdit), focused);
    EXPECT_EQ(FieldColor(form.descriptionEdit), plain);
    QTest::keyClick(WindowOf(app, form)->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FieldColor(form.amountEdit), plain);
    EXPECT_EQ(FieldColor(form.descriptionEdit), focused);
}

TEST_F(AdapterLookTest, WindowAndControlsSitAtTheModelsGeometry) {
    FormWindow* window = WindowOf(app, form);
    EXPECT_EQ(window->windowTitle(), "入力");
    EXPECT_EQ(window->size(), QSize(320, 240));
    EXPECT_EQ(WidgetOf(app, form.descriptionEdit)->geometry(), QRect(8, 62, 120, 24));
    form.runButton.SetBounds(20, 180, 120, 32);
    EXPECT_EQ(WidgetOf(app, form.runButton)->geometry(), QRect(20, 180, 120, 32));
    form.SetWidth(400);
    EXPECT_EQ(window->size(), QSize(400, 240));
}

TEST_F(AdapterLookTest, CaptionsFontsAndStatesFollowTheModel) {
    auto* label = static_cast<QLabel*>(WidgetOf(app, form.amountLabel));
    auto* button = static_cast<QPushButton*>(WidgetOf(app, form.runButton));
    EXPECT_EQ(label->text(), "金額");
    EXPECT_EQ(label->font().family(), "Noto Sans CJK JP");
    EXPECT_FALSE(button->font().bold());
    form.amountLabel.SetCaption("対象年：2016年");
    form.runButton.SetBold(true);
    form.runButton.SetEnabled(false);
    ui::Font fixed = form.notesMemo.Font();
    fixed.family = ui::FontFamily::Fixed;
    fixed.pixels = 14;
    form.notesMemo.SetFont(fixed);
    EXPECT_EQ(label->text(), "対象年：2016年");
    EXPECT_TRUE(button->font().bold());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(WidgetOf(app, form.notesMemo)->font().family(), "Noto Sans Mono CJK JP");
    EXPECT_EQ(WidgetOf(app, form.notesMemo)->font().pixelSize(), 14);
}

TEST_F(AdapterLookTest, FormColourAndHiddenControls) {
    form.SetColor(ui::Rgb(231, 221, 229));
    form.descriptionEdit.SetVisible(false);
    FormWindow* window = WindowOf(app, form);
    EXPECT_EQ(PixelOf(*window, QPoint(300, 20)), "#e7dde5");
    EXPECT_FALSE(WidgetOf(app, form.descriptionEdit)->isVisible());
}

}  // namespace
}  // namespace qt::testing
