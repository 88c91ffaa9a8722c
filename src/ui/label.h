#pragma once
// Static text. Never takes the focus; a click still fires OnClick.

#include <string>

#include "ui/control.h"

namespace ui {

class Label : public Control {
  public:
    explicit Label(std::string name);

    bool WordWrap() const { return word_wrap_; }
    void SetWordWrap(bool v);
    // Drawn over its parent's colour instead of its own.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

  private:
    bool word_wrap_ = false, transparent_ = true;
};

}  // namespace ui
