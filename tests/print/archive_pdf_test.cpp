// The journal and the general ledger read back from their PDFs: every row once
// and in order, headings and footers on every page.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "core/reports/ledger_list.h"
#include "print/journal_pdf.h"
#include "print/ledger_pdf.h"
#include "print/pdf_text.h"
#include "print/print_fixture.h"

namespace morvane::testing {
namespace {

// The text of each page of the PDF (pdftotext ends each with a form feed).
std::vector<std::string> Pages(const std::string& pdf) {
    // Starts with one empty page and opens the next at each form feed; the empty text after the
    // final form feed is popped, and the count is checked against pdfinfo's.
    std::vector<std::string> pages(1);
    for (char c : PdfText(pdf)) {
        if (c == '\f')
            pages.emplace_back();
        else
            pages.back() += c;
    }
    pages.pop_back();
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(PdfPages(pdf)));
    return pages;
}

// Every page repeats the title and the column headings and ends with the
// year, the print date and "n / N ページ".
void ExpectFramedPages(const std::vector<std::string>& pages, const std::string& title,
                       const std::string& heading) {
    ASSERT_FALSE(pages.empty());
    // The total is the number of pages read, not a fixed count; pages are compared squeezed, so "1
    // / 3 ページ" in the layout matches "1/3ページ".
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::string text = Squeezed(pages[i]);
        for (const std::string& part :
             {title, heading, std::string("2016年分"), std::string("印刷日2017/01/10"),
              std::to_string(i + 1) + "/" + total + "ページ"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

class ArchivePdfTest : public DemoYearTest {};

TEST_F(ArchivePdfTest, TheJournalHoldsEveryRowOnceInJournalOrder) {
    const std::string pdf = print::WriteJournalPdf(books, Folder(), kPrintDate).value();
    const std::vector<std::string> pages = Pages(pdf);
    ASSERT_GT(pages.size(), 1u);
    ExpectFramedPages(pages, "仕訳日記帳", "連番伝票月日借方科目借方金額貸方科目貸方金額摘要");
    // A row's line starts with its serial number.
    const std::regex rowLine(R"(^\s*(\d+)\s+(.*)$)");
    std::vector<std::string> lines;
    for (const std::string& page : pages)
        for (const std::string& line : TextLines(page)) {
            std::smatch m;
            if (std::regex_match(line, m, rowLine))
                lines.push_back(line);
        }
    // Exactly one matching line per journal row, so a heading or footer line starting with a
    // number would break this count.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(books.SwkCount));
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        const std::string line = Squeezed(lines[i]);
        // The row's fields are joined and squeezed, so the spaces and thousands' commas of the
        // layout do not matter; the lines must follow the journal order row by row.
        const std::string expected = Squeezed(row.SerNo + row.DenNo + row.MonDay + row.KariName +
                                              row.KariKin + row.KasiName + row.KasiKin + row.Comnt);
        EXPECT_EQ(line, expected) << "row " << i + 1;
    }
}

TEST_F(ArchivePdfTest, TheLedgerHasEveryAccountInUseFromItsOwnPage) {
    const auto pdf = print::WriteLedgerPdf(books, messages, Folder(), kPrintDate);
    ASSERT_TRUE(pdf);
    const std::vector<std::string> pages = Pages(*pdf);
    ExpectFramedPages(pages, "総勘定元帳", "連番伝票月/日相手科目摘要借方金額貸方金額残高(累計)");
    const LedgerList list = BuildCnoNameArray(books);
    ASSERT_GT(list.entries.size(), 5u);
    // The page cursor only moves forward: each account's heading must appear on a page after the
    // one where the previous account's was found, so two accounts never share a page and their
    // order follows BuildCnoNameArray.
    std::size_t page = 0;
    for (const TCnoNameArray& entry : list.entries) {
        // The account's heading tops the next page that is not the previous account's.
        const std::string heading = Squeezed(MotoFullName(books, entry.cno));
        while (page < pages.size() && Squeezed(pages[page]).find(heading) == std::string::npos)
            ++page;
        ASSERT_LT(page, pages.size()) << "no page for " << entry.cno << " " << heading;
        ++page;
    }
}

TEST(ArchiveEmptyTest, AnEmptyYearPrintsOnePageThatSaysSo) {
    TempDir root;
    // A year with a chart but no journal rows; both documents are still written, each as one page
    // saying nothing is entered.
    Books books = MakeYearBooks(root.path().string());
    SetChart(books, {Account("100", "現金"), Account("700", "賃貸料")});
    RecordingMessages messages;
    const std::string journal =
        print::WriteJournalPdf(books, root.File("print"), kPrintDate).value();
    const auto ledger = print::WriteLedgerPdf(books, messages, root.File("print"), kPrintDate);
    ASSERT_TRUE(ledger);
    for (const std::string& pdf : {journal, *ledger}) {
        EXPECT_EQ(PdfPages(pdf), 1);
        EXPECT_NE(PdfText(pdf).find("仕訳日記帳の記帳がされていません"), std::string::npos);
    }
}

TEST(ArchiveWriteTest, AFolderThatCannotBeMadeIsAnIoErrorAndTheOldFileStays) {
    TempDir root;
    Books books = MakeYearBooks(root.path().string());
    SetChart(books, {Account("100", "現金"), Account("700", "賃貸料")});
    // A plain file sits at the folder's path, so the folder cannot be made: the write throws
    // IoError and the file's bytes stay unchanged.
    WriteBytes(root.File("taken"), "a file where the folder should be");
    EXPECT_THROW(print::WriteJournalPdf(books, root.File("taken"), kPrintDate), IoError);
    EXPECT_EQ(ReadBytes(root.File("taken")), "a file where the folder should be");

    // A second print replaces the first whole, through a temporary file.
    const std::string first = print::WriteJournalPdf(books, root.File("print"), kPrintDate).value();
    // After the first print the journal gets a row; the second print returns the same path and
    // shows the new row, and the folder holds only that file, so no temporary is left beside it.
    SetJournal(books, {Row("01/05", "100", "5,000", "700", "5,000", "家賃")});
    const std::string again = print::WriteJournalPdf(books, root.File("print"), kPrintDate).value();
    EXPECT_EQ(again, first);
    EXPECT_NE(PdfText(again).find("家賃"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.File("print")),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace morvane::testing
