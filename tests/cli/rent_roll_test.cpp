// morvane-cli's rent roll: the print file of the roll and the tenants in arrears,
// with the arrears of the year before.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_run.h"
#include "core/books/swk_file.h"
#include "core/engine/open_year.h"
#include "core/reports/print_file.h"
#include "core/reports/rent_carry.h"
#include "core/reports/rent_roll_file.h"
#include "core/support/test_support.h"
#include "print/pdf_text.h"

namespace {

using cli::testing::Result;
using cli::testing::RunCliOn;
using morvane::testing::ReadBytes;
using morvane::testing::TempDir;

// Exercises the CLI's arrears report and rent-roll export on the demo books by deleting one rent
// receipt from a year's journal and checking what the CLI reports afterwards. DropRow loads a year
// through LoadYearBooks, removes the first row whose description matches, and writes the journal
// back to disk, so each test sets up its own missing payment before running the CLI. When someone
// is behind, arrears exits 1 and prints the name, month and amount separated by tabs; otherwise it
// exits 0 and prints nothing.
class RentRollCliTest : public ::testing::Test {
  protected:
    // Runs in the constructor, so the demo data is written before each test body; being an EXPECT,
    // a failure here does not stop the test.
    RentRollCliTest() { EXPECT_EQ(Cli("demo").exit, 0); }
    Result Cli(const std::string& args) { return RunCliOn(Root(), args); }
    std::string Root() const { return root.path().string(); }

    morvane::Books Load(const std::string& year) {
        morvane::Books books;
        morvane::testing::RecordingMessages messages;
        morvane::LoadYearBooks(books, Root(), year, false, messages);
        return books;
    }
    // The year's journal without the row of that description.
    void DropRow(const std::string& year, const std::string& comnt) {
        morvane::Books books = Load(year);
        auto& rows = books.SwkArray;
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const morvane::TSwkArray& r) { return r.Comnt == comnt; });
        ASSERT_NE(it, rows.end()) << comnt;
        rows.erase(it);
        // SwkCount is kept equal to the vector's size after the erase, so the written file holds
        // exactly one row less.
        books.SwkCount = static_cast<int>(rows.size());
        morvane::WriteSwkFile(books);
    }
    TempDir root;
};

TEST_F(RentRollCliTest, ArrearsListsTheTenantsBehindUpToTheMonth) {
    const Result none = Cli("arrears 2016");
    EXPECT_EQ(none.exit, 0);
    EXPECT_EQ(none.out, "");
    DropRow("2016", "佐藤　一郎 家賃 5月分");
    const Result behind = Cli("arrears 2016");
    EXPECT_EQ(behind.exit, 1);
    EXPECT_EQ(behind.out, "佐藤　一郎\t5月\t80,000\n");
    // With the cutoff at April, the missing May payment is not yet due, so no one is behind and
    // the exit is 0.
    EXPECT_EQ(Cli("arrears 2016 --month 4").exit, 0);
}

TEST_F(RentRollCliTest, ArrearsAtTheEndOfAYearOpenTheNext) {
    // The December payment dropped from 2015 shows in 2016 as 前年, even when only January is asked
    // for.
    DropRow("2015", "田中商店 家賃 12月分");
    const Result r = Cli("arrears 2016 --month 1");
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, "田中商店\t前年\t120,000\n");
}

TEST_F(RentRollCliTest, ExportWritesTheRollAndPrintsItsPath) {
    DropRow("2016", "田中商店 家賃 3月分");
    const Result r = Cli("export 2016 rent-roll --month 3 --date 2017/01/05");
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string path = Root() + "/Y2016/ExcelInp/011 家賃台帳.txt";
    EXPECT_EQ(r.out, path + "\n");
    const morvane::Books books = Load("2016");
    const morvane::RentRoll roll = morvane::RentRollOnDisk(Root(), books, 3);
    // At March, the roll read from disk puts 120,000 in arrears on its third tenant, the amount of
    // the dropped March row.
    EXPECT_EQ(roll.tenants[2].arrears, 120000);
    // The file must equal, byte for byte, what PrintFileBytes makes from the same roll and date,
    // so the CLI adds nothing of its own to it.
    EXPECT_EQ(ReadBytes(path),
              morvane::PrintFileBytes(morvane::RentRollPrintFile(books, roll), "2017/01/05"));
}

TEST_F(RentRollCliTest, TheStatementTakesTheRollsPagesWhenAsked) {
    const std::string pdf = Root() + "/Y2016/ExcelInp/010 青色申告決算書.pdf";
    ASSERT_EQ(Cli("export 2016 statement").exit, 0);
    // Without --rent-roll the statement has 4 pages; the flag rewrites the same file with the roll
    // added as page 5.
    EXPECT_EQ(morvane::testing::PdfPages(pdf), 4);
    const Result r = Cli("export 2016 statement --rent-roll");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, pdf + "\n");
    EXPECT_EQ(morvane::testing::PdfPages(pdf), 5);
    EXPECT_NE(morvane::testing::PdfText(pdf, 5, 5).find("家賃台帳"), std::string::npos);
}

}  // namespace
