#pragma once
// The two error kinds that reach the user: a file that cannot be read or written,
// and a field that is not a number. Both carry a message meant for the user.

#include <stdexcept>
#include <string>

namespace morvane {

class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvane
