/*
 * Reads the command line. WantsHelp looks for --help or -h anywhere in the arguments. ParseOptions
 * starts from the data root under home and lets --data-root DIR or --data-root=DIR replace it. Any
 * other argument, or an empty root, makes the whole line unreadable.
 */
#include "app/options.h"

#include "core/books/file_ops.h"

namespace app {

bool WantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::string& home) {
    Options options;
    options.dataRoot = morvane::DataRootIn(home);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A final --data-root with no DIR after it fails this test and falls to the refusal below.
        // A repeated option simply overwrites the earlier root.
        if (arg == "--data-root" && i + 1 < args.size()) {
            options.dataRoot = args[++i];
        } else if (arg.rfind("--data-root=", 0) == 0) {
            options.dataRoot = arg.substr(std::string("--data-root=").size());
        } else {
            return std::nullopt;
        }
    }
    // An empty root is refused whether it comes from --data-root= with nothing after it or from an
    // empty default.
    if (options.dataRoot.empty())
        return std::nullopt;
    return options;
}

}  // namespace app
