#pragma once
// What the platform gives a screen: forms shown modally or not, the clipboard,
// the screen size, today's date and the message boxes. It also runs the one
// dispatcher through which every user action goes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialogs.h"
#include "ui/text_width.h"

namespace ui {

class Form;
enum class ModalResult;

class Application {
  public:
    virtual ~Application() = default;

    // Shows the form, runs it until its ModalResult is set, hides it and returns the result.
    virtual ModalResult ShowModal(Form& form) = 0;
    virtual void Show(Form& form) = 0;
    virtual void Hide(Form& form) = 0;
    // The form is being destroyed: the platform lets go of whatever shows it.
    virtual void Forget(Form& /*form*/) {}
    // Paints what is pending now (a splash or wait box shown before long work).
    virtual void ProcessEvents() = 0;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual Size ScreenSize() const = 0;
    virtual std::string Today() const = 0;  // short date, yyyy/MM/dd
    virtual Dialogs& dialogs() = 0;
    // The platform's file box: the path of an existing file the user chose, or
    // nothing when cancelled (always, on a platform without one). filter is like
    // "CSV (*.csv *.txt)".
    virtual std::optional<std::string> ChooseFileToOpen(const std::string& /*title*/,
                                                        const std::string& /*filter*/) {
        return std::nullopt;
    }

    // Runs a user action. Any std::exception it throws (the books' file and
    // conversion errors among them) is shown with Error and the form stays open.
    // Nested calls run directly, so the whole action stops at the first error.
    void Dispatch(const std::function<void()>& action);
    bool Dispatching() const { return depth_ > 0; }

    // MaxLength counting; the program injects its Shift-JIS byte counter.
    void SetTextWidth(TextWidth width) { width_ = std::move(width); }
    std::size_t WidthOf(std::string_view text) const { return width_(text); }

  protected:
    // A modal form runs its own loop: actions inside it are dispatched afresh.
    class ModalScope {
      public:
        explicit ModalScope(Application& app) : app_(app), saved_(app.depth_) { app_.depth_ = 0; }
        ~ModalScope() { app_.depth_ = saved_; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        Application& app_;
        int saved_;
    };

  private:
    int depth_ = 0;
    TextWidth width_ = HalfWidthUnits;
};

}  // namespace ui
