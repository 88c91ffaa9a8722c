#pragma once
// Message boxes for tests: every message must have been expected, in order, with
// its kind and exact text; questions get the queued answer. Anything else fails
// the running test with the message's text.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace ui::testing {

enum class MessageKind { Info, Warning, Error, Confirm };

const char* KindName(MessageKind kind);

struct Message {
    MessageKind kind = MessageKind::Info;
    std::string text;
    Buttons buttons = Buttons::YesNo;  // questions only
    std::optional<Point> at;
};

class ScriptedDialogs : public Dialogs {
  public:
    ~ScriptedDialogs() override;

    void ExpectInfo(std::string text);
    void ExpectWarning(std::string text);
    void ExpectError(std::string text);
    void ExpectConfirm(std::string text, Answer answer);
    // An information message that starts with prefix; for a text that names
    // something made at run time, which the test then reads from Shown().
    void ExpectInfoStartingWith(std::string prefix);

    // Every message shown so far.
    const std::vector<Message>& Shown() const { return shown_; }
    std::size_t Pending() const { return expected_.size(); }
    // Fails the test for every expected message that was not shown, and forgets them.
    void VerifyAllShown();

    void Info(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Error(const std::string& text) override;
    Answer Confirm(const std::string& text, Buttons buttons = Buttons::YesNo,
                   std::optional<Point> at = std::nullopt) override;

  private:
    struct Expected {
        MessageKind kind;
        std::string text;
        Answer answer;
        bool prefixOnly = false;
    };
    Answer Take(const Message& m);

    std::deque<Expected> expected_;
    std::vector<Message> shown_;
};

}  // namespace ui::testing
