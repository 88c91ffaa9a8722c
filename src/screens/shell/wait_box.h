#pragma once
// The small box shown while a year is read or the journal is checked.

#include <memory>

#include "ui/form.h"
#include "ui/panel.h"

namespace screens {

class WaitBox : public ui::Form {
  public:
    WaitBox(ui::Application& app, bool rebuilding);
    ui::Panel& messagePanel;
};

// Shows the wait box and paints it at once; closes it when it goes out of scope.
class WaitBoxScope {
  public:
    WaitBoxScope(ui::Application& app, bool rebuilding);
    ~WaitBoxScope();
    WaitBoxScope(const WaitBoxScope&) = delete;
    WaitBoxScope& operator=(const WaitBoxScope&) = delete;

  private:
    std::unique_ptr<WaitBox> box_;
};

}  // namespace screens
