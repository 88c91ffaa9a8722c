// What the model says is what is painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

class AdapterLookTest : public ::testing::Test {
  protected:
    // Each test gets a fresh application and an EntryForm that is shown and exposed before the
    // body runs.
    void SetUp() override { ASSERT_TRUE(ShowExposed(app, form)); }
    // A pixel inside the field, right of any text.
    std::string FieldColor(const ui::Control& edit) {
        QWidget* w = WidgetOf(app, edit);
        // The sample point is 8 pixels in from the right edge, at half the height. For the 120x24
        // descriptionEdit this is the point (112, 12).
        return PixelOf(*w, QPoint(w->width() - 8, w->height() / 2));
    }

    QtApplication app;
    EntryForm form{app};
};

TEST_F(AdapterLookTest, TheFocusedEntryIsPaintedInTheFocusColour) {
    // The focused entry is painted #ffceff and the others white. After Tab the colours swap, so
    // painting follows focus changes and not just the state at showing.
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
    // The 320x240 size and the descriptionEdit rectangle come from EntryForm. SetBounds and
    // SetWidth are checked straight after the call, with no event processing in between, so the
    // widgets must be updated at once.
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
    // All the setters run before any check, so each one must push its change to its own widget.
    // Fixed maps to the mono family, and pixels maps to pixelSize.
    form.amountLabel.SetCaption("対象年：2016年");
    form.runButton.SetBold(true);
    form.runButton.SetEnabled(false);
    // The memo's current font is copied so that only the family and the pixel size change.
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
    // Rgb(231, 221, 229) in hex is e7, dd, e5. It is sampled near the right edge of the 320-wide
    // window.
    EXPECT_EQ(PixelOf(*window, QPoint(300, 20)), "#e7dde5");
    EXPECT_FALSE(WidgetOf(app, form.descriptionEdit)->isVisible());
}

// A grid and a button that can take the focus from it.
class FocusForm : public ui::Form {
  public:
    // The grid, button and radio are created by Add in this order, and each field is a reference
    // to the control that Add returned. SetSize(3, 5) is paired with three column widths, and row
    // 1 gets three cells.
    explicit FocusForm(ui::Application& app)
        : ui::Form(app, "focus"),
          grid(Add<ui::StringGrid>("grid")),
          okButton(Add<ui::Button>("okButton")),
          yesRadio(Add<ui::RadioButton>("yesRadio")) {
        SetBounds(40, 40, 300, 220);
        grid.SetBounds(8, 8, 200, 120);
        grid.SetSize(3, 5);
        grid.SetColWidths({30, 80, 80});
        grid.SetRowCells(1, {"1", "家賃", "80,000"});
        okButton.SetBounds(8, 140, 80, 30);
        okButton.SetCaption("ＯＫ");
        yesRadio.SetBounds(100, 140, 80, 24);
        yesRadio.SetCaption("はい");
    }
    ui::StringGrid& grid;
    ui::Button& okButton;
    ui::RadioButton& yesRadio;
};

TEST(AdapterFocusTest, EveryControlShowsThatItHasTheFocus) {
    QtApplication app;
    FocusForm form(app);
    // The grid gets the model's focus before the form is shown, so the first grab already shows
    // the grid as focused.
    form.FocusControl(form.grid);
    ASSERT_TRUE(ShowExposed(app, form));
    auto grab = [&](const ui::Control& c) {
        // Pending events are processed before each grab, so repaints caused by a focus change are
        // in the image.
        QCoreApplication::processEvents();
        return WidgetOf(app, c)->grab().toImage();
    };
    const QImage gridFocused = grab(form.grid), buttonPlain = grab(form.okButton),
                 radioPlain = grab(form.yesRadio);
    // Tab goes from the grid to okButton and then to yesRadio. Each control's image must differ
    // between focused and plain, and the button must return to its exact plain image.
    QTest::keyClick(WindowOf(app, form)->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.Focused(), &form.okButton);
    const QImage buttonFocused = grab(form.okButton), gridPlain = grab(form.grid);
    EXPECT_NE(buttonFocused, buttonPlain);
    EXPECT_NE(gridFocused, gridPlain);
    QTest::keyClick(WindowOf(app, form)->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.Focused(), &form.yesRadio);
    EXPECT_NE(grab(form.yesRadio), radioPlain);
    EXPECT_EQ(grab(form.okButton), buttonPlain);
}

TEST(AdapterWindowTest, TitleBarButtonsOnlyWhereTheyDoSomething) {
    QtApplication app;
    EntryForm form(app);
    ASSERT_TRUE(ShowExposed(app, form));
    FormWindow* window = WindowOf(app, form);
    // The close hint follows SetCloseBoxEnabled. The maximise hint is only added once SetResizable
    // has been called, here with the form's current width and height.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);  // it cannot grow
    form.SetCloseBoxEnabled(false);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    form.SetResizable(form.Width(), form.Height());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A list form that grows; each run makes its own application, as the program does.
void RunResizableList(const std::function<void(QtApplication&, GridForm&)>& run) {
    // Each call builds its own QtApplication and GridForm. The grid is anchored to grow right and
    // down with the window before the form is shown.
    QtApplication app;
    GridForm form(app, 50);
    form.grid.SetAnchors({.growRight = true, .growDown = true});
    form.SetResizable(form.Width(), form.Height());
    ASSERT_TRUE(ShowExposed(app, form));
    run(app, form);
}

TEST(AdapterWindowTest, AGrownWindowComesBackAtItsLastSizeInTheNextRun) {
    RunResizableList([](QtApplication& app, GridForm& form) {
        // processEvents lets the resize reach the model. Width 600 gives the grid 400 + 180 = 580,
        // and height 400 gives it 280 + 100 = 380.
        WindowOf(app, form)->resize(600, 400);
        QApplication::processEvents();
        EXPECT_EQ(form.Width(), 600);
        EXPECT_EQ(form.grid.Width(), 400 + 180);
        EXPECT_EQ(form.grid.Height(), 280 + 100);
    });
    RunResizableList([](QtApplication& app, GridForm& form) {
        // A second, separate application expects the window back at 600x400 and the grid at 380,
        // so the size must be kept between runs.
        EXPECT_EQ(WindowOf(app, form)->size(), QSize(600, 400));
        EXPECT_EQ(form.Height(), 400);
        EXPECT_EQ(form.grid.Height(), 280 + 100);
    });
}

}  // namespace
}  // namespace qt::testing
