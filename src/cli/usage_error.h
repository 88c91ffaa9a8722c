#pragma once
// A command line the tool cannot act on (exit code 2).

#include <stdexcept>

namespace cli {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli
