#pragma once
// Core's messages printed, one message after another; questions are answered Yes.

#include <ostream>
#include <string>

#include "core/books/messages.h"

namespace cli {

class PrintingMessages : public morvane::Messages {
  public:
    explicit PrintingMessages(std::ostream& out) : out_(out) {}
    void Info(const std::string& text) override { out_ << text << '\n'; }
    // The tool runs only what it was told to: every question of an export is Yes.
    bool Confirm(const std::string&) override { return true; }

  private:
    std::ostream& out_;
};

}  // namespace cli
