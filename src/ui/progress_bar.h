#pragma once
// A progress bar: Position between Min and Max.

#include <string>

#include "ui/control.h"

namespace ui {

class ProgressBar : public Control {
  public:
    explicit ProgressBar(std::string name);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetRange(int min, int max);
    void SetMin(int v) { SetRange(v, max_); }
    void SetMax(int v) { SetRange(min_, v); }
    void SetPosition(int v);  // kept within Min..Max
    void StepBy(int delta) { SetPosition(position_ + delta); }

  private:
    int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace ui
