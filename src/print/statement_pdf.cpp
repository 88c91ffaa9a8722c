/*
 * Gathers the statement's figures from the report builders, renders them as four form pages plus
 * optional rent-roll archive pages, and writes the PDF. CollectStatement fills StatementSheets
 * with the grids, the income form, the depreciation rows and the warning lines. RenderStatement
 * draws page after page, with footers numbered against the total page count. WriteStatementPdf
 * chains the two with progress checks and hands the bytes to WritePdfFile. The income form may ask
 * questions through Messages, and a refusal there ends the whole print.
 */
#include "print/statement_pdf.h"

#include "core/books/asset_file.h"
#include "core/books/business_scale.h"
#include "core/engine/checks.h"
#include "core/engine/register_check.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/month_choice.h"
#include "core/reports/profit_loss.h"
#include "core/reports/statement_checks.h"
#include "print/pdf_file.h"
#include "print/rent_roll_pdf.h"
#include "print/statement_pages.h"

namespace morvane::print {

namespace {

// Keeps what a check tells, for the warning line, instead of showing it.
class KeptMessages : public Messages {
  public:
    // Texts are joined with no separator, and Confirm always answers yes, so no check stops on a
    // question.
    void Info(const std::string& text) override { kept += text; }
    bool Confirm(const std::string&) override { return true; }
    std::string kept;
};

// One line of a message of several.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c != '\n' && c != '\r')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// The deduction warning comes first in every case. With an empty journal only the no-entries line
// follows, and the journal checks and the statement comparison are skipped; income may be null
// here.
std::vector<std::string> Warnings(const Books& books, const IncomeForm* income) {
    std::vector<std::string> warnings;
    if (const auto deduction = DeductionNotAllowed(books))
        warnings.push_back("注意：" + OneLine(*deduction));
    if (books.SwkCount == 0) {
        warnings.push_back("仕訳日記帳の記帳がされていません（金額はすべて 0 です）");
        return warnings;
    }
    KeptMessages order;
    // When CheckMonDayOrder returns true, whatever it reported into the KeptMessages is added,
    // flattened to one line.
    if (CheckMonDayOrder(books, order))
        warnings.push_back("注意：帳簿の点検で誤りがあります　" + OneLine(order.kept));
    const SyokutiCheck groups = CheckSyokutiBalance(books);
    if (groups.Faulty())
        warnings.push_back("注意：諸口の貸借が一致しません　" + OneLine(groups.list));
    for (const std::string& mismatch :
         StatementMismatches(books, income, ComputeStatements(books, 13)))
        warnings.push_back("注意：" + mismatch);
    return warnings;
}

// What the register should not hold, each at its line and field of the file.
std::vector<std::string> RegisterFindingLines(const Books& books) {
    std::vector<std::string> lines;
    for (const RegisterFinding& finding : RegisterFindings(books))
        lines.push_back("注意：" + FindingText(finding, std::string(kAssetFileName)));
    return lines;
}

// Makes one row per registered asset, plus a total row last only when there is at least one; page
// 3 bolds the last row on that basis.
std::vector<DepreciationRow> DepreciationRows(const Books& books) {
    std::vector<DepreciationRow> rows;
    for (const FixedAsset& asset : books.Assets.assets) rows.push_back(DepreciationRowOf(asset));
    if (!rows.empty())
        rows.push_back(DepreciationTotalRow(books.Assets.assets));
    return rows;
}

}  // namespace

// The two grids are always built. The income form is built only when there are both journal
// entries and tenants, and if BuildIncomeForm returns none the caller gets none with nothing else
// collected. Warnings come last because they compare against the income form.
std::optional<StatementSheets> CollectStatement(const Books& books, Messages& messages) {
    const MonthChoice year = WholeYearChoice();
    StatementSheets sheets;
    sheets.soneki = BuildSonekiReport(books, year);
    sheets.taisyaku = BuildTaisyakuReport(books, year);
    if (books.SwkCount > 0 && books.TenantCount > 0) {
        sheets.income = BuildIncomeForm(books, messages);
        if (!sheets.income)
            return std::nullopt;
    }
    sheets.depreciation = DepreciationRows(books);
    sheets.registerFindings = RegisterFindingLines(books);
    sheets.warnings = Warnings(books, sheets.income ? &*sheets.income : nullptr);
    return sheets;
}

std::string RenderStatement(const Books& books, const StatementSheets& sheets,
                            std::string_view printDate) {
    PdfCanvas canvas(books.TargetYear + "年分 所得税青色申告決算書（不動産所得用）");
    const PageFooter footer = FooterOf(books, printDate);
    ArchiveDocument roll{kRentRollTitle, footer, {}};
    if (sheets.rentRoll)
        roll.sections.push_back(RentRollSection(books, *sheets.rentRoll));
    constexpr int kFormPages = 4;
    // The total is counted before drawing so each footer can show its number out of it. For
    // example, a roll of 3 pages gives footers 1/7 to 4/7, and the roll's pages follow page 4.
    const int pages = kFormPages + (roll.sections.empty() ? 0 : PagesOf(roll.sections[0]));
    // NextPage is called between the form pages but not after the fourth; DrawSections gets the
    // offset of 4 and the total.
    DrawProfitLossPage(canvas, books, sheets);
    DrawFooter(canvas, footer, 1, pages);
    canvas.NextPage();
    DrawIncomePage(canvas, books, sheets);
    DrawFooter(canvas, footer, 2, pages);
    canvas.NextPage();
    DrawDepreciationPage(canvas, books, sheets);
    DrawFooter(canvas, footer, 3, pages);
    canvas.NextPage();
    DrawBalanceSheetPage(canvas, books, sheets);
    DrawFooter(canvas, footer, 4, pages);
    DrawSections(canvas, roll, kFormPages, pages);
    return canvas.Finish();
}

std::optional<std::string> WriteStatementPdf(const Books& books, Messages& messages,
                                             const std::string& folder, std::string_view printDate,
                                             Progress* progress, std::optional<RentRoll> rentRoll) {
    // The four pages take a moment: progress hears of them before and after.
    constexpr int kPages = 4;
    // Returns false when progress asks to stop, and a null progress always goes on. It is called
    // with 0 before rendering and 4 after, and either stop returns before WritePdfFile.
    const auto told = [&](int done) {
        return progress == nullptr || progress->Advance(done, kPages);
    };
    auto sheets = CollectStatement(books, messages);
    if (!sheets || !told(0))
        return std::nullopt;
    // The rent roll is added after collecting, so CollectStatement never sees it.
    sheets->rentRoll = std::move(rentRoll);
    std::string bytes = RenderStatement(books, *sheets, printDate);
    if (!told(kPages))
        return std::nullopt;
    return WritePdfFile(folder, kStatementPdfName, bytes);
}

}  // namespace morvane::print
