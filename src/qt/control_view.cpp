/*
 * Mirrors a model control onto its Qt widget. Update copies only the property groups flagged in a
 * change set, UpdateAll passes every flag, and UpdateOwn handles the rest after the common groups.
 */
#include "qt/control_view.h"

#include "qt/look.h"
#include "qt/text_positions.h"

namespace qt {

namespace {
// All bits are set, so every Change tests as present, including those that UpdateOwn checks.
constexpr ui::Changes kAll{static_cast<ui::Change>(0xFFFFFFFFu)};
}

ControlView::ControlView(ui::Control& control, QWidget* widget)
    : control_(control), widget_(widget) {
    widget_->setFocusPolicy(Qt::NoFocus);  // the model moves the focus
    widget_->setObjectName(ToQString(control.Name()));
}

void ControlView::UpdateAll() {
    Update(kAll);
}

void ControlView::Update(ui::Changes what) {
    // A detached view ignores updates. syncing_ is raised for the whole update, nested calls
    // included.
    if (detached_)
        return;
    ++syncing_;
    if (what.Has(ui::Change::Geometry))
        UpdateGeometry();
    if (what.Has(ui::Change::Enabled))
        widget_->setEnabled(control_.Enabled());
    if (what.Has(ui::Change::Visible))
        widget_->setVisible(control_.Visible());
    if (what.Has(ui::Change::Look))
        UpdateLook();
    if (what.Has(ui::Change::Behaviour))
        widget_->setToolTip(control_.ShowHint() ? ToQString(control_.Hint()) : QString());
    UpdateOwn(what);
    --syncing_;
}

void ControlView::UpdateGeometry() {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void ControlView::UpdateLook() {
    widget_->setFont(ToQFont(control_.Font(), InheritedFamily()));
    PaintWidget(*widget_, Background(), control_.Font().color);
}

// The nearest ancestor whose font family is not Default supplies the family; when none has one,
// the result is Proportional.
ui::FontFamily ControlView::InheritedFamily() const {
    for (const ui::Control* p = control_.Parent(); p; p = p->Parent()) {
        if (p->Font().family != ui::FontFamily::Default)
            return p->Font().family;
    }
    return ui::FontFamily::Proportional;
}

}  // namespace qt
