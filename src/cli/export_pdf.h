#pragma once
// export statement, journal-pdf and ledger-pdf: the printed documents of the
// year, written into its print folder by the program's own print layer.

#include <ostream>
#include <string>

#include "cli/cli_messages.h"
#include "core/books/books.h"

namespace cli {

struct PdfJob {
    const morvane::Books& books;
    std::string folder;
    std::string date;  // the print date in the footers
    PrintingMessages& messages;
    std::ostream& out;
    std::ostream& err;
    std::string dataRoot = {};  // the statement's rent roll reads the years before
    bool rentRoll = false;      // the statement with the rent roll's pages
};

// Each prints the path written; 1 when nothing was written.
int ExportStatementPdf(const PdfJob& job);
int ExportJournalPdf(const PdfJob& job);
int ExportLedgerPdf(const PdfJob& job);

}  // namespace cli
