#pragma once
// The Application of the desktop program: every form gets a window on first
// showing, modal forms run in a loop of their own, and Qt input reaches the
// forms through one filter on the QApplication. Needs a QApplication.

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>

#include "qt/form_window.h"
#include "qt/message_boxes.h"
#include "ui/application.h"

namespace qt {

class QtApplication : public ui::Application {
  public:
    QtApplication();
    ~QtApplication() override;
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    ui::ModalResult ShowModal(ui::Form& form) override;
    void Show(ui::Form& form) override;
    void Hide(ui::Form& form) override;
    void Forget(ui::Form& form) override;
    void ProcessEvents() override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    ui::Size ScreenSize() const override;
    std::string Today() const override;
    ui::Dialogs& dialogs() override { return dialogs_; }
    std::optional<std::string> ChooseFileToOpen(const std::string& title,
                                                const std::string& filter) override;

    // The window of a form, null before its first showing.
    FormWindow* WindowOf(const ui::Form& form) const;
    // Called when a form's window is painted for the first time.
    void SetOnFirstPaint(std::function<void(const ui::Form&)> hook) { on_first_paint_ = hook; }

  private:
    FormWindow& WindowFor(ui::Form& form);
    // Makes the form visible; its window appears after OnShow.
    void ShowWindow(FormWindow& window);

    MessageBoxes dialogs_;
    std::unordered_map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    std::unique_ptr<QObject> input_;
    std::function<void(const ui::Form&)> on_first_paint_;
};

}  // namespace qt
