// Qt input to model events. Keys always go to the model (the form sends them
// to its focused control); mouse presses move the model's focus first, as a
// click does; releases click; the wheel scrolls by whole notches.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "qt/form_window.h"
#include "qt/key_map.h"
#include "qt/text_positions.h"
#include "ui/grid.h"

namespace qt {
namespace {

constexpr int kNotch = 120;  // wheel angle of one notch, in eighths of a degree

bool IsEntry(const ui::Control& c) {
    return c.Kind() == ui::ControlKind::Edit || c.Kind() == ui::ControlKind::Memo ||
           c.Kind() == ui::ControlKind::ComboBox;
}

// Controls whose click the model hears on release; buttons, radio and check boxes
// report theirs through Qt's clicked(), a combo box through its list.
bool ClickedOnRelease(const ui::Control& c) {
    switch (c.Kind()) {
        case ui::ControlKind::Button:
        case ui::ControlKind::RadioButton:
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::ComboBox:
        case ui::ControlKind::StringGrid:
            return false;
        default:
            return true;
    }
}

ui::MouseButton ToMouseButton(Qt::MouseButton b) {
    if (b == Qt::RightButton)
        return ui::MouseButton::Right;
    if (b == Qt::MiddleButton)
        return ui::MouseButton::Middle;
    return ui::MouseButton::Left;
}

}  // namespace

bool FormWindow::HandleInput(QWidget& target, QEvent& event) {
    if (!form_)
        return false;
    ControlView* view = ViewAt(target);
    switch (event.type()) {
        case QEvent::KeyPress: {
            const KeyStroke s = ToKeyStroke(static_cast<QKeyEvent&>(event));
            form_->UserKey(s.key, s.mods, s.ch);
            return true;
        }
        case QEvent::KeyRelease:
            return true;  // the model fires KeyUp with the key down
        case QEvent::InputMethod:
            return InputMethod(view, target, static_cast<QInputMethodEvent&>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            double_press_ = event.type() == QEvent::MouseButtonDblClick;
            return Press(view, target, static_cast<QMouseEvent&>(event));
        case QEvent::MouseButtonRelease:
            return Release(view, target, static_cast<QMouseEvent&>(event));
        case QEvent::Wheel:
            return Wheel(view, static_cast<QWheelEvent&>(event));
        default:
            return false;
    }
}

ControlView* FormWindow::ViewAt(QWidget& target) const {
    for (const QWidget* w = &target; w && w != this; w = w->parentWidget()) {
        auto it = by_widget_.find(w);
        if (it != by_widget_.end())
            return it->second;
    }
    return nullptr;
}

bool FormWindow::Press(ControlView* view, QWidget& target, QMouseEvent& event) {
    if (!view || qobject_cast<QScrollBar*>(&target))
        return false;
    ui::Control& c = view->Model();
    if (event.button() == Qt::MiddleButton && IsEntry(c))
        return true;  // pasting the X selection would bypass the model
    if (c.CanFocus() && !c.Focused()) {
        form_->UserFocus(c);
        if (!form_ || !c.Focused())
            return true;
    }
    return view->OwnsMouse();
}

bool FormWindow::Release(ControlView* view, QWidget& target, QMouseEvent& event) {
    if (!view || qobject_cast<QScrollBar*>(&target))
        return false;
    ui::Control& c = view->Model();
    if (const auto cell = view->CellAt(target, event.position().toPoint())) {
        form_->UserClickCell(static_cast<ui::StringGrid&>(c), cell->col, cell->row,
                             ToMouseButton(event.button()), ToModifiers(event.modifiers()),
                             double_press_ ? 2 : 1);
        return true;
    }
    if (event.button() == Qt::LeftButton && ClickedOnRelease(c) &&
        target.rect().contains(event.position().toPoint())) {
        form_->UserClick(c);
        return !IsEntry(c);  // a label would pass the release on to its parent
    }
    return view->OwnsMouse() || (event.button() == Qt::MiddleButton && IsEntry(c));
}

bool FormWindow::Wheel(ControlView* view, QWheelEvent& event) {
    if (!view || event.angleDelta().y() == 0)
        return false;
    ui::Control& c = view->Model();
    if (c.Kind() == ui::ControlKind::Memo)
        return false;  // the memo's scroll position is the view's own
    wheel_rest_ += event.angleDelta().y();
    const int notches = wheel_rest_ / kNotch;
    wheel_rest_ -= notches * kNotch;
    if (notches != 0)
        form_->UserWheel(c, notches, ToModifiers(event.modifiers()));
    return true;
}

// A committed text is typed into the model; the text being composed is shown
// by the widget alone until then.
bool FormWindow::InputMethod(ControlView* view, QWidget& target, QInputMethodEvent& event) {
    if (forwarding_)
        return false;
    if (!event.commitString().isEmpty())
        form_->UserText(ToUtf8(event.commitString()));
    if (!form_)
        return true;
    QInputMethodEvent composing(event.preeditString(), event.attributes());
    forwarding_ = true;
    QCoreApplication::sendEvent(&target, &composing);
    forwarding_ = false;
    if (view && event.preeditString().isEmpty())
        view->Update(ui::Change::Text | ui::Change::Selection);
    return true;
}

}  // namespace qt
