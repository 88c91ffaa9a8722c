// morvane-cli carry-over: the new year opens with the previous year's closing
// balance sheet, saved with its backup; a year without a previous one is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "core/books/encoding.h"
#include "core/books/year_lock.h"
#include "core/engine/carry_over.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::Result;
using cli::testing::RunCli;
using cli::testing::RunCliOn;
using morvane::testing::ReadBytes;

// One side of a balance-sheet line: its opening and closing texts.
struct Balances {
    // Texts as they stand in the file; an empty text is a blank cell, which Yen counts as zero.
    std::string opening, closing;
};

// The named lines of both sides of "002 貸借対照表00.txt", by name.
std::map<std::string, Balances> BalanceSheet(const std::string& path) {
    // The file is decoded from CP932 and split at CRLF; the first three lines and the EOCSVR end
    // line are skipped, and each other line gives a left side (name, opening, closing) and a right
    // side.
    std::string text;
    EXPECT_TRUE(morvane::Cp932ToUtf8(ReadBytes(path), text));
    std::map<std::string, Balances> lines;
    std::size_t at = 0;
    for (int lineNo = 0; at < text.size(); ++lineNo) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (lineNo < 3 || line.rfind("EOCSVR,", 0) == 0)
            continue;  // title, side and column headers; end line
        std::vector<std::string> f;
        // Only text ended by a comma becomes a field, so a line ending in a comma yields exactly
        // its six fields, and anything after the last comma is dropped.
        for (std::size_t from = 0, comma; (comma = line.find(',', from)) != std::string::npos;
             from = comma + 1)
            f.push_back(line.substr(from, comma - from));
        EXPECT_EQ(f.size(), 6u) << line;
        if (f.size() != 6)
            continue;
        // Both sides' total lines carry the same name, so each is keyed by its side; an empty name
        // cell leaves that side out.
        if (!f[0].empty())
            lines[f[0] == "合　計" ? "資産合計" : f[0]] = {f[1], f[2]};
        if (!f[3].empty())
            lines[f[3] == "合　計" ? "負債･資本合計" : f[3]] = {f[4], f[5]};
    }
    return lines;
}

long long Yen(const std::string& text) {
    // std::stoll throws on text that is not a number, so such text fails the test instead of being
    // read as zero.
    return text.empty() ? 0 : std::stoll(text);
}

class CarryOverCliTest : public ::testing::Test {
  protected:
    // Every test starts from the demo's two years in its own temporary root.
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    Result Cli(const std::string& args) { return RunCliOn(root.path().string(), args); }
    std::string File(const std::string& year, const std::string& name) const {
        return (root.path() / ("Y" + year) / name).string();
    }
    std::map<std::string, Balances> Export(const std::string& year) {
        // The export date is fixed so that both years are written the same way; the file is then
        // read back from the year's ExcelInp folder.
        const Result r = Cli("export " + year + " bs --date 2017/01/10");
        EXPECT_EQ(r.exit, 0) << r.err;
        return BalanceSheet(File(year, "ExcelInp/002 貸借対照表00.txt"));
    }
    morvane::testing::TempDir root;
};

TEST_F(CarryOverCliTest, TheNewYearOpensWithLastYearsClosingBalanceSheet) {
    const std::string control = ReadBytes(File("2016", "Control.txt"));
    const std::string journal = ReadBytes(File("2016", "Siwake.txt"));
    const Result r = Cli("carry-over 2016");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "変更ﾌｧｲﾙの保存がおわりました\n");
    // Carry-over saves the old control file as Control.BAK and leaves the journal alone.
    EXPECT_EQ(ReadBytes(File("2016", "Control.BAK")), control);
    EXPECT_EQ(ReadBytes(File("2016", "Siwake.txt")), journal);

    const auto before = Export("2015");
    const auto after = Export("2016");
    ASSERT_GT(before.size(), 20u);
    ASSERT_EQ(after.size(), before.size());
    // The owner's drawings and contributions close into the capital.
    const std::string drawings = "事業主貸", contributions = "事業主借", capital = "元入金",
                      income = "青色申告特別控除前の所得金額";
    for (const auto& [name, last] : before) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(after.count(name));
        const std::string& opening = after.at(name).opening;
        if (name == drawings || name == contributions || name == income)
            EXPECT_EQ(opening, "");
        else if (name == capital)
            EXPECT_EQ(Yen(opening), Yen(last.closing) + Yen(before.at(income).closing) +
                                        Yen(before.at(contributions).closing) -
                                        Yen(before.at(drawings).closing));
        else if (name == "資産合計")
            EXPECT_EQ(Yen(opening), Yen(last.closing) - Yen(before.at(drawings).closing));
        else if (name == "負債･資本合計")
            EXPECT_EQ(Yen(opening), Yen(after.at("資産合計").opening));
        else
            EXPECT_EQ(opening, last.closing);
    }
    // Without drawings or income in the demo, the capital and total checks above would pass
    // trivially.
    EXPECT_NE(before.at(drawings).closing, "");  // the demo has drawings to close
    EXPECT_NE(before.at(income).closing, "");
}

TEST_F(CarryOverCliTest, RefusesAYearWithoutAPreviousOneAndAYearNotRegistered) {
    const std::string control = ReadBytes(File("2015", "Control.txt"));
    const Result none = Cli("carry-over 2015");
    // 2015 is registered but has no year before it: exit 1, the message on stderr only, the
    // control file untouched and no backup made.
    EXPECT_EQ(none.exit, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, std::string(morvane::kNoPreviousYearText) + "\n");
    EXPECT_EQ(ReadBytes(File("2015", "Control.txt")), control);
    EXPECT_FALSE(fs::exists(File("2015", "Control.BAK")));

    EXPECT_NE(RunCli("--help").out.find("morvane-cli [--data-root DIR] carry-over YEAR"),
              std::string::npos);
    const Result unknown = Cli("carry-over 2017");
    // A year that is not registered exits with 2 instead, and no folder is created for it.
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_NE(unknown.err.find("2017年は登録されていません"), std::string::npos) << unknown.err;
    EXPECT_FALSE(fs::exists(root.path() / "Y2017"));
}

TEST_F(CarryOverCliTest, AYearOpenElsewhereIsNotCarriedInto) {
    const std::string control = ReadBytes(File("2016", "Control.txt"));
    // The lock lives until the test ends, so carry-over finds 2016 in use, exits with 2 and leaves
    // the control file as it was.
    const morvane::YearLock held((root.path() / "Y2016").string());
    const Result r = Cli("carry-over 2016");
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("使用中"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(File("2016", "Control.txt")), control);
}

}  // namespace
