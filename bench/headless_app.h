#pragma once
// A program without a display for the screen benches: every question answered
// Yes, what a box said remembered so that a run can stop on it.

#include <optional>
#include <string>

#include "ui/ui.h"

namespace screens {

class YesDialogs : public ui::Dialogs {
  public:
    void Info(const std::string& text) override { info = text; }
    void Warning(const std::string& text) override { error = text; }
    void Error(const std::string& text) override { error = text; }
    ui::Answer Confirm(const std::string&, ui::Buttons, std::optional<ui::Point>) override {
        return ui::Answer::Yes;
    }
    std::string info, error;
};

class HeadlessApp : public ui::Application {
  public:
    ui::ModalResult ShowModal(ui::Form&) override { return ui::ModalResult::Ok; }
    void Show(ui::Form& form) override {
        Dispatch([&] { form.SetVisible(true); });
    }
    void Hide(ui::Form& form) override {
        Dispatch([&] { form.SetVisible(false); });
    }
    void ProcessEvents() override {}
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    ui::Size ScreenSize() const override { return {1920, 1080}; }
    std::string Today() const override { return "2016/12/31"; }
    ui::Dialogs& dialogs() override { return dialogs_; }
    YesDialogs dialogs_;
};

}  // namespace screens
