/*
 * Ties the screens' print port to the print layer. WriteDocument picks the writer for the
 * requested document and passes on whatever it returns. MakePrintPort pairs that function with the
 * desktop viewer's opener, so a screen can write a document and then show it.
 */
#include "app/print_port.h"

#include <filesystem>

#include "core/reports/etax_statement.h"
#include "core/reports/rent_carry.h"
#include "print/journal_pdf.h"
#include "print/ledger_pdf.h"
#include "print/statement_pdf.h"
#include "qt/desktop_viewer.h"

namespace app {

namespace {

std::optional<std::string> WriteDocument(screens::PrintDocument document,
                                         const morvane::Books& books, morvane::Messages& messages,
                                         const std::string& folder, const std::string& date,
                                         morvane::Progress& progress) {
    namespace print = morvane::print;
    switch (document) {
        case screens::PrintDocument::Statement:
            return print::WriteStatementPdf(books, messages, folder, date, &progress);
        case screens::PrintDocument::Journal:
            // The journal writer is the only PDF writer here that takes no messages.
            return print::WriteJournalPdf(books, folder, date, &progress);
        case screens::PrintDocument::Ledger:
            return print::WriteLedgerPdf(books, messages, folder, date, &progress);
        case screens::PrintDocument::StatementEtax:
            // The e-Tax statement gets no progress object, unlike the PDF writers.
            return morvane::WriteEtaxStatement(books, messages, folder, date);
        case screens::PrintDocument::StatementWithRentRoll: {
            // The roll's arrears come from the years before, beside this year's folder.
            const std::string dataRoot =
                std::filesystem::path(books.CtrlFile).parent_path().parent_path().string();
            return print::WriteStatementPdf(books, messages, folder, date, &progress,
                                            morvane::RentRollOnDisk(dataRoot, books, 12));
        }
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

}  // namespace

screens::PrintPort MakePrintPort() {
    return {WriteDocument, qt::OpenInViewer};
}

}  // namespace app
