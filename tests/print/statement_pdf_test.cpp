// The statement read back from its PDF: every figure of pages 1, 2 and 4 equals
// the print files of the same builders, the font is embedded, faulty books warn.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/engine/statements.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/income_breakdown.h"
#include "core/reports/profit_loss.h"
#include "print/pdf_text.h"
#include "print/print_fixture.h"
#include "print/statement_pdf.h"

namespace morvane::testing {
namespace {

using print::WriteStatementPdf;

// Squeezed lines of a page, each passed through `cut` first.
std::vector<std::string> PageRows(const std::string& text, std::string (*cut)(const std::string&)) {
    std::vector<std::string> rows;
    for (const std::string& line : TextLines(text)) rows.push_back(Squeezed(cut(line)));
    return rows;
}

// The page's line number (or the income rows' No) taken off.
std::string WithoutFirstWord(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return "";
    const std::size_t end = line.find(' ', start);
    return end == std::string::npos ? "" : line.substr(end);
}

std::string WithoutLineNumber(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] < '0' || line[start] > '9')
        return line;
    return WithoutFirstWord(line);
}

std::string Whole(const std::string& line) {
    return line;
}

// Every expected row appears among the page's rows, in this order.
void ExpectRowsInOrder(const std::vector<std::string>& page,
                       const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& row : expected) {
        if (row.empty())
            continue;
        const auto found = std::find(page.begin() + at, page.end(), row);
        ASSERT_NE(found, page.end()) << "not on the page (in order): " << row;
        at = static_cast<std::size_t>(found - page.begin()) + 1;
    }
}

// A print file's data lines squeezed into one text each, fields [first, end).
std::vector<std::string> FileRows(const std::string& path, std::size_t headerLines) {
    const std::vector<std::string> lines = PrintFileLines(path);
    std::vector<std::string> rows;
    for (std::size_t i = 1 + headerLines; i + 1 < lines.size(); ++i) {
        std::string row;
        for (const std::string& field : CsvFields(lines[i])) row += field;
        rows.push_back(Squeezed(row));
    }
    return rows;
}

class StatementPdfTest : public DemoYearTest {
  protected:
    void SetUp() override {
        DemoYearTest::SetUp();
        const auto path = WriteStatementPdf(books, messages, Folder(), kPrintDate);
        ASSERT_TRUE(path);
        pdf = *path;
    }
    std::string WriteFile(const PrintFile& file) {
        return WritePrintFile(Folder(), file, kPrintDate);
    }
    std::string pdf;
};

TEST_F(StatementPdfTest, PageOneAndPageFourHoldEveryFigureOfTheStatementFiles) {
    const MonthChoice year = WholeYearChoice();
    const std::string pl = WriteFile(SonekiPrintFile(books, BuildSonekiReport(books, year), year));
    const std::string bs =
        WriteFile(TaisyakuPrintFile(books, BuildTaisyakuReport(books, year), year));
    const auto plRows = FileRows(pl, 1);
    ASSERT_EQ(plRows.size(), 26u);
    ExpectRowsInOrder(PageRows(PdfText(pdf, 1, 1), WithoutLineNumber), plRows);
    const auto bsRows = FileRows(bs, 2);
    ASSERT_EQ(bsRows.size(), 25u);
    ExpectRowsInOrder(PageRows(PdfText(pdf, 4, 4), Whole), bsRows);
    // The figures are there to be found, not only in some row: 所得金額 after the
    // 10万円 the demo's eight rooms allow.
    const StmtWork work = ComputeProfitAndLoss(books, 13);
    EXPECT_EQ(work[22], 100000);
    EXPECT_NE(PdfText(pdf, 1, 1).find(FormatComma(work[23])), std::string::npos);
}

TEST_F(StatementPdfTest, PageTwoHoldsEachTenantAndTheTotalsOfTheIncomeBreakdownFile) {
    const MonthChoice year = WholeYearChoice();
    const auto grid = BuildIncomeBreakdown(books, messages, year);
    ASSERT_TRUE(grid);
    const auto rows = FileRows(WriteFile(IncomeBreakdownPrintFile(books, *grid, year)), 3);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(books.TenantCount) + 1);  // and the total
    const std::string page = Squeezed(PdfText(pdf, 2, 2));
    for (int row = 1; row <= books.TenantCount; ++row) {
        SCOPED_TRACE(row);
        for (int col : {2, 5, 8}) {  // the name, the year's rent, the deposit held
            if (grid->Cell(col, row) != "0") {
                EXPECT_NE(page.find(Squeezed(grid->Cell(col, row))), std::string::npos)
                    << grid->Cell(col, row);
            }
        }
    }
    // the total row: rent, key money, other, deposits as the file's total
    std::string total = "計";
    for (int col = 5; col <= 8; ++col) total += grid->Cell(col, books.TenantCount + 1);
    EXPECT_NE(page.find(Squeezed(total)), std::string::npos) << total << "\n" << page;
}

TEST_F(StatementPdfTest, FourPagesWithTheCompanyTheYearThePrintDateAndThePageNumber) {
    ASSERT_EQ(PdfPages(pdf), 4);
    const char* names[] = {"損益計算書", "収入の内訳", "減価償却費の計算", "貸借対照表"};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const std::string text = Squeezed(PdfText(pdf, page, page));
        for (const std::string& part :
             {std::string("平成28年分所得税青色申告決算書（不動産所得用）"),
              std::to_string(page) + names[page - 1], Squeezed(books.CompanyName),
              Squeezed(books.Owner), books.Phone, std::string("印刷日2017/01/10"),
              std::to_string(page) + "/4ページ"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST_F(StatementPdfTest, TheJapaneseFontIsEmbeddedWithItsUnicodeMap) {
    const std::vector<std::string> lines = TextLines(PdfFonts(pdf));
    int fonts = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        ++fonts;
        EXPECT_NE(lines[i].find("NotoSansCJK"), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("yes yes yes"), std::string::npos) << "emb sub uni: " << lines[i];
    }
    EXPECT_GE(fonts, 1);
    // Searchable: the text comes back as the characters that were drawn.
    EXPECT_NE(PdfText(pdf).find("青色申告特別控除額"), std::string::npos);
}

// What the register should not hold is printed in red on page 3, at its line
// and field of the file; the demo's register holds nothing of the kind.
TEST_F(DemoYearTest, RegisterFindingsArePrintedOnPageThree) {
    const auto clean = WriteStatementPdf(books, messages, Folder(), kPrintDate);
    ASSERT_TRUE(clean);
    EXPECT_EQ(PdfText(*clean, 3, 3).find("注意"), std::string::npos);

    FixedAsset& first = books.Assets.assets.front();
    first.openingBook = first.cost + 1;
    FixedAsset small{"エアコン", "1台", 2016, 8,   350000, DepreciationMethod::SmallExpensed,
                     0,          0,     12,   100, 350000, "770",
                     "240",      ""};
    books.Assets.assets.push_back(small);
    const auto pdf = WriteStatementPdf(books, messages, Folder(), kPrintDate);
    ASSERT_TRUE(pdf);
    std::string page3 = Squeezed(PdfText(*pdf, 3, 3));
    std::erase(page3, '\n');
    const std::string last = std::to_string(books.Assets.assets.size());
    const std::vector<std::string> findings = {
        "注意：固定資産台帳.txtの1行目、10番目の項目:期首未償却残高10000001円が取得価額10000000円を"
        "越えています",
        "注意：固定資産台帳.txtの" + last +
            "行目、5番目の項目:"
            "少額の償却は30万円未満の資産です（2026年3月以前の取得、租税特別措置法"
            "28条の2）"};
    for (const std::string& finding : findings)
        EXPECT_NE(page3.find(finding), std::string::npos) << finding << "\n" << page3;
    EXPECT_EQ(Squeezed(PdfText(*pdf, 1, 1)).find("固定資産台帳"), std::string::npos);
}

// Page 1 never prints a deduction the law does not have as the one taken, and
// says in red why none is; 専従者給与 below business scale is 0 and said too.
TEST_F(DemoYearTest, PageOneTakesNoDeductionTheLawDoesNotHave) {
    books.BlueDeduction = "99万円";
    books.DeductionAmount = 990000;
    books.Details.scaleDeclared = true;
    const auto pdf = WriteStatementPdf(books, messages, Folder(), kPrintDate);
    ASSERT_TRUE(pdf);
    std::string page1 = Squeezed(PdfText(*pdf, 1, 1));
    std::erase(page1, '\n');
    EXPECT_EQ(page1.find("990,000"), std::string::npos) << page1;
    for (const char* text : {"注意：青色申告控除額\"99万円\"は2016年分の青色申告特別控除の額",
                             "青色申告特別控除の区分：なし（控除額99万円は法律にない額です。"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
}

// Small books: a chart of four accounts and a journal given by the case.
struct WarningCase {
    const char* name;
    std::vector<TSwkArray> rows;
    std::string warning;  // empty: none
};

class StatementWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(StatementWarningTest, FaultyBooksStillPrintWithAWarningOnPageOne) {
    TempDir root;
    Books books = MakeYearBooks(root.path().string());
    SetChart(books, {Account("100", "現金"), Account("700", "賃貸料"), Account("730", "計"),
                     Account("740", "租税公課")});
    SetJournal(books, GetParam().rows);
    RecordingMessages messages;
    const auto pdf = WriteStatementPdf(books, messages, root.File("print"), kPrintDate);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(messages.infos.empty());  // told on the page, not in a box
    ASSERT_EQ(PdfPages(*pdf), 4);
    std::string page1 = Squeezed(PdfText(*pdf, 1, 1));
    std::erase(page1, '\n');  // a long warning wraps
    if (GetParam().warning.empty())
        EXPECT_EQ(page1.find("注意"), std::string::npos);
    else
        EXPECT_NE(page1.find(GetParam().warning), std::string::npos) << page1;
    EXPECT_NE(page1.find("賃貸料"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Books, StatementWarningTest,
    ::testing::Values(
        WarningCase{"clean", {Row("01/05", "100", "5,000", "700", "5,000")}, ""},
        WarningCase{"empty", {}, "仕訳日記帳の記帳がされていません（金額はすべて0です）"},
        WarningCase{"dateOrder",
                    {Row("02/01", "100", "5,000", "700", "5,000"),
                     Row("01/15", "100", "3,000", "700", "3,000")},
                    "注意：帳簿の点検で誤りがあります月/日の順序ｴﾗｰです連番:2月/日:01/15"},
        WarningCase{"compound",
                    {Row("01/05", "100", "10,000", "", ""), Row("01/05", "", "", "700", "9,000"),
                     Row("01/06", "740", "1,000", "100", "1,000")},
                    "注意：諸口の貸借が一致しません1-2行：貸方が1000少ない"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatementEmptyJournalTest, PrintsEveryLineWithZero) {
    TempDir root;
    Books books = MakeYearBooks(root.path().string());
    SetChart(books, {Account("100", "現金"), Account("700", "賃貸料"), Account("740", "租税公課")});
    RecordingMessages messages;
    const auto pdf = WriteStatementPdf(books, messages, root.File("print"), kPrintDate);
    ASSERT_TRUE(pdf);
    const std::vector<std::string> rows = PageRows(PdfText(*pdf, 1, 1), Whole);
    for (const char* row : {"1賃貸料0", "2租税公課0"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

}  // namespace
}  // namespace morvane::testing
