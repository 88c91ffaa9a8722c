#pragma once
// The window shown while the screens are created at start.

#include "ui/form.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"

namespace screens {

class SplashScreen : public ui::Form {
  public:
    explicit SplashScreen(ui::Application& app);
    ui::Panel& titlePanel;
    ui::ProgressBar& progressBar;
};

}  // namespace screens
