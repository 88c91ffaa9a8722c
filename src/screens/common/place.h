#pragma once
// Puts a control where a screen's layout wants it, with its caption.

#include <string>

#include "ui/ui.h"

namespace screens {

inline void Place(ui::Control& c, const std::string& caption, int left, int top, int width,
                  int height) {
    c.SetCaption(caption);
    c.SetBounds(left, top, width, height);
}

}  // namespace screens
