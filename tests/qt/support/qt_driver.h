#pragma once
// Driving the Qt front end as a person does, from a test: steps that run when
// the screen is ready for them (inside modal loops the test started), and
// message boxes answered by clicking their buttons.

#include <gtest/gtest.h>

#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "qt/qt_application.h"

namespace qt::testing {

// Runs each action from a timer once its condition holds, in order. A script
// that does not finish in time fails the test and ends the run (it would hang).
class Script {
  public:
    Script();
    void When(std::function<bool()> ready, std::function<void()> act);
    bool Done() const { return steps_.empty(); }

  private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void Poll();
    QTimer timer_;
    std::deque<Step> steps_;
    int waited_ms_ = 0;
};

struct SeenBox {
    std::string title, text;
    std::vector<std::string> buttons;  // labels, left to right as laid out
    QPoint pos;                        // top-left corner of the frame
    std::string defaultButton = {};    // the label Enter presses
};

// Answers message boxes in the order expected, by clicking the button with the label.
class BoxAnswerer {
  public:
    BoxAnswerer();
    ~BoxAnswerer();
    void Expect(std::string text, std::string button);
    // A box whose text starts with prefix; the rest is read from Seen().
    void ExpectStartingWith(std::string prefix, std::string button);
    bool Done() const { return expected_.empty(); }
    const std::vector<SeenBox>& Seen() const { return seen_; }

  private:
    void Poll();
    QTimer timer_;
    struct Expected {
        std::string text, button;
        bool prefixOnly = false;
    };
    std::deque<Expected> expected_;
    std::vector<SeenBox> seen_;
};

// The widget that shows a control; fails the test when the form has no window.
QWidget* WidgetOf(QtApplication& app, const ui::Control& control);
FormWindow* WindowOf(QtApplication& app, const ui::Form& form);
// Shows the form and waits until its window is on the screen (false if it never is).
bool ShowExposed(QtApplication& app, ui::Form& form);
// A widget of a window by its control's name; fails the test when there is none.
template <class W>
W* Find(QWidget* window, const char* name) {
    W* w = window ? window->findChild<W*>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}
// The modal window of the form with this name, while it is up.
QWidget* ModalWindowNamed(const char* name);
// Turns the wheel over a point of the widget by `angle` eighths of a degree (120 a notch).
void SendWheel(QWidget& widget, QPointF at, int angle);
// A double click on a cell of a table as the system delivers it: press, release,
// the second press as a double click, release.
void DoubleClickCell(QTableView* table, int row, int column);
// Waits, handling events, until the condition holds (false after the timeout).
bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = 3000);

// Keys typed, then Enter, into the window's focused field, which must be the one named.
void EnterInFocus(QWidget* window, const char* expected, const char* keys);
// Text committed as an input method does (Japanese), then Enter (or the key
// given), likewise.
void CommitInFocus(QWidget* window, const char* expected, const char* text,
                   Qt::Key then = Qt::Key_Return);
// The window as it shows once the events are handled, saved as `name` in the
// folder MORVANE_SCREENSHOTS names (if it names one).
void SavePicture(QWidget* window, const char* name);
// Colour of a widget's pixel as painted, as #rrggbb.
std::string PixelOf(QWidget& widget, QPoint at);
std::string Hex(const QColor& c);

}  // namespace qt::testing
