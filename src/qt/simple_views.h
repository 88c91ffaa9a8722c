/*
 * Declares the Qt views of the controls that take no typed text, each binding a ui model type to
 * the Qt widget that shows it through TypedView. Each view overrides UpdateOwn, which takes the
 * changed aspects of its model as a ui::Changes value. The label, group box, radio button and
 * check box views declare a Background override of their own. The button and progress bar views
 * answer no colour inline. The panel view declares no Background override and keeps the one it
 * inherits.
 */
#pragma once
// Views of the controls without text entry: labels, panels, group boxes,
// buttons, radio buttons, check boxes and progress bars.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "qt/caption_label.h"
#include "qt/control_view.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/radio_button.h"

namespace qt {

// Shows a ui::Label through CaptionLabel rather than through a plain QLabel, unlike the panel
// view.
class LabelView : public TypedView<ui::Label, CaptionLabel> {
  public:
    LabelView(ui::Label& label, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;
};

// A panel is a framed label: its caption sits in the middle, its children on top.
class PanelView : public TypedView<ui::Panel, QLabel> {
  public:
    PanelView(ui::Panel& panel, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
};

class GroupBoxView : public TypedView<ui::GroupBox, QGroupBox> {
  public:
    GroupBoxView(ui::GroupBox& box, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;
};

class ButtonView : public TypedView<ui::Button, QPushButton> {
  public:
    ButtonView(ui::Button& button, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    // No colour of its own, so the push button never takes a background from its model here.
    std::optional<ui::Color> Background() const override { return std::nullopt; }
};

class RadioButtonView : public TypedView<ui::RadioButton, QRadioButton> {
  public:
    RadioButtonView(ui::RadioButton& radio, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;
};

class CheckBoxView : public TypedView<ui::CheckBox, QCheckBox> {
  public:
    CheckBoxView(ui::CheckBox& box, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;
};

class ProgressBarView : public TypedView<ui::ProgressBar, QProgressBar> {
  public:
    ProgressBarView(ui::ProgressBar& bar, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    // No colour of its own, as with the button view.
    std::optional<ui::Color> Background() const override { return std::nullopt; }
};

}  // namespace qt
