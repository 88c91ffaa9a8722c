// backups YEAR and restore YEAR STAMP on the demo year.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::RunCli;
using cli::testing::RunCliOn;

TEST(BackupsCliTest, ListsTheGenerationsAndRestoresOne) {
    morvane::testing::TempDir dir;
    const std::string root = (dir.path() / "ZEMTARw").string();
    auto run = [&](const std::string& args) { return RunCliOn(root, args); };
    ASSERT_EQ(run("demo").exit, 0);
    const std::string swk = (fs::path(root) / "Y2016" / "Siwake.txt").string();
    const std::string demo = morvane::testing::ReadBytes(swk);
    // A fresh demo year has no generations yet, so the list is empty.
    EXPECT_EQ(run("backups 2016").out, "");
    // Rebuild rewrites the year's files and leaves a generation behind that can be listed and
    // restored.
    ASSERT_EQ(run("rebuild 2016").exit, 0);

    const auto list = run("backups 2016");
    ASSERT_EQ(list.exit, 0);
    std::istringstream lines(list.out);
    std::string stamp, date, time, label, rows;
    // The first listed generation is read field by field, split at whitespace: stamp, date, time,
    // label and row count.
    lines >> stamp >> date >> time >> label >> rows;
    // A stamp has 15 characters, as in 19990101-000000 below: eight digits, a dash and six digits.
    EXPECT_EQ(stamp.size(), 15u) << list.out;
    EXPECT_EQ(label, "仕訳");
    EXPECT_GT(std::stoi(rows), 0);

    const auto restored = run("restore 2016 " + stamp);
    EXPECT_EQ(restored.exit, 0) << restored.err;
    EXPECT_NE(restored.out.find("を復元しました"), std::string::npos);
    // Restoring that generation gives back the journal byte for byte as the demo wrote it.
    EXPECT_EQ(morvane::testing::ReadBytes(swk), demo);
    // A stamp with no generation behind it is refused with a nonzero exit.
    EXPECT_NE(run("restore 2016 19990101-000000").exit, 0);
    EXPECT_NE(RunCli("--help").out.find("morvane-cli [--data-root DIR] restore YEAR STAMP"),
              std::string::npos);
}

}  // namespace
