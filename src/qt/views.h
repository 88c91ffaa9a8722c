#pragma once
// The view that shows a control, by its kind.

#include <memory>

#include "qt/control_view.h"

namespace qt {

std::unique_ptr<ControlView> MakeView(ui::Control& control, QWidget* parent);

}  // namespace qt
