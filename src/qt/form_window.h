#pragma once
// The window of one form: a top-level widget at the form's geometry with one
// view per control. It follows the model through OnPropertyChanged and turns
// Qt input into the form's User* calls, so every user action goes through the
// application's dispatcher.

#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qt/control_view.h"
#include "ui/form.h"

class QInputMethodEvent;
class QMouseEvent;
class QWheelEvent;

namespace qt {

class FormWindow : public QWidget {
  public:
    explicit FormWindow(ui::Form& form);
    ~FormWindow() override;

    // The form is going away: stop observing it and send it nothing more.
    void Detach();
    ui::Form* Model() const { return form_; }
    ControlView* ViewOf(const ui::Control& control) const;

    // The window appears once the form's OnShow is over, as the user would see
    // it: held while the application shows the form.
    void HoldShowing(bool hold);
    // While set, the loop is quit as soon as the form has a modal result.
    void SetModalLoop(QEventLoop* loop);
    // Called once, after the window was painted for the first time.
    std::function<void(const ui::Form&)> OnFirstPaint;

    // A key, mouse, wheel or input-method event for a widget of this window.
    // True when the model took it (Qt must not act on it too).
    bool HandleInput(QWidget& target, QEvent& event);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateViews(const ui::Control& parent, QWidget* parent_widget);
    void UpdateForm(ui::Changes what);
    void ApplyWindowFlags();
    void PlaceWindow();
    void ShowOrHide();
    void RestoreSize();
    void SyncFocus();
    ControlView* ViewAt(QWidget& target) const;
    bool Press(ControlView* view, QWidget& target, QMouseEvent& event);
    bool Release(ControlView* view, QWidget& target, QMouseEvent& event);
    bool Wheel(ControlView* view, QWheelEvent& event);
    bool InputMethod(ControlView* view, QWidget& target, QInputMethodEvent& event);

    ui::Form* form_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const ui::Control*, ControlView*> by_control_;
    std::unordered_map<const QWidget*, ControlView*> by_widget_;
    QEventLoop* modal_loop_ = nullptr;
    int wheel_rest_ = 0;         // wheel angle short of a whole notch
    bool double_press_ = false;  // the button went down the second time of a double click
    bool forwarding_ = false;    // an input-method event the window passes on itself
    bool painted_ = false;
    bool hold_showing_ = false;
    bool restored_ = false;  // the stored size was applied at the first showing
};

}  // namespace qt
