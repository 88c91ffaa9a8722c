#pragma once
// morvane-cli run as a process.

#include <string>

namespace cli::testing {

struct Result {
    int exit = -1;
    std::string out, err;
};

// A path in single quotes for the shell.
std::string Quote(const std::string& s);

// Runs the built morvane-cli with the arguments; stdout and stderr kept apart.
// runner: a command that runs it ("setpriv ..."), empty for none.
Result RunCli(const std::string& args, const std::string& runner = "");

// The same on the books under dataRoot ("--data-root DIR args").
Result RunCliOn(const std::string& dataRoot, const std::string& args);

}  // namespace cli::testing
