#pragma once
// Views of the controls without text entry: labels, panels, group boxes,
// buttons, radio buttons and progress bars.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "qt/control_view.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/radio_button.h"

namespace qt {

class LabelView : public ControlView {
  public:
    LabelView(ui::Label& label, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;

  private:
    ui::Label& label_;
    QLabel* widget_;
};

// A panel is a framed label: its caption sits in the middle, its children on top.
class PanelView : public ControlView {
  public:
    PanelView(ui::Panel& panel, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;

  private:
    ui::Panel& panel_;
    QLabel* widget_;
};

class GroupBoxView : public ControlView {
  public:
    GroupBoxView(ui::GroupBox& box, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;

  private:
    QGroupBox* widget_;
};

class ButtonView : public ControlView {
  public:
    ButtonView(ui::Button& button, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override { return std::nullopt; }

  private:
    ui::Button& button_;
    QPushButton* widget_;
};

class RadioButtonView : public ControlView {
  public:
    RadioButtonView(ui::RadioButton& radio, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override;

  private:
    ui::RadioButton& radio_;
    QRadioButton* widget_;
};

class ProgressBarView : public ControlView {
  public:
    ProgressBarView(ui::ProgressBar& bar, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;
    std::optional<ui::Color> Background() const override { return std::nullopt; }

  private:
    ui::ProgressBar& bar_;
    QProgressBar* widget_;
};

}  // namespace qt
