// export: the print files of the report screens, written by the same core code.

#include <iostream>
#include <map>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/export_etax.h"
#include "cli/export_income_tax.h"
#include "cli/export_pdf.h"
#include "cli/open_year.h"
#include "cli/usage_error.h"
#include "core/books/swk_file.h"
#include "core/engine/checks.h"
#include "core/reports/account_list.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/depreciation_report.h"
#include "core/reports/journal_file.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_file.h"
#include "core/reports/ledger_list.h"
#include "core/reports/monthly_list.h"
#include "core/reports/profit_loss.h"
#include "core/reports/rent_carry.h"
#include "core/reports/rent_roll_file.h"
#include "core/reports/swk_extent_label.h"
#include "core/reports/trial_balance.h"

namespace cli {

namespace {

using morvane::Books;
using morvane::MonthChoice;
using morvane::PrintFile;

// Everything a report function needs, built once per command. The references point at
// ExportReport's arguments and locals and live only for that call.
struct Job {
    const Books& books;
    const std::string& dataRoot;
    const ExportOptions& options;
    MonthChoice month;
    PrintingMessages& messages;
    std::ostream& out;
    std::ostream& err;

    // Each written file's path goes to out on its own line, stamped with the export's --date.
    void Write(const PrintFile& file, const std::string& folder) {
        out << morvane::WritePrintFile(folder, file, options.date) << '\n';
    }
    // Most reports go to the year's print folder; Accounts passes its own folder.
    void Write(const PrintFile& file) { Write(file, morvane::PrintFolder(dataRoot, books)); }
    // What the report screens' label says about the journal.
    int TellExtent() {
        // Always returns 1, so callers can return its result as the failure code.
        messages.Info(morvane::SwkFilledLabel(morvane::GetSwkExtent(books)));
        return 1;
    }
    // The statement and list screens keep 表示 disabled on an empty journal.
    bool Refused() { return books.SwkCount == 0 && TellExtent(); }
};

int Journal(Job& job) {
    // The journal has its own empty message rather than the extent label. A failed date-order
    // check also stops it before any file is written.
    if (job.books.SwkCount == 0) {
        job.messages.Info(std::string(morvane::kJournalEmpty));
        return 1;
    }
    if (morvane::CheckMonDayOrder(job.books, job.messages))
        return 1;
    job.Write(morvane::JournalPrintFile(job.books));
    return 0;
}

int ProfitLoss(Job& job) {
    if (job.Refused())
        return 1;
    const auto grid = morvane::BuildSonekiReport(job.books, job.month);
    job.Write(morvane::SonekiPrintFile(job.books, grid, job.month));
    return 0;
}

int BalanceSheet(Job& job) {
    if (job.Refused())
        return 1;
    const auto grid = morvane::BuildTaisyakuReport(job.books, job.month);
    job.Write(morvane::TaisyakuPrintFile(job.books, grid, job.month));
    return 0;
}

int Trial(Job& job) {
    if (job.Refused())
        return 1;
    const auto grid = morvane::BuildTrialBalance(job.books, job.messages, job.month);
    job.Write(morvane::TrialBalancePrintFile(job.books, grid, job.month));
    return 0;
}

int Monthly(Job& job) {
    if (job.Refused())
        return 1;
    const auto grid = morvane::BuildMonthlyList(job.books, job.messages, job.month);
    // A refused monthly list is reported with the extent label and returns 1.
    if (!grid)
        return job.TellExtent();
    job.Write(morvane::MonthlyListPrintFile(job.books, *grid, job.month));
    return 0;
}

int Ledger(Job& job) {
    // Without --account every ledger entry is written. With one, only the matching code is
    // written, or a not-found message is told.
    const morvane::LedgerList list = morvane::BuildCnoNameArray(job.books);
    std::vector<morvane::TCnoNameArray> chosen;
    for (const auto& entry : list.entries)
        if (job.options.account.empty() || entry.cno == job.options.account)
            chosen.push_back(entry);
    if (!job.options.account.empty() && chosen.empty()) {
        job.messages.Info("ｺｰﾄﾞが見つかりません\n確認してください");
        return 1;
    }
    // One file per account. The first account that BuildMoto refuses stops the loop with 1,
    // leaving earlier files written and their paths printed.
    for (const auto& entry : chosen) {
        const auto moto = morvane::BuildMoto(job.books, job.messages, entry.cno);
        if (!moto)
            return 1;
        job.Write(morvane::MotoPrintFile(job.books, entry, *moto));
    }
    return 0;
}

int Accounts(Job& job) {
    job.Write(morvane::AccountListFile(job.books),
              morvane::AccountListFolder(job.dataRoot, job.books));
    return 0;
}

int Depreciation(Job& job) {
    job.Write(morvane::DepreciationPrintFile(job.books));
    return 0;
}

int Income(Job& job) {
    return ExportIncome(job.books, job.dataRoot, job.month, job.options.date, job.messages, job.out,
                        job.err);
}

int RentRoll(Job& job) {
    // The rent roll runs up to the month that RentRollMonth picks from the books and --month.
    const int upTo = RentRollMonth(job.books, job.options.month);
    job.Write(morvane::RentRollPrintFile(job.books,
                                         morvane::RentRollOnDisk(job.dataRoot, job.books, upTo)));
    return 0;
}

TaxRequest TaxRequestOf(const Job& job) {
    return {job.options.taxSets, job.options.taxMethod, job.options.date};
}

int Tax(Job& job) {
    return ExportTax(job.books, job.dataRoot, TaxRequestOf(job), job.messages, job.out, job.err);
}

int TaxXtx(Job& job) {
    return ExportTaxXtx(job.books, job.dataRoot, TaxRequestOf(job), job.messages, job.out, job.err);
}

PdfJob PdfOf(const Job& job) {
    // Listed in PdfJob's declaration order: books, folder, date, messages, the two streams, the
    // data root and the rent-roll flag.
    return {job.books,        morvane::PrintFolder(job.dataRoot, job.books),
            job.options.date, job.messages,
            job.out,          job.err,
            job.dataRoot,     job.options.rentRoll};
}

int StatementPdf(Job& job) {
    return ExportStatementPdf(PdfOf(job));
}

int StatementXtx(Job& job) {
    return ExportStatementXtx(PdfOf(job));
}

int JournalPdf(Job& job) {
    return ExportJournalPdf(PdfOf(job));
}

int LedgerPdf(Job& job) {
    return ExportLedgerPdf(PdfOf(job));
}

MonthChoice ChoiceOf(const ExportOptions& options) {
    // No --month means the whole year. Otherwise the number is parsed as "N月", and a value
    // ParseMonthChoice rejects is a usage error.
    if (!options.month)
        return morvane::WholeYearChoice();
    auto choice = morvane::ParseMonthChoice(std::to_string(*options.month) + "月");
    if (!choice)
        throw UsageError("--month は 1 から 12 で指定してください");
    return *choice;
}

}  // namespace

int ExportReport(const std::string& dataRoot, const std::string& year, const ExportOptions& options,
                 std::ostream& out, std::ostream& err) {
    // Report names on the command line mapped to their functions; each function's result is the
    // exit code.
    static const std::map<std::string, int (*)(Job&)> kReports = {{"journal", Journal},
                                                                  {"pl", ProfitLoss},
                                                                  {"bs", BalanceSheet},
                                                                  {"monthly", Monthly},
                                                                  {"trial", Trial},
                                                                  {"ledger", Ledger},
                                                                  {"accounts", Accounts},
                                                                  {"income", Income},
                                                                  {"tax", Tax},
                                                                  {"tax-xtx", TaxXtx},
                                                                  {"depreciation", Depreciation},
                                                                  {"rent-roll", RentRoll},
                                                                  {"statement", StatementPdf},
                                                                  {"statement-xtx", StatementXtx},
                                                                  {"journal-pdf", JournalPdf},
                                                                  {"ledger-pdf", LedgerPdf}};
    const auto report = kReports.find(options.report);
    // An unknown report name, like a bad month, is a usage error raised before the year is opened.
    if (report == kReports.end())
        throw UsageError("知らない帳票です: " + options.report);
    const MonthChoice month = ChoiceOf(options);
    // What an export tells is a refusal or a note: stdout keeps the paths written.
    PrintingMessages messages(err);
    Books books;
    // The year is opened with YearUse::Read, and its refusals go to the same err-bound messages as
    // the reports' refusals.
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    Job job{books, dataRoot, options, month, messages, out, err};
    return report->second(job);
}

int ExportReport(const std::string& dataRoot, const std::string& year, const ExportOptions& options,
                 std::ostream& out) {
    // Without an err stream, notes and sales breakdowns go to std::cerr.
    return ExportReport(dataRoot, year, options, out, std::cerr);
}

}  // namespace cli
