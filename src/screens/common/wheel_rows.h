#pragma once
// The wheel over a list: one row per notch, never above row 1 nor below the
// screen's own last top row.

#include "ui/ui.h"

namespace screens {

inline void WheelRows(ui::StringGrid& list, int notches, int lastTop) {
    for (; notches < 0; ++notches)
        if (list.TopRow() < lastTop)
            list.SetTopRow(list.TopRow() + 1);
    for (; notches > 0; --notches)
        if (list.TopRow() > 1)
            list.SetTopRow(list.TopRow() - 1);
}

}  // namespace screens
