#pragma once
// One Qt widget that shows one control of the model. The model is the truth:
// Update copies the changed parts into the widget; user input never edits the
// widget directly but goes to the form's User* entry points.

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/change.h"
#include "ui/control.h"
#include "ui/form.h"

namespace qt {

struct GridCell {
    int col = -1, row = -1;
};

class ControlView {
  public:
    ControlView(ui::Control& control, QWidget* widget);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& Model() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // The widget that holds the keyboard focus for the control.
    virtual QWidget* FocusWidget() const { return widget_; }
    // Every widget whose keys, mouse and wheel belong to the control.
    virtual std::vector<QWidget*> InputWidgets() const { return {widget_}; }

    // The grid cell under a point of one of the control's widgets.
    virtual std::optional<GridCell> CellAt(const QWidget& /*target*/, QPoint /*pos*/) const {
        return std::nullopt;
    }

    // Presses and releases go to the model alone: Qt's own handling (a current
    // index, a selection of its own) would disagree with it.
    virtual bool OwnsMouse() const { return false; }

    // Brings the widget up to the model for the parts named.
    void Update(ui::Changes what);
    // Puts the widget in line with everything the model holds.
    void UpdateAll();
    // The model is going away: the view stops reading it and sends nothing.
    virtual void Detach() { detached_ = true; }

  protected:
    // Where the view sends user actions.
    ui::Form& Form() const { return *control_.OwnerForm(); }
    virtual void UpdateOwn(ui::Changes what) = 0;
    virtual void UpdateGeometry();
    virtual void UpdateLook();
    // Background painted behind the control; none for see-through controls.
    virtual std::optional<ui::Color> Background() const { return control_.DisplayColor(); }
    // The family a Default font follows.
    ui::FontFamily InheritedFamily() const;
    // True while Update writes the model into the widget (the widget's own
    // signals are then echoes, not user actions) and after Detach.
    bool Quiet() const { return syncing_ > 0 || detached_; }

  private:
    ui::Control& control_;
    QWidget* widget_;
    int syncing_ = 0;
    bool detached_ = false;
};

// A view of a control of type M shown by a widget of type W.
template <class M, class W>
class TypedView : public ControlView {
  protected:
    TypedView(M& model, QWidget* parent)
        : ControlView(model, new W(parent)), model_(model), widget_(static_cast<W*>(Widget())) {}

    M& model_;
    W* widget_;
};

}  // namespace qt
