/*
 * Builds the 総勘定元帳 archive document with one section per account listed by BuildCnoNameArray. Each
 * section is headed by the account's stored code and name and filled from the grid that BuildMoto
 * and MotoGrid make. The grid's first column is dropped from the headings and from every row. A
 * failed BuildMoto drops the whole document, and WriteLedgerPdf then writes nothing; books with no
 * accounts get one placeholder section.
 */
#include "print/ledger_pdf.h"

#include "core/books/account_codes.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_list.h"
#include "print/pdf_file.h"

namespace morvane::print {

namespace {

constexpr double kAmountWidth = 62;
// Four fixed text columns and three amount columns take 30 + 28 + 30 + 78 + 3 × 62 = 352 points;
// the rest of the body width goes to the fifth column.
constexpr double kFixedWidths = 30 + 28 + 30 + 78 + 3 * kAmountWidth;

// The ledger grid's columns without its empty first one.
std::vector<Column> LedgerColumns(const ReportGrid& grid) {
    // One width per grid column from 1 on: widths[col - 1] serves grid column col, so eight
    // columns after the first are covered.
    const double widths[] = {30,           28,           30,          78, kBodyWidth - kFixedWidths,
                             kAmountWidth, kAmountWidth, kAmountWidth};
    std::vector<Column> columns;
    for (int col = 1; col < grid.ColCount(); ++col) {
        // Amount columns and grid columns 1 and 2 are right-aligned; the rest are left-aligned.
        const Align align = grid.amountColumns[col] ? Align::Right
                            : col <= 2              ? Align::Right
                                                    : Align::Left;
        columns.push_back({grid.headers[col], widths[col - 1], align});
    }
    return columns;
}

TableSection AccountSection(const Books& books, const TCnoNameArray& entry,
                            const ReportGrid& grid) {
    TableSection section{
        StoredCode(entry.cno) + "  " + MotoFullName(books, entry.cno), LedgerColumns(grid), {}};
    section.rows.reserve(grid.rows.size());
    for (const std::vector<std::string>& cells : grid.rows)
        section.rows.push_back({{cells.begin() + 1, cells.end()}});
    return section;
}

}  // namespace

std::optional<ArchiveDocument> LedgerDocument(const Books& books, Messages& messages,
                                              std::string_view printDate) {
    ArchiveDocument document{"総勘定元帳", FooterOf(books, printDate), {}};
    for (const TCnoNameArray& entry : BuildCnoNameArray(books).entries) {
        const auto moto = BuildMoto(books, messages, entry.cno);
        if (!moto)
            return std::nullopt;
        document.sections.push_back(AccountSection(books, entry, MotoGrid(*moto)));
    }
    if (document.sections.empty()) {
        // EmptyMotoGrid supplies the headings a real ledger would have, and they sit above a
        // banner row.
        TableSection none{books.CompanyName, LedgerColumns(EmptyMotoGrid()), {}};
        none.rows.push_back({{}, "仕訳日記帳の記帳がされていません"});
        document.sections.push_back(std::move(none));
    }
    return document;
}

std::optional<std::string> WriteLedgerPdf(const Books& books, Messages& messages,
                                          const std::string& folder, std::string_view printDate,
                                          Progress* progress) {
    const auto document = LedgerDocument(books, messages, printDate);
    if (!document)
        return std::nullopt;
    const auto bytes = RenderArchive(*document, progress);
    if (!bytes)
        return std::nullopt;
    return WritePdfFile(folder, kLedgerPdfName, *bytes);
}

}  // namespace morvane::print
