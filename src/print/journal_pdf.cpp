/*
 * Builds the 仕訳日記帳 archive document as one section headed by the company name, whose rows come
 * from JournalPrintLines in order, then renders and writes it. A print line with a row becomes
 * eight cells; one without a row becomes a banner showing its month heading.
 */
#include "print/journal_pdf.h"

#include "core/reports/journal_file.h"
#include "print/pdf_file.h"

namespace morvane::print {

namespace {

std::vector<Column> JournalColumns() {
    return {{"連番", 30, Align::Right},     {"伝票", 28, Align::Right},
            {"月日", 30, Align::Centre},    {"借方科目", 78},
            {"借方金額", 62, Align::Right}, {"貸方科目", 78},
            {"貸方金額", 62, Align::Right}, {"摘　要", kBodyWidth - 368}};
}

TableRow JournalRow(const TSwkArray& r) {
    return {{r.SerNo, r.DenNo, r.MonDay, r.KariName, r.KariKin, r.KasiName, r.KasiKin, r.Comnt}};
}

}  // namespace

ArchiveDocument JournalDocument(const Books& books, std::string_view printDate) {
    ArchiveDocument document{"仕訳日記帳", FooterOf(books, printDate), {}};
    TableSection section{books.CompanyName, JournalColumns(), {}};
    const std::vector<JournalPrintLine> lines = JournalPrintLines(books);
    // One extra slot is reserved for the placeholder row added when there are no lines.
    section.rows.reserve(lines.size() + 1);
    for (const JournalPrintLine& line : lines) {
        if (line.row)
            section.rows.push_back(JournalRow(*line.row));
        else
            section.rows.push_back({{}, "*** " + line.monthHeading + " ***"});
    }
    if (lines.empty())
        section.rows.push_back({{}, "仕訳日記帳の記帳がされていません"});
    document.sections.push_back(std::move(section));
    return document;
}

std::optional<std::string> WriteJournalPdf(const Books& books, const std::string& folder,
                                           std::string_view printDate, Progress* progress) {
    const auto bytes = RenderArchive(JournalDocument(books, printDate), progress);
    // A stopped render writes no file.
    if (!bytes)
        return std::nullopt;
    return WritePdfFile(folder, kJournalPdfName, *bytes);
}

}  // namespace morvane::print
