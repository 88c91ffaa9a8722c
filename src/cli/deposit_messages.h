#pragma once
// The income breakdown's deposit question answered Yes, and told on one line.

#include <ostream>
#include <string>

#include "cli/cli_messages.h"

namespace cli {

class DepositMessages : public morvane::Messages {
  public:
    DepositMessages(PrintingMessages& messages, std::ostream& err)
        : messages_(messages), err_(err) {}
    void Info(const std::string& text) override { messages_.Info(text); }
    bool Confirm(const std::string& text) override {
        std::string line;
        for (char c : text)
            if (c != '\n')
                line += c;
        err_ << line << ": はい\n";
        return true;
    }

  private:
    PrintingMessages& messages_;
    std::ostream& err_;
};

}  // namespace cli
