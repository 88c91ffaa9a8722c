// morvane-cli changes on disk only what it made itself, in the data root, and
// never through a link or a record it did not write.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::Result;
using cli::testing::RunCli;
using cli::testing::RunCliOn;
using morvane::testing::ReadBytes;
using morvane::testing::WriteBytes;

class DiskSafetyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    Result Cli(const std::string& args) { return RunCliOn(root.path().string(), args); }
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

// A lock file is never opened through a link nor emptied when it is not one this
// program made.
TEST_F(DiskSafetyTest, ALockFileThatIsALinkOrNotOursIsRefused) {
    struct Case {
        const char* lock;
        bool link;  // else a file of the user
    };
    const Case cases[] = {{".Y2016.lock", true},
                          {".Y2016.save.lock", true},
                          {".Y2016.queue.lock", true},
                          {".Y2016.lock", false}};
    const std::string control = ReadBytes(Year("Control.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + (c.link ? " linked" : " of the user"));
        for (const char* lock : {".Y2016.lock", ".Y2016.save.lock", ".Y2016.queue.lock"})
            fs::remove(Beside(lock));
        WriteBytes(Outside("user.txt"), "user's text\n");
        if (c.link)
            fs::create_symlink(Outside("user.txt"), Beside(c.lock));
        else
            WriteBytes(Beside(c.lock), "user's text\n");
        const Result r = Cli("rebuild 2016");
        EXPECT_EQ(r.exit, 2);
        EXPECT_NE(r.err.find(c.lock), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(c.link ? Outside("user.txt") : Beside(c.lock)), "user's text\n");
        EXPECT_EQ(ReadBytes(Year("Control.txt")), control);
        fs::remove(Beside(c.lock));
    }
}

// Books that the user may not change (a read-only medium, or no write permission)
// are read with a note; a writing command says why it cannot write.
TEST_F(DiskSafetyTest, AReadOnlyDataRootIsReadButNotWritten) {
    const Result writable = Cli("check 2016");
    const std::string journal = ReadBytes(Year("Siwake.txt"));
    const auto readOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
        fs::permissions(e.path(), readOnly, fs::perm_options::remove);
    fs::permissions(root.path(), readOnly, fs::perm_options::remove);
    fs::permissions(root.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    // Permission bits do not stop root: the tool then runs as nobody.
    const std::string runner =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string args = "--data-root " + Quote(root.path().string()) + " ";
    const Result check = RunCli(args + "check 2016", runner);
    EXPECT_EQ(check.exit, writable.exit) << check.err;
    EXPECT_EQ(check.out, writable.out);
    EXPECT_NE(check.err.find("読み取り専用で読みます"), std::string::npos) << check.err;
    const Result rebuild = RunCli(args + "rebuild 2016", runner);
    EXPECT_EQ(rebuild.exit, 2);
    EXPECT_NE(rebuild.err.find("2016年の帳簿は変更できません"), std::string::npos) << rebuild.err;
    EXPECT_EQ(ReadBytes(Year("Siwake.txt")), journal);
    fs::permissions(root.path(), fs::perms::owner_write, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
