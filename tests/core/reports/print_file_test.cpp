/*
 * These tests check the print-file frame and the helpers that name and fill it. PrintFileBytes
 * writes a title line ending in the date, the header and data lines, and an EOCSVR line counting
 * the lines before it, all in CP932 with CRLF endings. CsvLine builds the fields, ParseMonthChoice
 * and PrintFileName give month-keyed file names, and SafeFileName cleans account names.
 * ExportPrintFile asks first, writes into the print folder, posts a notice and reports whether the
 * button goes off, throwing IoError when the write fails.
 */
#include "core/reports/print_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/books/errors.h"
#include "core/reports/csv_export.h"
#include "core/reports/csv_line.h"
#include "core/reports/month_choice.h"
#include "core/reports/safe_file_name.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

PrintFile SmallFile(AfterExport after = AfterExport::DisableButton) {
    // One header line and no data lines. The after argument picks the AfterExport value the export
    // result reflects.
    return PrintFile{"000 仕訳日記帳.txt", TitleText("仕訳日記帳", "2016"), {"連番,"}, after};
}

TEST(PrintFrame, TitleHeaderEndLineInCp932WithCrLf) {
    // EOCSVR,2 counts the title and the single header line.
    EXPECT_EQ(PrintFileBytes(SmallFile(), "2016/01/30"),
              "\x8E\x64\x96\xF3\x93\xFA\x8B\x4C\x92\xA0     2016\x94\x4E,2016/01/30,\r\n"
              "\x98\x41\x94\xD4,\r\n"
              "EOCSVR,2,\r\n");
}

TEST(PrintFrame, NoDataRowsCountsTitleAndHeaders) {
    const PrintFile file{"x.txt", "t", {"a,", "b,"}};
    // With two headers and no data the count is 3. The title "t" gets only the date appended.
    EXPECT_EQ(PrintFileBytes(file, "2016/01/30"), "t,2016/01/30,\r\na,\r\nb,\r\nEOCSVR,3,\r\n");
}

TEST(PrintFrame, CharacterOutsideCp932BecomesDefault) {
    const PrintFile file{"x.txt", "\xF0\x9F\x98\x80", {}};
    // A character CP932 cannot hold is written as "?".
    EXPECT_EQ(PrintFileBytes(file, "d"), "?,d,\r\nEOCSVR,1,\r\n");
}

TEST(PrintFrame, FieldRules) {
    const std::string line = CsvLine()
                                 .Bare("A")
                                 .Quoted("x,y")
                                 .Quoted("say \"hi\"")
                                 .Amount("-1,234")
                                 .Amount(" 12,000 ")
                                 .Amount("")
                                 .Empty(2);
    // Amount drops grouping commas and surrounding spaces, keeps the sign, and leaves an empty
    // value empty. Quoted wraps a field in quotes and keeps inner quotes as they are. Every field,
    // including the two from Empty(2), ends with a comma.
    EXPECT_EQ(line, "A,\"x,y\",\"say \"hi\"\",-1234,12000,,,,");
}

TEST(PrintFrame, TitleText) {
    EXPECT_EQ(TitleText("合計残高試算表：年次", "2016"), "合計残高試算表：年次     2016年");
    // The default gap between title and year is five spaces. Passing 3 gives three.
    EXPECT_EQ(TitleText("収入内訳：3月", "2016", 3), "収入内訳：3月   2016年");
}

TEST(PrintFrame, MonthKeysAndNames) {
    struct Case {
        const char* item;
        int periodEnd;
        const char* name;
    } const cases[] = {
        {"年次", 13, "001 損益計算書00.txt"},
        {"1月", 1, "001 損益計算書01.txt"},
        {"3月", 3, "001 損益計算書03.txt"},
        {"12月", 12, "001 損益計算書12.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto choice = ParseMonthChoice(c.item);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->label, c.item);
        EXPECT_EQ(choice->periodEnd, c.periodEnd);
        // 年次 becomes period end 13 with key "00", and a month keeps its number as two digits.
        // PrintFileName puts the key in place of every "@", as "@-@.txt" shows.
        EXPECT_EQ(PrintFileName("001 損益計算書@.txt", choice->FileKey()), c.name);
    }
    EXPECT_FALSE(ParseMonthChoice("13月").has_value());
    EXPECT_FALSE(ParseMonthChoice("").has_value());
    EXPECT_EQ(PrintFileName("@-@.txt", "05"), "05-05.txt");
}

TEST(SafeFileName, ReplacesOnlyWhatLeavesTheFolderOrIsRefused) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"740 租税公課", "740 租税公課"},
        {"7401固定資産税", "7401固定資産税"},
        {"水道/光熱費", "水道_光熱費"},
        {"..\\..\\Windows", "____Windows"},
        {"../etc/passwd", "__etc_passwd"},
        {"a...b", "a_.b"},
        {"1.5倍", "1.5倍"},
        {"<現金>:\"予備\"|?*", "_現金___予備____"},
        {"tab\there", "tab_here"},
        {"全角／スラッシュ＼", "全角／スラッシュ＼"},
        {"@mark", "@mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Only ASCII separators, reserved characters, tabs and each ".." pair become "_". A lone
        // dot, "@" and full-width slashes stay, so "a...b" gives "a_.b".
        EXPECT_EQ(SafeFileName(c.in), c.out);
    }
}

class PrintExport : public ReportTest {};

TEST_F(PrintExport, NoCreatesNeitherFolderNorFile) {
    messages.answers = {false};
    const ExportResult r = ExportPrintFile(messages, Target(), SmallFile());
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.disableButton);
    EXPECT_EQ(messages.questions, std::vector<std::string>{"ＣＳＶ出力をしていいですか"});
    EXPECT_TRUE(messages.infos.empty());
    // Answering No creates not even the year folder.
    EXPECT_FALSE(fs::exists(dir.path() / "Y2016"));
}

TEST_F(PrintExport, YesWritesTellsAndSaysWhetherTheButtonGoesOff) {
    // Both AfterExport values write identical bytes; only disableButton follows the choice.
    for (AfterExport after : {AfterExport::DisableButton, AfterExport::KeepButton}) {
        messages.answers = {true};
        messages.infos.clear();
        const ExportResult r = ExportPrintFile(messages, Target(), SmallFile(after));
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.disableButton, after == AfterExport::DisableButton);
        EXPECT_EQ(messages.infos, std::vector<std::string>{"ＣＳＶ出力が終わりました\n" +
                                                           PrintPath("000 仕訳日記帳.txt")});
        EXPECT_EQ(ReadBytes(PrintPath("000 仕訳日記帳.txt")), PrintFileBytes(SmallFile(), kToday));
    }
}

TEST_F(PrintExport, SecondExportReplacesAndOtherMonthAddsAFile) {
    PrintFile march{"001 損益計算書03.txt", "t", {"old,"}};
    messages.answers = {true, true, true};
    ExportPrintFile(messages, Target(), march);
    march.lines = {"new,"};
    ExportPrintFile(messages, Target(), march);
    // The same name is replaced with the new lines, while another month's key adds a second file
    // beside it.
    ExportPrintFile(messages, Target(), PrintFile{"001 損益計算書04.txt", "t", {}});
    EXPECT_EQ(ReadBytes(PrintPath("001 損益計算書03.txt")),
              "t,2016/01/30,\r\nnew,\r\nEOCSVR,2,\r\n");
    EXPECT_TRUE(fs::exists(PrintPath("001 損益計算書04.txt")));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
}

TEST_F(PrintExport, FailedWriteThrowsWithoutNoticeAndLeavesNoPartFile) {
    // A folder where the file should go: the replacing step fails.
    fs::create_directories(fs::path(PrintPath("000 仕訳日記帳.txt")) / "in-the-way");
    messages.answers = {true};
    // IoError propagates out of ExportPrintFile, and no completion notice is posted.
    EXPECT_THROW(ExportPrintFile(messages, Target(), SmallFile()), IoError);
    EXPECT_TRUE(messages.infos.empty());
    // The one entry left is the blocking directory, so nothing half-written stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

TEST_F(PrintExport, PrintFolderThatIsAFileFails) {
    // A plain file takes the print folder's path, so the folder cannot be made.
    WriteBytes(Folder(), "not a folder");
    messages.answers = {true};
    EXPECT_THROW(ExportPrintFile(messages, Target(), SmallFile()), IoError);
    EXPECT_TRUE(messages.infos.empty());
}

}  // namespace
}  // namespace morvane::testing
