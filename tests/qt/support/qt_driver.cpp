/*
 * Drives the Qt front end from tests the way a person would. Script and BoxAnswerer each poll from
 * their own 5 ms QTimer, so they keep acting while a modal loop started by the test's click is
 * running. Script runs queued steps one at a time once each is ready. BoxAnswerer matches the
 * active QMessageBox against its queue of expected boxes and clicks a button by its label. The
 * free helpers find windows and widgets, send key, input-method, wheel and double-click events,
 * wait on conditions and grab pictures.
 */
#include "support/qt_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "qt/text_positions.h"

namespace qt::testing {
namespace {

constexpr int kPollMs = 5;
// The limit counts timer ticks, adding 5 ms per poll whatever the real elapsed time. Passing it
// aborts the run, because a modal loop waiting on a step would otherwise never end.
constexpr int kScriptLimitMs = 15000;

// The buttons are sorted by their screen x position, so labels are recorded in the order they are
// laid out rather than the order buttons() returns them.
std::vector<QAbstractButton*> ButtonsLeftToRight(QMessageBox& box) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : box.buttons()) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

}  // namespace

Script::Script() {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void Script::When(std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(ready), std::move(act)});
}

// Only the front step is tested, so later steps wait even when ready, and the tick count resets
// after each step, making the limit apply per step. The step is removed before act runs, so if act
// opens a nested modal loop, polls inside that loop move on to the next step.
void Script::Poll() {
    if (steps_.empty())
        return;
    waited_ms_ += kPollMs;
    if (waited_ms_ > kScriptLimitMs) {
        ADD_FAILURE() << "a scripted step never became ready";
        std::abort();
    }
    if (!steps_.front().ready())
        return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    waited_ms_ = 0;
    step.act();
}

BoxAnswerer::BoxAnswerer() {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

// Each expected box that never appeared is reported, so an answerer must be scoped to where its
// boxes should come.
BoxAnswerer::~BoxAnswerer() {
    for (const Expected& e : expected_) ADD_FAILURE() << "message box not shown: " << e.text;
}

void BoxAnswerer::Expect(std::string text, std::string button) {
    expected_.push_back({std::move(text), std::move(button)});
}

void BoxAnswerer::ExpectStartingWith(std::string prefix, std::string button) {
    expected_.push_back({std::move(prefix), std::move(button), true});
}

// On each tick, a visible active QMessageBox is recorded and its text is compared with the front
// expectation, either in full or as a prefix. The button with the expected label is then clicked.
// An unexpected box fails the test and is closed with its rightmost button. When no button has the
// label, the box is rejected instead, so the loop does not stall.
void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox seen{ToUtf8(box->windowTitle()), ToUtf8(box->text()), {}, box->pos()};
    const std::vector<QAbstractButton*> buttons = ButtonsLeftToRight(*box);
    for (QAbstractButton* b : buttons) seen.buttons.push_back(ToUtf8(b->text()));
    if (QPushButton* d = box->defaultButton())
        seen.defaultButton = ToUtf8(d->text());
    seen_.push_back(seen);
    // A picture of each box when asked for, to look at its text as shown.
    if (const char* dir = std::getenv("MORVANE_BOX_PICTURES")) {
        // The counter is static, so picture numbers run across every answerer in the process:
        // box-001.png, box-002.png and on.
        static int shown = 0;
        box->grab().save(QString::fromUtf8(dir) +
                         QString("/box-%1.png").arg(++shown, 3, 10, QChar('0')));
    }
    std::string label = seen.buttons.back();  // an unexpected box is closed with its last button
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << seen.text;
    } else {
        const Expected& e = expected_.front();
        if (e.prefixOnly)
            EXPECT_TRUE(seen.text.starts_with(e.text)) << seen.text;
        else
            EXPECT_EQ(seen.text, e.text);
        label = e.button;
        expected_.pop_front();
    }
    for (QAbstractButton* b : buttons) {
        if (ToUtf8(b->text()) == label) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << label << " on the box " << seen.text;
    box->reject();
}

FormWindow* WindowOf(QtApplication& app, const ui::Form& form) {
    FormWindow* window = app.WindowOf(form);
    EXPECT_NE(window, nullptr) << form.Name() << " has no window";
    return window;
}

QWidget* WidgetOf(QtApplication& app, const ui::Control& control) {
    FormWindow* window = WindowOf(app, *control.OwnerForm());
    ControlView* view = window ? window->ViewOf(control) : nullptr;
    EXPECT_NE(view, nullptr) << control.Name() << " has no view";
    return view ? view->Widget() : nullptr;
}

bool ShowExposed(QtApplication& app, ui::Form& form) {
    form.Show();
    // This returns false when the window is not exposed within qWaitForWindowExposed's default
    // wait.
    return QTest::qWaitForWindowExposed(WindowOf(app, form));
}

// The turn goes in the vertical angle delta with no pixel delta, and the event is sent straight to
// the widget rather than to whatever lies under the point.
void SendWheel(QWidget& widget, QPointF at, int angle) {
    QWheelEvent e(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &e);
}

QWidget* ModalWindowNamed(const char* name) {
    QWidget* modal = QApplication::activeModalWidget();
    // The result is null unless the active modal widget both carries this object name and is
    // visible.
    return modal && modal->objectName() == name && modal->isVisible() ? modal : nullptr;
}

void EnterInFocus(QWidget* window, const char* expected, const char* keys) {
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), expected);
    QTest::keyClicks(focus, keys);
    QTest::keyClick(focus, Qt::Key_Return);
}

void CommitInFocus(QWidget* window, const char* expected, const char* text, Qt::Key then) {
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), expected);
    // An event carrying only a commit string inserts the text as an input method finishes it,
    // which plain key clicks cannot do for Japanese.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(focus, &commit);
    QTest::keyClick(focus, then);
}

void SavePicture(QWidget* window, const char* name) {
    QApplication::processEvents();
    const QImage picture = window->grab().toImage();
    // The width check runs even when no folder is named, so the grab is exercised on every run.
    EXPECT_EQ(picture.width(), window->width());
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(picture.save(QString::fromStdString(std::string(dir) + "/" + name)));
    }
}

// Row and column here are plain model indices, not the header-counting coordinates the screen
// tests use. A full click comes first, then the double-click event on the same point, then a
// release.
void DoubleClickCell(QTableView* table, int row, int column) {
    ASSERT_NE(table, nullptr);
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &twice);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
}

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
    return QTest::qWaitFor(condition, timeout_ms);
}

// QColor::name gives "#rrggbb" in lowercase.
std::string Hex(const QColor& c) {
    return c.name().toStdString();
}

std::string PixelOf(QWidget& widget, QPoint at) {
    return Hex(widget.grab().toImage().pixelColor(at));
}

}  // namespace qt::testing
