/*
 * Runs each user action, letting only the outermost call catch a std::exception and show it.
 */
#include "ui/application.h"

#include <exception>

namespace ui {

void Application::Dispatch(const std::function<void()>& action) {
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    };
    if (depth_ > 0) {
        Depth nested(depth_);
        action();
        return;
    }
    try {
        // Destroyed on unwinding, so depth_ is zero again by the time Error runs.
        Depth outer(depth_);
        action();
    } catch (const std::exception& e) {
        dialogs().Error(e.what());
    }
}

}  // namespace ui
