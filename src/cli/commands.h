#pragma once
// The commands of morvane-cli. Each returns the exit code: 0 done, 1 the books
// have a problem or the screen would refuse; errors are thrown.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/engine/journal_search.h"

namespace cli {

struct ExportOptions {
    std::string report;
    std::optional<int> month;          // 1..12; none = 年次
    std::string account;               // ledger: one account (個別); empty = すべて
    std::string date;                  // title-line date text
    std::vector<std::string> taxSets;  // tax: "LINE=AMOUNT" or "2:LINE=AMOUNT"
    std::string taxMethod;             // tax, tax-xtx: "simplified" (empty) or "2wari"
    bool rentRoll = false;             // statement: with the rent roll's pages
};

int ListYears(const std::string& dataRoot, std::ostream& out);
int CheckYear(const std::string& dataRoot, const std::string& year, std::ostream& out);
int RebuildYear(const std::string& dataRoot, const std::string& year, std::ostream& out);
int ExportReport(const std::string& dataRoot, const std::string& year, const ExportOptions& options,
                 std::ostream& out, std::ostream& err);
// The same with what a report tells on the side (the income breakdown's deposit
// differences) on stderr.
int ExportReport(const std::string& dataRoot, const std::string& year, const ExportOptions& options,
                 std::ostream& out);
// YEAR−1 carried into YEAR and YEAR's control file saved (with its backup).
// A refusal goes to err.
int CarryOverYear(const std::string& dataRoot, const std::string& year, std::ostream& out,
                  std::ostream& err);
struct ImportOptions {
    std::string file;     // the bank statement
    std::string account;  // the bank account's code
    std::string rules;    // empty: the data root's rules file
    bool dryRun = false;  // only the table, nothing booked
};
// A bank statement proposed as journal rows; without dryRun the matched rows are
// booked and the year saved. 1 when lines were left unmatched (import_statement.cpp).
// A description that loses characters the journal cannot hold is told on err.
int ImportStatement(const std::string& dataRoot, const std::string& year,
                    const ImportOptions& options, std::ostream& out, std::ostream& err);

// The rent roll's month: the one asked for, else the current month in the
// current year and December in any other (rent_commands.cpp).
int RentRollMonth(const morvane::Books& books, std::optional<int> month);
// One line per tenant in arrears up to the month; 1 when there is any.
int ListArrears(const std::string& dataRoot, const std::string& year, std::optional<int> month,
                std::ostream& out);

int MakeDemo(const std::string& dataRoot, std::ostream& out);

// The backup generations of a year, newest first (backup_commands.cpp).
int ListBackups(const std::string& dataRoot, const std::string& year, std::ostream& out);
// Puts a generation back in place of the year's files, which become a generation first.
int RestoreBackup(const std::string& dataRoot, const std::string& year, const std::string& stamp,
                  std::ostream& out);

struct HistoryOptions {
    std::string from, to;     // MM/DD of the year, or yyyy/mm/dd; empty: open
    bool sinceFiled = false;  // only the entries after the year was marked 申告済み
};
// The entries of the journal's history made within the dates (history_commands.cpp).
int ShowHistory(const std::string& dataRoot, const std::string& year, const HistoryOptions& options,
                std::ostream& out);
// The journal rows that pass the filter, then their number.
int SearchJournal(const std::string& dataRoot, const std::string& year,
                  const morvane::SwkFilter& filter, std::ostream& out);

// Today as yyyy/MM/dd on this machine's clock.
std::string TodayText();

}  // namespace cli
