/*
 * Lets core code ask for messages and confirmations through the UI's message boxes.
 */
#pragma once
// Core's messages shown as message boxes.

#include "core/books/messages.h"
#include "ui/dialogs.h"

namespace screens {

class DialogMessages : public morvane::Messages {
  public:
    explicit DialogMessages(ui::Dialogs& dialogs) : dialogs_(dialogs) {}
    void Info(const std::string& text) override { dialogs_.Info(text); }
    bool Confirm(const std::string& text) override {
        // Only Yes counts as consent; No, or any other answer, gives false.
        return dialogs_.Confirm(text, ui::Buttons::YesNo) == ui::Answer::Yes;
    }

  private:
    ui::Dialogs& dialogs_;
};

}  // namespace screens
