/*
 * Keeps Position inside Min..Max. SetRange clamps the current position into the new range, and
 * each setter reports Change::Value only when a value really changes.
 */
#include "ui/progress_bar.h"

#include <algorithm>

namespace ui {

ProgressBar::ProgressBar(std::string name) : Control(ControlKind::ProgressBar, std::move(name)) {
    SetTabStop(false);
}

void ProgressBar::SetRange(int min, int max) {
    // A reversed range collapses: SetRange(10, 5) gives 10..10 with position 10.
    if (max < min)
        max = min;
    const int pos = std::clamp(position_, min, max);
    if (min == min_ && max == max_ && pos == position_)
        return;
    min_ = min;
    max_ = max;
    position_ = pos;
    Changed(Change::Value);
}

void ProgressBar::SetPosition(int v) {
    v = std::clamp(v, min_, max_);
    if (v == position_)
        return;
    position_ = v;
    Changed(Change::Value);
}

}  // namespace ui
