// export statement, journal-pdf and ledger-pdf: the PDF written into the year's
// print folder, its path printed.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "core/support/test_support.h"
#include "print/pdf_text.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::RunCli;
using cli::testing::RunCliOn;

// Runs the CLI's export for each PDF report on the demo data and checks four things: the file
// lands in Y2016/ExcelInp under its fixed name, only its path is printed, the file starts with the
// PDF header and has at least the given number of pages, and its first page shows the report's
// title and the print date. A second test checks that --month is refused with exit 2 and that no
// print folder is left behind. SetUp writes the demo books before each test, so every case starts
// from the same year.
struct PdfCase {
    const char* report;
    const char* file;
    const char* text;  // a text of its first page
    int minPages;
};

// One row per report; minPages is only a lower bound, so a report that gains pages still passes.
const PdfCase kCases[] = {
    {"statement", "010 青色申告決算書.pdf", "所得税青色申告決算書（不動産所得用）", 4},
    {"journal-pdf", "000 仕訳日記帳.pdf", "仕訳日記帳", 2},
    {"ledger-pdf", "009 総勘定元帳.pdf", "総勘定元帳", 10},
};

class PdfExportTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Cli("demo").exit, 0); }
    cli::testing::Result Cli(const std::string& args) { return RunCliOn(Root(), args); }
    // The data root is a ZEMTARw folder inside the temp dir, and the year and print folders are
    // expected under it.
    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    morvane::testing::TempDir root;
};

TEST_F(PdfExportTest, EachPdfGoesIntoThePrintFolderAndItsPathIsPrinted) {
    for (const PdfCase& c : kCases) {
        SCOPED_TRACE(c.report);
        // --date fixes the print date, which the first page must then show as 印刷日 2017/01/10.
        const auto r = Cli(std::string("export 2016 ") + c.report + " --date 2017/01/10");
        EXPECT_EQ(r.exit, 0) << r.err;
        const fs::path path = root.path() / "ZEMTARw" / "Y2016" / "ExcelInp" / c.file;
        EXPECT_EQ(r.out, path.string() + "\n");
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(morvane::testing::ReadBytes(path.string()).substr(0, 5), "%PDF-");
        EXPECT_GE(morvane::testing::PdfPages(path.string()), c.minPages);
        const std::string first = morvane::testing::PdfText(path.string(), 1, 1);
        EXPECT_NE(first.find(c.text), std::string::npos);
        EXPECT_NE(first.find("印刷日 2017/01/10"), std::string::npos);
    }
}

TEST_F(PdfExportTest, AMonthIsRefusedForTheYearsDocuments) {
    for (const PdfCase& c : kCases) {
        const auto r = Cli(std::string("export 2016 ") + c.report + " --month 3");
        EXPECT_EQ(r.exit, 2) << c.report;
        EXPECT_NE(r.err.find("--month は PDF の帳票には使えません"), std::string::npos) << r.err;
    }
    // Checked after all three refusals: none of them may have created the print folder, not even
    // an empty one.
    EXPECT_FALSE(fs::exists(root.path() / "ZEMTARw" / "Y2016" / "ExcelInp"));
}

}  // namespace
