#pragma once
// A file name built from user text (an account name) must stay inside the
// print folder and be one the file system takes.

#include <string>
#include <string_view>

namespace morvane {

// Each path separator, each "..", each control character and each character
// that Windows refuses in a name (< > : " | ? *) becomes "_"; every other
// character is kept.
std::string SafeFileName(std::string_view name);

}  // namespace morvane
