#pragma once
// The command line: morvane [--data-root DIR]

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataRoot;
};

inline constexpr const char* kUsage = "usage: morvane [--data-root DIR]";

// --help or -h anywhere: print the usage and nothing else.
bool WantsHelp(const std::vector<std::string>& args);

// `home` is $HOME (empty when unset); the default data root is $HOME/ZEMTARw.
// Returns nothing for a command line that cannot be read.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::string& home);

}  // namespace app
