// One writer a year: while another process has the year open, morvane-cli may read
// it but not rebuild it; a lock left by a process that died is taken over.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "core/books/year_lock.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::Result;
using cli::testing::RunCli;
using cli::testing::RunCliOn;

class YearInUseTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    Result Cli(const std::string& args) { return RunCliOn(root.path().string(), args); }
    std::string Folder() const { return (root.path() / "Y2016").string(); }
    std::string Control() const { return morvane::testing::ReadBytes(Folder() + "/Control.txt"); }
    morvane::testing::TempDir root;
};

// A process that takes the year and waits until it is killed.
pid_t HolderProcess(const std::string& folder) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const morvane::YearLock lock(folder);
        if (write(ready[1], "x", 1) != 1)
            _exit(1);
        for (;;) pause();
    }
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1)
        return -1;
    close(ready[0]);
    close(ready[1]);
    return child;
}

TEST_F(YearInUseTest, ASecondProcessReadsButDoesNotRebuild) {
    const std::string before = Control();
    const pid_t holder = HolderProcess(Folder());
    ASSERT_GT(holder, 0);

    Result rebuild = Cli("rebuild 2016");
    EXPECT_EQ(rebuild.exit, 2);
    EXPECT_EQ(rebuild.err, "morvane-cli: 2016年の帳簿は別のプログラム（プロセス " +
                               std::to_string(holder) + "）が使用中です。\n");
    EXPECT_EQ(Control(), before);

    Result check = Cli("check 2016");
    EXPECT_EQ(check.exit, 0);
    EXPECT_NE(check.err.find("使用中です。 保存済みの内容を読み取り専用で読みます"),
              std::string::npos)
        << check.err;
    EXPECT_EQ(Cli("export 2016 trial").exit, 0);

    // In this process too: the program would be told the same.
    EXPECT_THROW(morvane::YearLock{Folder()}, morvane::YearInUse);

    // Killed, it leaves its lock file behind; the lock itself went with it.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(fs::exists(root.path() / ".Y2016.lock"));
    Result again = Cli("rebuild 2016");
    EXPECT_EQ(again.exit, 0) << again.err;
    EXPECT_EQ(again.err, "");
    EXPECT_NO_THROW(morvane::YearLock{Folder()});
}

}  // namespace
