// history YEAR and search YEAR, and check and rebuild on a journal changed
// outside the program, on the demo year.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "core/books/encoding.h"
#include "core/books/save_year.h"
#include "core/books/year_log.h"
#include "core/engine/journal_edits.h"
#include "core/engine/open_year.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::RunCli;
using cli::testing::RunCliOn;

// SetUp runs demo, sees that history reports nothing yet, then rebuilds. That rebuild is the first
// save, which starts the history the tests read.
class HistoryCliTest : public ::testing::Test {
  protected:
    // The demo year, saved once: its history starts.
    void SetUp() override {
        ASSERT_EQ(Run("demo").exit, 0);
        EXPECT_NE(Run("history 2016").out.find("まだありません"), std::string::npos);
        ASSERT_EQ(Run("rebuild 2016").exit, 0);
    }
    cli::testing::Result Run(const std::string& args) { return RunCliOn(root, args); }
    std::string Swk() const { return (fs::path(root) / "Y2016" / "Siwake.txt").string(); }

    morvane::testing::TempDir dir;
    // root is built from dir, which works only because dir is declared first and members are
    // initialised in declaration order.
    const std::string root = (dir.path() / "ZEMTARw").string();
};

// getline splits on '\n', so a trailing newline adds no empty last line, and empty text gives an
// empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The cells of a printed line: each in quotes, a comma after each.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    // Starting at 1 skips the opening quote, and each match jumps 3 places past the closing quote,
    // the comma and the next opening quote. For "a","b", the loop finds "a" at 1 and "b" at 5. A
    // last cell with no comma after it is not returned.
    std::size_t at = 1;
    for (std::size_t end; (end = line.find("\",", at)) != std::string::npos; at = end + 3)
        cells.push_back(line.substr(at, end - at));
    return cells;
}

TEST_F(HistoryCliTest, CheckTellsAJournalChangedOutsideAndRebuildRecordsIt) {
    const auto clean = Run("check 2016");
    EXPECT_EQ(clean.out.find("履歴"), std::string::npos) << clean.out;
    std::string bytes = morvane::testing::ReadBytes(Swk());
    // The first CRLF ends the first journal row, so cutting up to it removes that row. Check must
    // report this as a change made outside the program.
    const std::size_t first = bytes.find("\r\n") + 2;
    morvane::testing::WriteBytes(Swk(), bytes.substr(first));  // the first row gone

    const auto told = Run("check 2016");
    EXPECT_EQ(told.exit, 1);
    EXPECT_NE(told.out.find("仕訳履歴"), std::string::npos) << told.out;
    // Rebuild takes in the outside change and records it in the history. After that, check no
    // longer mentions the history.
    ASSERT_EQ(Run("rebuild 2016").exit, 0);
    const auto again = Run("check 2016");
    EXPECT_EQ(again.out.find("履歴"), std::string::npos) << again.out;

    const auto history = Run("history 2016");
    ASSERT_EQ(history.exit, 0) << history.err;
    const std::vector<std::string> lines = Lines(history.out);
    std::string outside;
    for (const std::string& line : lines)
        if (line.find("外部での変更") != std::string::npos)
            outside = line;
    ASSERT_NE(outside, "") << history.out;
    EXPECT_NE(outside.find("\"削除\",\"1\""), std::string::npos) << outside;
    // rfind with position 0 is a prefix test: the first history line must be entry 1, the one that
    // starts the history.
    EXPECT_EQ(lines.front().rfind("\"1\",", 0), 0u) << lines.front();
    EXPECT_NE(lines.front().find("履歴開始"), std::string::npos);
}

// A damaged history stops what would change the year, naming the file and the
// line; a history changed after its save is told by check.
TEST_F(HistoryCliTest, ADamagedHistoryStopsChangesAndAChangedOneIsTold) {
    const std::string log = (fs::path(root) / "Y2016" / "仕訳履歴.txt").string();
    const std::string whole = morvane::testing::ReadBytes(log);
    // An appended line that does not parse damages the history. Both rebuild and check must then
    // refuse with exit 2 and leave the file as it was.
    morvane::testing::WriteBytes(log, whole + "garbage\r\n");
    for (const char* args : {"rebuild 2016", "check 2016"}) {
        SCOPED_TRACE(args);
        const auto refused = Run(args);
        EXPECT_EQ(refused.exit, 2);
        EXPECT_NE(refused.err.find(log), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("行目"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(morvane::testing::ReadBytes(log), whole + "garbage\r\n");

    // An empty history is handled differently from a damaged one. Check reports it with exit 1,
    // and rebuild writes it again.
    morvane::testing::WriteBytes(log, "");
    const auto told = Run("check 2016");
    EXPECT_EQ(told.exit, 1);
    EXPECT_NE(told.out.find("がないか空です"), std::string::npos) << told.out;
    ASSERT_EQ(Run("rebuild 2016").exit, 0);
    EXPECT_EQ(Run("check 2016").exit, 0);
}

TEST_F(HistoryCliTest, HistoryKeepsTheEntriesMadeWithinTheDates) {
    const auto all = Run("history 2016 --from 2000/01/01");
    ASSERT_EQ(all.exit, 0) << all.err;
    // The entry that starts the history lists every journal row, so the demo gives well over 100
    // lines.
    EXPECT_GT(Lines(all.out).size(), 100u);  // the start holds every row
    // The entries were made today, long after the books' year.
    EXPECT_EQ(Run("history 2016 --from 01/01").out, all.out);
    EXPECT_EQ(Run("history 2016 --to 12/31").out, "");
    // An unknown option for history and an unreadable month are both usage errors.
    EXPECT_EQ(Run("history 2016 --min 5").exit, 2);
    EXPECT_EQ(Run("history 2016 --from 13").exit, 2);
}

TEST_F(HistoryCliTest, SearchPrintsTheRowsThatPassEveryCondition) {
    const auto all = Run("search 2016");
    ASSERT_EQ(all.exit, 0) << all.err;
    // Amounts may carry thousands separators, and dates may leave out the leading zero of the
    // month.
    const auto found = Run("search 2016 --from 4/1 --to 06/30 --min 10,000 --max 100000");
    ASSERT_EQ(found.exit, 0) << found.err;
    const std::vector<std::string> lines = Lines(found.out);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_LT(lines.size(), Lines(all.out).size());
    // The last line is the count of rows, so every line before it must be a row that passed.
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " 件");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> f = Cells(lines[i]);
        // Cell 2 is the MM/DD date. It can be compared as a string because both sides are
        // zero-padded. Cells 4 and 6 are the two amounts, and a row passes when either one is in
        // range.
        ASSERT_EQ(f.size(), 8u) << lines[i];
        EXPECT_GE(f[2], "04/01");
        EXPECT_LE(f[2], "06/30");
        auto in_range = [](std::string yen) {
            std::erase(yen, ',');
            // An empty amount cell counts as out of range instead of reaching stoll, which would
            // throw on it.
            return !yen.empty() && std::stoll(yen) >= 10000 && std::stoll(yen) <= 100000;
        };
        EXPECT_TRUE(in_range(f[4]) || in_range(f[6])) << lines[i];
    }
    const auto text = Run("search 2016 --text 賃貸料 --min 1");
    for (const std::string& line : Lines(text.out)) {
        // The count line is skipped, and every other line must contain the searched text.
        if (line.find(" 件") == std::string::npos) {
            EXPECT_NE(line.find("賃貸料"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(Run("search 2016 --min abc").exit, 2);
    const std::string help = RunCli("--help").out;
    EXPECT_NE(help.find("morvane-cli [--data-root DIR] history YEAR"), std::string::npos);
    EXPECT_NE(help.find("morvane-cli [--data-root DIR] search YEAR"), std::string::npos);
}

// --since-filed: the entries made after the year was marked 申告済み, with their reasons.
TEST_F(HistoryCliTest, SinceFiledKeepsTheEntriesAfterTheMark) {
    EXPECT_EQ(Run("history 2016 --since-filed").out, "申告済みの印はまだありません\n");
    {
        // The year is changed through the library: loaded, marked as filed, then row 0 is deleted
        // under a reason and saved. This leaves exactly one entry after the mark. The braces end
        // these objects before the command line reads the year.
        morvane::Books books;
        morvane::SilentMessages quiet;
        morvane::LoadYearBooks(books, root, "2016", false, quiet);
        morvane::MarkFiled(books);
        morvane::ChangeReason reason(books, "家賃の訂正");
        morvane::DeleteJournalRow(books, quiet, 0);
        morvane::Notebook notebook;
        ASSERT_TRUE(morvane::SaveYearFiles(books, notebook, books.MemoFile, quiet));
    }
    const auto since = Run("history 2016 --since-filed");
    ASSERT_EQ(since.exit, 0) << since.err;
    const std::vector<std::string> lines = Lines(since.out);
    ASSERT_EQ(lines.size(), 1u) << since.out;
    const std::vector<std::string> f = Cells(lines[0]);
    // A since-filed row has 13 cells. Cell 2 is the kind of change and cell 12 the reason with its
    // label.
    ASSERT_EQ(f.size(), 13u) << lines[0];
    EXPECT_EQ(f[2], "削除");
    EXPECT_EQ(f[12], "理由：家賃の訂正");
    EXPECT_GT(Lines(Run("history 2016").out).size(), 100u);
    // --since-filed belongs only to history, so search rejects it as a usage error.
    EXPECT_EQ(Run("search 2016 --since-filed").exit, 2);
}

}  // namespace
