/*
 * Writes the statement as e-Tax data, answering deposit questions Yes on err, and prints the path
 * or returns 1.
 */
#include "cli/export_etax.h"

#include "cli/deposit_messages.h"
#include "core/reports/etax_statement.h"

namespace cli {

int ExportStatementXtx(const PdfJob& job) {
    DepositMessages deposit(job.messages, job.err);
    const auto path = morvane::WriteEtaxStatement(job.books, deposit, job.folder, job.date);
    if (!path)
        return 1;
    job.out << *path << '\n';
    return 0;
}

}  // namespace cli
