#pragma once
// A list screen that the user may resize: its list grows with the window and
// what lies below the list stays below it.

#include "ui/ui.h"

namespace screens {

inline void GrowWithWindow(ui::Form& form, ui::Control& list) {
    list.SetAnchors({.growRight = true, .growDown = true});
    for (const auto& child : form.Children()) {
        if (child.get() != &list && child->Top() > list.Top())
            child->SetAnchors({.moveDown = true});
    }
}

// Called once the form has its designed size: that size is the smallest.
inline void MakeResizable(ui::Form& form, ui::Control& list) {
    if (form.Resizable())
        return;
    GrowWithWindow(form, list);
    form.SetResizable(form.Width(), form.Height());
}

}  // namespace screens
