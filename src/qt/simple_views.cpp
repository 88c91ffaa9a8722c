/*
 * Views for labels, panels, group boxes, buttons, radio buttons, check boxes and progress bars.
 * Each UpdateOwn applies to its Qt widget only the parts named in the change set, such as caption,
 * look, selection or value. Clicks reach the form through UserClick unless the view is quiet;
 * check and radio views then reset their checked state from the model. Background gives no colour
 * where the parent should show through.
 */
#include "qt/simple_views.h"

#include "qt/caption_label.h"
#include "qt/look.h"
#include "qt/text_positions.h"

namespace qt {
namespace {

// Face is what a group box or radio button shows of its parent: it paints nothing itself.
std::optional<ui::Color> UnlessFace(ui::Color c) {
    if (c == ui::colors::Face)
        return std::nullopt;
    return c;
}

QFrame::Shadow ShadowOf(ui::Bevel bevel) {
    // Any bevel other than Lowered shows as raised; PanelView handles None itself.
    return bevel == ui::Bevel::Lowered ? QFrame::Sunken : QFrame::Raised;
}

}  // namespace

LabelView::LabelView(ui::Label& label, QWidget* parent) : TypedView(label, parent) {
    // Captions are shown literally, never as rich text.
    widget_->setTextFormat(Qt::PlainText);
}

// A transparent label has no background of its own; otherwise the model's colour fills it.
std::optional<ui::Color> LabelView::Background() const {
    if (model_.Transparent())
        return std::nullopt;
    return model_.Color();
}

void LabelView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(model_.Caption()));
    if (what.Has(ui::Change::Look)) {
        widget_->setWordWrap(model_.WordWrap());
        // The text sits at the top whatever the horizontal alignment, so wrapped lines run
        // downward.
        widget_->setAlignment(ToQAlignment(model_.Alignment()) | Qt::AlignTop);
    }
}

PanelView::PanelView(ui::Panel& panel, QWidget* parent) : TypedView(panel, parent) {
    widget_->setTextFormat(Qt::PlainText);
    // The one-pixel width only shows once UpdateOwn sets a frame style.
    widget_->setLineWidth(1);
}

void PanelView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(model_.Caption()));
    if (what.Has(ui::Change::Look)) {
        widget_->setAlignment(ToQAlignment(model_.Alignment()) | Qt::AlignVCenter);
        const bool framed = model_.BevelOuter() != ui::Bevel::None;
        widget_->setFrameStyle(framed ? QFrame::Panel | ShadowOf(model_.BevelOuter())
                                      : QFrame::NoFrame);
    }
}

GroupBoxView::GroupBoxView(ui::GroupBox& box, QWidget* parent) : TypedView(box, parent) {}

std::optional<ui::Color> GroupBoxView::Background() const {
    return UnlessFace(Model().Color());
}

void GroupBoxView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setTitle(ToQString(Model().Caption()));
}

ButtonView::ButtonView(ui::Button& button, QWidget* parent) : TypedView(button, parent) {
    // Auto-default is off, so a focused button does not become the default; only the model sets
    // it.
    widget_->setAutoDefault(false);
    QObject::connect(widget_, &QPushButton::clicked, [this] {
        if (!Quiet())
            Form().UserClick(model_);
    });
}

void ButtonView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(model_.Caption()));
    if (what.Has(ui::Change::Behaviour)) {
        widget_->setDefault(model_.Default());
        // The Speed style is shown as a flat button.
        widget_->setFlat(model_.Style() == ui::ButtonStyle::Speed);
    }
}

RadioButtonView::RadioButtonView(ui::RadioButton& radio, QWidget* parent)
    : TypedView(radio, parent) {
    widget_->setAutoExclusive(false);  // the model unchecks the others
    // While the view is quiet, the click is neither sent nor corrected, and Qt's own toggle stays.
    QObject::connect(widget_, &QRadioButton::clicked, [this] {
        if (Quiet())
            return;
        Form().UserClick(model_);
        Update(ui::Change::Selection);  // Qt toggled it; the model decides
    });
}

std::optional<ui::Color> RadioButtonView::Background() const {
    return UnlessFace(Model().Color());
}

void RadioButtonView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(model_.Caption()));
    if (what.Has(ui::Change::Selection))
        widget_->setChecked(model_.Checked());
}

CheckBoxView::CheckBoxView(ui::CheckBox& box, QWidget* parent) : TypedView(box, parent) {
    // The form decides the new state and the box is then reset from it, so a click the model
    // rejects leaves the box as it was.
    QObject::connect(widget_, &QCheckBox::clicked, [this] {
        if (Quiet())
            return;
        Form().UserClick(model_);
        Update(ui::Change::Selection);  // Qt toggled it; the model decides
    });
}

std::optional<ui::Color> CheckBoxView::Background() const {
    return UnlessFace(Model().Color());
}

void CheckBoxView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(model_.Caption()));
    if (what.Has(ui::Change::Selection))
        widget_->setChecked(model_.Checked());
}

ProgressBarView::ProgressBarView(ui::ProgressBar& bar, QWidget* parent) : TypedView(bar, parent) {
    // No percentage text is drawn on the bar.
    widget_->setTextVisible(false);
}

void ProgressBarView::UpdateOwn(ui::Changes what) {
    // The range is set first, since QProgressBar ignores a value outside its current range.
    if (what.Has(ui::Change::Value)) {
        widget_->setRange(model_.Min(), model_.Max());
        widget_->setValue(model_.Position());
    }
}

}  // namespace qt
