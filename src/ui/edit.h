#pragma once
// A one-line entry field; with a label caption it is a labelled edit.

#include <string>

#include "ui/text_entry.h"

namespace ui {

enum class LabelPosition { Above, Left };

class Edit : public TextEntry {
  public:
    explicit Edit(std::string name);

    // The caption of a labelled edit; empty for a plain edit.
    const std::string& LabelCaption() const { return label_; }
    void SetLabelCaption(std::string v);
    ui::LabelPosition LabelPosition() const { return label_position_; }
    void SetLabelPosition(ui::LabelPosition v);
    int LabelSpacing() const { return label_spacing_; }
    void SetLabelSpacing(int v);

  private:
    std::string label_;
    ui::LabelPosition label_position_ = ui::LabelPosition::Above;
    int label_spacing_ = 3;
};

}  // namespace ui
