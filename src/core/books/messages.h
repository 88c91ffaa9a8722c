#pragma once
// How core talks to the user. Screens show message boxes, the CLI prints,
// tests record. Core never decides a question the user answers.

#include <string>

namespace morvane {

class Messages {
  public:
    virtual ~Messages() = default;
    // Information box with an OK button.
    virtual void Info(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirm(const std::string& text) = 0;
};

// Tells nothing and answers every question Yes: for work that runs without a
// person in front of it (the sample books, benchmarks).
class SilentMessages : public Messages {
  public:
    void Info(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
};

}  // namespace morvane
