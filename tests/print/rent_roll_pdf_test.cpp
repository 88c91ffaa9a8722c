// The statement with the rent roll as archive pages when asked, and as before
// without it.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/reports/rent_roll_file.h"
#include "print/pdf_text.h"
#include "print/print_fixture.h"
#include "print/statement_pdf.h"

namespace morvane::testing {
namespace {

class RentRollPdfTest : public DemoYearTest {
  protected:
    // The demo's rent of May from 佐藤 taken out: one cell unpaid.
    void DropMayRent() {
        // Removes the first row with this comment and sets SwkCount to the new size, so the count
        // and the rows agree.
        auto& rows = books.SwkArray;
        const auto it = std::find_if(rows.begin(), rows.end(), [](const TSwkArray& r) {
            return r.Comnt == "佐藤　一郎 家賃 5月分";
        });
        ASSERT_NE(it, rows.end());
        rows.erase(it);
        books.SwkCount = static_cast<int>(rows.size());
    }
};

TEST_F(RentRollPdfTest, TheRollFollowsTheFourPagesWhenAsked) {
    DropMayRent();
    const RentRoll roll = BuildRentRoll(books, 12);
    const auto path =
        print::WriteStatementPdf(books, messages, Folder(), kPrintDate, nullptr, roll);
    ASSERT_TRUE(path);
    // The four statement pages plus the roll's page, numbered out of five, so page 1 says 1/5.
    ASSERT_EQ(PdfPages(*path), 5);
    EXPECT_NE(Squeezed(PdfText(*path, 1, 1)).find("1/5ページ"), std::string::npos);
    const std::string page = Squeezed(PdfText(*path, 5, 5));
    EXPECT_NE(page.find("家賃台帳"), std::string::npos);
    EXPECT_NE(page.find("5/5ページ"), std::string::npos);
    // Each table row's cells are joined and squeezed and must appear in that form on page 5.
    for (const std::vector<std::string>& row : RentRollTable(roll)) {
        std::string text;
        for (const std::string& cell : row) text += cell;
        EXPECT_NE(page.find(Squeezed(text)), std::string::npos) << text << "\n" << page;
    }
}

TEST_F(RentRollPdfTest, WithoutTheRollTheStatementKeepsItsFourPages) {
    // With no roll passed, the document keeps four pages and the roll's title appears nowhere.
    const auto path = print::WriteStatementPdf(books, messages, Folder(), kPrintDate);
    ASSERT_TRUE(path);
    EXPECT_EQ(PdfPages(*path), 4);
    EXPECT_EQ(PdfText(*path).find("家賃台帳"), std::string::npos);
}

}  // namespace
}  // namespace morvane::testing
