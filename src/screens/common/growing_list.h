#pragma once
// A list screen that the user may resize: its list grows with the window and
// what lies below the list stays below it.

#include <algorithm>

#include "ui/ui.h"

namespace screens {

// The widest column of a grid (its description or name column) takes the width
// the grid gains over its designed width.
inline void WidenWithGrid(ui::Form& form, ui::StringGrid& grid) {
    int widest = grid.FixedCols();
    for (int c = widest; c < grid.ColCount(); ++c)
        if (grid.ColWidth(c) > grid.ColWidth(widest))
            widest = c;
    const int designedGrid = grid.Width(), designedCol = grid.ColWidth(widest);
    form.OnResize = [&grid, widest, designedGrid, designedCol](ui::Control&) {
        grid.SetColWidth(widest, designedCol + std::max(0, grid.Width() - designedGrid));
    };
}

inline void GrowWithWindow(ui::Form& form, ui::Control& list) {
    list.SetAnchors({.growRight = true, .growDown = true});
    for (const auto& child : form.Children()) {
        if (child.get() != &list && child->Top() > list.Top())
            child->SetAnchors({.moveDown = true});
    }
}

// Called once the form has its designed size: that size is the smallest.
inline void MakeResizable(ui::Form& form, ui::StringGrid& list) {
    if (form.Resizable())
        return;
    GrowWithWindow(form, list);
    WidenWithGrid(form, list);
    form.SetResizable(form.Width(), form.Height());
}

}  // namespace screens
