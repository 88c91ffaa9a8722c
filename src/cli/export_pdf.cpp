/*
 * Adapts a PdfJob to the print layer's writers and turns their optional path into a printed line
 * or a return of 1.
 */
#include "cli/export_pdf.h"

#include <optional>

#include "cli/deposit_messages.h"
#include "core/reports/rent_carry.h"
#include "print/journal_pdf.h"
#include "print/ledger_pdf.h"
#include "print/statement_pdf.h"

namespace cli {

namespace {

int Written(const PdfJob& job, const std::optional<std::string>& path) {
    if (!path)
        return 1;
    job.out << *path << '\n';
    return 0;
}

}  // namespace

int ExportStatementPdf(const PdfJob& job) {
    DepositMessages deposit(job.messages, job.err);
    std::optional<morvane::RentRoll> roll;
    // The rent roll is read from disk only when asked for, through month 12. Otherwise the writer
    // gets no roll.
    if (job.rentRoll)
        roll = morvane::RentRollOnDisk(job.dataRoot, job.books, 12);
    return Written(job, morvane::print::WriteStatementPdf(job.books, deposit, job.folder, job.date,
                                                          nullptr, std::move(roll)));
}

int ExportJournalPdf(const PdfJob& job) {
    return Written(job, morvane::print::WriteJournalPdf(job.books, job.folder, job.date));
}

int ExportLedgerPdf(const PdfJob& job) {
    // The ledger writer gets the plain messages, not the deposit answerer.
    return Written(job,
                   morvane::print::WriteLedgerPdf(job.books, job.messages, job.folder, job.date));
}

}  // namespace cli
