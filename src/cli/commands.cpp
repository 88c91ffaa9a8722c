/*
 * Carries out the core morvane-cli commands on year folders under the data root. Each year command
 * opens its year through OpenRegisteredYear with the use it needs: Read for listing and checking,
 * Change or Rebuild when it saves. The commands print core's messages to out and turn the outcome
 * into the exit code. Commands that save keep the returned lock alive until SaveYearFiles has
 * finished.
 */
#include "cli/commands.h"

#include <chrono>
#include <ctime>

#include "cli/cli_messages.h"
#include "cli/open_year.h"
#include "core/books/business_scale.h"
#include "core/books/era.h"
#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/books/year_folders.h"
#include "core/books/year_log.h"
#include "core/engine/carry_over.h"
#include "core/engine/checks.h"
#include "core/engine/openings.h"
#include "core/engine/register_check.h"
#include "core/reports/statement_checks.h"

namespace cli {

// Uses the machine's local time through localtime_r. The 16-byte buffer holds "yyyy/mm/dd" (10
// characters) plus its terminator.
std::string TodayText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y/%m/%d", &tm);
    return buf;
}

int ListYears(const std::string& dataRoot, std::ostream& out) {
    // Drops the first character of each folder's Seireki text and prints the rest, followed by its
    // era year. std::stoi throws when the rest does not start with digits.
    for (const morvane::TYearArray& y : morvane::ScanYearFolders(dataRoot))
        out << y.Seireki.substr(1) << ' ' << morvane::EraYear(std::stoi(y.Seireki.substr(1)))
            << '\n';
    return 0;
}

// Runs every check without stopping at the first finding and prints what each one finds. It
// returns 1 when any check found something and 0 only when all are clean.
int CheckYear(const std::string& dataRoot, const std::string& year, std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    const bool badOrder = morvane::CheckMonDayOrder(books, messages);
    const morvane::SyokutiCheck compound = morvane::CheckSyokutiBalance(books);
    if (compound.Faulty())
        out << compound.list;
    // What the register should not hold, and a deduction the law does not have,
    // were told as the year opened.
    const bool registerFaulty = !morvane::RegisterFindings(books).empty();
    const bool deductionFaulty = !morvane::DeductionChoiceFault(books).empty();
    const std::vector<std::string> breaks =
        morvane::RegisterBreaksWithPreviousYear(books, dataRoot);
    for (const std::string& text : breaks) out << "固定資産台帳: " << text << '\n';
    const morvane::OpeningBalance openings = morvane::CheckOpeningBalance(books);
    if (!openings.Balanced())
        out << morvane::OpeningImbalanceText(openings) << '\n';
    const std::vector<std::string> mismatches = morvane::StatementMismatches(books);
    for (const std::string& text : mismatches) out << "決算書: " << text << '\n';
    // A journal changed outside the program, or a history changed since its save, was
    // told as the year opened.
    if (!books.Log.damage.empty())
        throw morvane::ConversionError(books.Log.damage);
    const std::vector<std::string> chain = morvane::LogChainBreaks(books);
    for (const std::string& text : chain) out << text << '\n';
    // The log counts as faulty when it was changed outside the program, when its end moved, or
    // when its chain breaks.
    const bool logFaulty = books.Log.outside || !books.Log.endMoved.empty() || !chain.empty();
    return badOrder || compound.Faulty() || registerFaulty || deductionFaulty || !breaks.empty() ||
                   !openings.Balanced() || !mismatches.empty() || logFaulty
               ? 1
               : 0;
}

// Opens the year for Rebuild and saves it straight away with an empty notebook. The exit code is 0
// only when SaveYearFiles reports success.
int RebuildYear(const std::string& dataRoot, const std::string& year, std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    const auto lock = OpenRegisteredYear(books, dataRoot, year, YearUse::Rebuild, messages);
    morvane::Notebook untouched;
    return morvane::SaveYearFiles(books, untouched, books.MemoFile, messages) ? 0 : 1;
}

int CarryOverYear(const std::string& dataRoot, const std::string& year, std::ostream& out,
                  std::ostream& err) {
    PrintingMessages messages(out);
    morvane::Books books;
    const auto lock = OpenRegisteredYear(books, dataRoot, year, YearUse::Change, messages);
    // Only the NoPreviousYear result is refused. It goes to err and nothing is saved; every other
    // result goes on to the save.
    if (morvane::CarryOverPreviousYear(books, dataRoot, messages) ==
        morvane::CarryOverResult::NoPreviousYear) {
        err << morvane::kNoPreviousYearText << '\n';
        return 1;
    }
    morvane::Notebook untouched;
    return morvane::SaveYearFiles(books, untouched, books.MemoFile, messages) ? 0 : 1;
}

}  // namespace cli
