#pragma once
// An Application for headless tests: scripted dialogs, scripts for modal forms,
// a clipboard, a fixed screen size and a fixed date.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"

namespace ui::testing {

// Acts on a modal form as the user would, and ends it (for example by clicking OK).
using ModalScript = std::function<void(Form& form)>;

class TestApplication : public Application {
  public:
    TestApplication();
    ~TestApplication() override;

    ScriptedDialogs& Dialogs() { return dialogs_; }
    // The next ShowModal of the form with this name runs the script.
    void ExpectModal(const std::string& form_name, ModalScript script);
    void VerifyAllModalsShown();
    // Names of the forms shown modally so far, in order.
    const std::vector<std::string>& ModalsShown() const { return modals_shown_; }

    // The answer of the next file box (nothing: the user cancels it).
    void QueueFileChoice(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    // What the user does while long work lets the events run (a click on 中止).
    std::function<void()> OnProcessEvents;
    // The shown form of that name, or null.
    Form* VisibleForm(const std::string& name) const;

    void SetToday(std::string date) { today_ = std::move(date); }
    void SetScreenSize(ui::Size size) { screen_ = size; }

    ModalResult ShowModal(Form& form) override;
    void Show(Form& form) override;
    void Hide(Form& form) override;
    void Forget(Form& form) override { shown_.erase(&form); }
    void ProcessEvents() override;
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    ui::Size ScreenSize() const override { return screen_; }
    std::string Today() const override { return today_; }
    ui::Dialogs& dialogs() override { return dialogs_; }
    std::optional<std::string> ChooseFileToOpen(const std::string& title,
                                                const std::string& filter) override;

  private:
    ScriptedDialogs dialogs_;
    std::map<std::string, std::deque<ModalScript>> scripts_;
    std::vector<std::string> modals_shown_;
    std::set<Form*> shown_;
    std::deque<std::optional<std::string>> files_;
    std::string clipboard_;
    std::string today_ = "2017/03/15";
    ui::Size screen_{1920, 1080};
};

}  // namespace ui::testing
