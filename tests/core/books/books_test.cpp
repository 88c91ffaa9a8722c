/*
 * Tests the per-year reset of Books, how a year with no data files opens, and the notebook file's
 * round trip. ResetYearState clears the year's arrays, counts, flags and versions, but leaves
 * tenant state, the era year, tax mode and title alone. A year without files is then built from
 * the default chart, and levels are recomputed before use. The notebook keeps whatever encoding it
 * was read in, so writing it back gives the same bytes.
 */
#include "core/books/books.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/notebook_file.h"
#include "core/books/swk_file.h"

namespace morvane {
namespace {

TEST(BooksTest, ResetClearsTheYearButKeepsTheSurvivors) {
    Books b;
    // Comma expressions set several fields per line. Each value differs from what the reset
    // leaves, so every change is visible.
    b.SwkFileVer = "2", b.MdlRecVer = "2", b.CtrlMemoFlag = "Y";
    b.SwkChanged = b.CtrlChanged = b.TenantChanged = 1;
    b.CompanyName = b.Owner = b.TargetYear = b.FebLastDay = "x";
    b.HeiseiYear = "28", b.BlueDeduction = "65万円", b.TaxSimplified = 1, b.YearTitle = "t";
    b.DeductionAmount = 650000;
    testing::SetJournal(b, {testing::Row("04/01", "100", "1", "700", "1")});
    b.CtrlArray.resize(3), b.CtrlCount = 3;
    b.SwkMdlArray.resize(2), b.SwkMdlCount = 2;
    b.TenantSyuArray.resize(1), b.TenantCount = 1;

    ResetYearState(b);
    // The versions return to "1", "1" and "N".
    EXPECT_EQ(b.SwkFileVer + b.MdlRecVer + b.CtrlMemoFlag, "11N");
    EXPECT_EQ(b.SwkChanged + b.CtrlChanged, 0);
    EXPECT_EQ(b.CompanyName + b.Owner + b.TargetYear + b.FebLastDay, "");
    // The deduction chosen for the year before is not this year's.
    EXPECT_EQ(b.BlueDeduction, "");
    EXPECT_EQ(b.DeductionAmount, 0.0L);
    EXPECT_TRUE(b.SwkArray.empty() && b.CtrlArray.empty() && b.SwkMdlArray.empty() &&
                b.TenantSyuArray.empty());
    EXPECT_EQ(b.SwkCount + b.CtrlCount + b.SwkMdlCount + b.TenantCount, 0);
    // Untouched by the reset.
    EXPECT_EQ(b.TenantChanged, 1);
    EXPECT_EQ(b.HeiseiYear, "28");
    EXPECT_EQ(b.TaxSimplified, 1);
    EXPECT_EQ(b.YearTitle, "t");
}

TEST(BooksTest, YearWithoutFilesOpensWithTheDefaultChart) {
    testing::TempDir dir;
    Books b = testing::MakeYearBooks(dir.path().string());
    ResetYearState(b);
    // The branches mirror an opening: the control file when present, or else the default chart,
    // then recomputed levels, then the journal if present.
    if (DataFilePresent(b.CtrlFile))
        ReadCtrlFile(b, b.CtrlFile, CtrlRecords::All);
    else
        BuildDefaultChart(b);
    RecomputeLevels(b);
    if (DataFilePresent(b.SwkFile))
        ReadSwkFile(b, b.SwkFile);
    // The 74 rows all come from the default chart, and the journal stays empty.
    EXPECT_EQ(b.CtrlCount, 74);
    EXPECT_EQ(b.SwkCount, 0);
    EXPECT_EQ(b.SwkFileVer + b.MdlRecVer + b.CtrlMemoFlag, "11N");
}

TEST(NotebookTest, EncodingIsKeptAcrossReadAndWrite) {
    testing::TempDir dir;
    // Each case holds one text in a different encoding. The UTF-16 strings pass their length of 16
    // because their embedded zero bytes would otherwise end the literal.
    struct Case {
        const char* name;
        std::string bytes;
        NotebookEncoding enc;
    } cases[] = {
        {"cp932", "\x83\x81\x83\x82\r\nx\r\n", NotebookEncoding::Cp932},
        {"utf8 bom", "\xEF\xBB\xBF\xE3\x83\xA1\xE3\x83\xA2\r\nx\r\n", NotebookEncoding::Utf8Bom},
        {"utf16le bom", std::string("\xFF\xFE\xE1\x30\xE2\x30\r\0\n\0x\0\r\0\n\0", 16),
         NotebookEncoding::Utf16LeBom},
        {"utf16be bom", std::string("\xFE\xFF\x30\xE1\x30\xE2\0\r\0\n\0x\0\r\0\n", 16),
         NotebookEncoding::Utf16BeBom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WriteBytes(dir.File("memo.txt"), c.bytes);
        Notebook n;
        ReadNotebookFile(n, dir.File("memo.txt"));
        // Line breaks are read as "\n", and the final line break does not appear in Text.
        EXPECT_EQ(n.Text, "メモ\nx");
        EXPECT_EQ(n.Encoding, c.enc);
        // Writing must restore the byte order mark, encoding and CRLF endings exactly.
        EXPECT_EQ(BuildNotebookBytes(n), c.bytes);
    }
}

}  // namespace
}  // namespace morvane
