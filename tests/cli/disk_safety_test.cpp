// morvane-cli changes on disk only what it made itself, in the data root, and
// never through a link or a record it did not write.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::Result;
using cli::testing::RunCli;
using morvane::testing::ReadBytes;
using morvane::testing::WriteBytes;

class DiskSafetyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    Result Cli(const std::string& args) {
        return RunCli("--data-root " + Quote(root.path().string()) + " " + args);
    }
    std::string Year(const std::string& name = "") const {
        return (root.path() / "Y2016" / name).string();
    }
    std::string Beside(const std::string& name) const { return (root.path() / name).string(); }
    std::string Outside(const std::string& name) const { return outside.File(name); }

    morvane::testing::TempDir root, outside;
};

// A planted save record renames nothing, not even for check.
TEST_F(DiskSafetyTest, ASaveRecordNamingOtherFilesIsRefused) {
    struct Case {
        const char* name;
        std::string from, to;
    };
    const Case cases[] = {
        {"an outside file onto the journal", Outside("evil.txt"), Year("Siwake.txt")},
        {"an outside file renamed", Outside("a.txt.tmp1_abcdef"), Outside("a.txt")},
        {"a file of the year onto an outside one", Year("Siwake.txt.tmp1_abcdef"),
         Outside("a.txt")}};
    const std::string journal = ReadBytes(Year("Siwake.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.from, "from");
        WriteBytes(Outside("a.txt"), "mine");
        WriteBytes(Beside(".Y2016.pending"), c.from + "\t" + c.to + "\nend\n");
        for (const char* command : {"check 2016", "rebuild 2016"}) {
            const Result r = Cli(command);
            EXPECT_EQ(r.exit, 2) << command;
            EXPECT_NE(r.err.find(".Y2016.pending"), std::string::npos) << r.err;
        }
        EXPECT_EQ(ReadBytes(c.from), "from");
        EXPECT_EQ(ReadBytes(Outside("a.txt")), "mine");
        EXPECT_EQ(ReadBytes(Year("Siwake.txt")), journal);
        fs::remove(c.from);
    }
}

}  // namespace
