/*
 * Runs the built morvane-cli through a shell with popen: stdout is read from the pipe, while
 * stderr goes to a file in a temporary directory that is read back once pclose has waited for the
 * process.
 */
#include "cli/cli_run.h"

#include <sys/wait.h>

#include <cstdio>

#include "core/support/test_support.h"

namespace cli::testing {

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

Result RunCli(const std::string& args, const std::string& runner) {
    morvane::testing::TempDir tmp;
    const std::string errFile = tmp.File("err");
    const std::string cmd = runner + Quote(MORVANE_CLI) + " " + args + " 2>" + Quote(errFile);
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int status = pclose(p);
    // A run ended by a signal has no exit code and is recorded as -1.
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = morvane::testing::ReadBytes(errFile);
    return r;
}

Result RunCliOn(const std::string& dataRoot, const std::string& args) {
    return RunCli("--data-root " + Quote(dataRoot) + " " + args);
}

}  // namespace cli::testing
