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
    return bevel == ui::Bevel::Lowered ? QFrame::Sunken : QFrame::Raised;
}

}  // namespace

LabelView::LabelView(ui::Label& label, QWidget* parent)
    : ControlView(label, new CaptionLabel(parent)),
      label_(label),
      widget_(static_cast<QLabel*>(Widget())) {
    widget_->setTextFormat(Qt::PlainText);
}

std::optional<ui::Color> LabelView::Background() const {
    if (label_.Transparent())
        return std::nullopt;
    return label_.Color();
}

void LabelView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(label_.Caption()));
    if (what.Has(ui::Change::Look)) {
        widget_->setWordWrap(label_.WordWrap());
        widget_->setAlignment(ToQAlignment(label_.Alignment()) | Qt::AlignTop);
    }
}

PanelView::PanelView(ui::Panel& panel, QWidget* parent)
    : ControlView(panel, new QLabel(parent)),
      panel_(panel),
      widget_(static_cast<QLabel*>(Widget())) {
    widget_->setTextFormat(Qt::PlainText);
    widget_->setLineWidth(1);
}

void PanelView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(panel_.Caption()));
    if (what.Has(ui::Change::Look)) {
        widget_->setAlignment(ToQAlignment(panel_.Alignment()) | Qt::AlignVCenter);
        const bool framed = panel_.BevelOuter() != ui::Bevel::None;
        widget_->setFrameStyle(framed ? QFrame::Panel | ShadowOf(panel_.BevelOuter())
                                      : QFrame::NoFrame);
    }
}

GroupBoxView::GroupBoxView(ui::GroupBox& box, QWidget* parent)
    : ControlView(box, new QGroupBox(parent)), widget_(static_cast<QGroupBox*>(Widget())) {}

std::optional<ui::Color> GroupBoxView::Background() const {
    return UnlessFace(Model().Color());
}

void GroupBoxView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setTitle(ToQString(Model().Caption()));
}

ButtonView::ButtonView(ui::Button& button, QWidget* parent)
    : ControlView(button, new QPushButton(parent)),
      button_(button),
      widget_(static_cast<QPushButton*>(Widget())) {
    widget_->setAutoDefault(false);
    QObject::connect(widget_, &QPushButton::clicked, [this] {
        if (!Quiet())
            Form().UserClick(button_);
    });
}

void ButtonView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(button_.Caption()));
    if (what.Has(ui::Change::Behaviour)) {
        widget_->setDefault(button_.Default());
        widget_->setFlat(button_.Style() == ui::ButtonStyle::Speed);
    }
}

RadioButtonView::RadioButtonView(ui::RadioButton& radio, QWidget* parent)
    : ControlView(radio, new QRadioButton(parent)),
      radio_(radio),
      widget_(static_cast<QRadioButton*>(Widget())) {
    widget_->setAutoExclusive(false);  // the model unchecks the others
    QObject::connect(widget_, &QRadioButton::clicked, [this] {
        if (Quiet())
            return;
        Form().UserClick(radio_);
        Update(ui::Change::Selection);  // Qt toggled it; the model decides
    });
}

std::optional<ui::Color> RadioButtonView::Background() const {
    return UnlessFace(Model().Color());
}

void RadioButtonView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Caption))
        widget_->setText(ToQString(radio_.Caption()));
    if (what.Has(ui::Change::Selection))
        widget_->setChecked(radio_.Checked());
}

ProgressBarView::ProgressBarView(ui::ProgressBar& bar, QWidget* parent)
    : ControlView(bar, new QProgressBar(parent)),
      bar_(bar),
      widget_(static_cast<QProgressBar*>(Widget())) {
    widget_->setTextVisible(false);
}

void ProgressBarView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Value)) {
        widget_->setRange(bar_.Min(), bar_.Max());
        widget_->setValue(bar_.Position());
    }
}

}  // namespace qt
