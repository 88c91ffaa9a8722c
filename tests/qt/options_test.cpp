// morvane [--data-root DIR]

#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// One command-line case; a root of none means ParseOptions must return no value.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> root;  // none: the command line is refused
};

TEST(OptionsTest, DataRootFromTheCommandLineOrHome) {
    // With no arguments the root is the home given to ParseOptions plus ZEMTARw, "/home/u" giving
    // "/home/u/ZEMTARw"; a value works separate or after "=", while a missing or empty value or an
    // unknown option refuses the line.
    const Case cases[] = {
        {"default", {}, "/home/u/ZEMTARw"},
        {"separate", {"--data-root", "/tmp/books"}, "/tmp/books"},
        {"joined", {"--data-root=/tmp/b2"}, "/tmp/b2"},
        {"missing value", {"--data-root"}, std::nullopt},
        {"empty value", {"--data-root="}, std::nullopt},
        {"unknown", {"--year", "2016"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = ParseOptions(c.args, "/home/u");
        // Presence is compared first, so *c.root is read only when both sides hold a value.
        ASSERT_EQ(options.has_value(), c.root.has_value());
        if (options) {
            EXPECT_EQ(options->dataRoot, *c.root);
        }
    }
}

TEST(OptionsTest, HelpAnywhere) {
    // --help counts after other options and -h alone; without either WantsHelp is false.
    EXPECT_TRUE(WantsHelp({"--data-root", "x", "--help"}));
    EXPECT_TRUE(WantsHelp({"-h"}));
    EXPECT_FALSE(WantsHelp({"--data-root", "x"}));
}

}  // namespace
}  // namespace app
