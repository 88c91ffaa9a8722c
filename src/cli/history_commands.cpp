// history YEAR, search YEAR: the journal's history of changes and the search of
// its rows by date, amount and text.

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/open_year.h"
#include "core/books/stored_log.h"
#include "core/books/year_log.h"
#include "core/reports/csv_line.h"
#include "core/reports/history_rows.h"
#include "core/reports/search_rows.h"

namespace cli {

namespace {

// Every grid row becomes one line, in the grid's order, with each cell passed through
// CsvLine::Quoted before the line's text is written.
void PrintGrid(const morvane::ReportGrid& grid, std::ostream& out) {
    for (const std::vector<std::string>& row : grid.rows) {
        morvane::CsvLine line;
        for (const std::string& cell : row) line.Quoted(cell);
        out << line.Text() << '\n';
    }
}

}  // namespace

int ShowHistory(const std::string& dataRoot, const std::string& year, const HistoryOptions& options,
                std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    // With YearUse::Read the returned lock pointer is empty, so discarding it holds nothing on the
    // year folder.
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    morvane::StoredLog stored(books, morvane::SystemFiles());
    // A year with no stored log has had no change saved yet; this is a normal state, so a note is
    // printed and the exit code stays 0.
    if (!stored.Present()) {
        out << "仕訳履歴はまだありません（最初の保存で始まります）\n";
        return 0;
    }
    const std::vector<morvane::LogEntry> entries = stored.Entries(books.FebLastDay);
    // A month and day are those of the books' year.
    auto dated = [&year](const std::string& day) {
        // A five-character MM/DD gets the books' year in front: "04/05" in year 2024 becomes
        // "2024/04/05". An empty option or a full yyyy/mm/dd passes through unchanged.
        return day.size() == 5 ? year + "/" + day : day;
    };
    const int filed = morvane::FiledEntryNumber(entries);
    // The filter below receives 0 when --since-filed is absent, so a filed number of 0 could not
    // be told apart from no cut; the command stops here instead of listing the whole history.
    if (options.sinceFiled && filed == 0) {
        out << "申告済みの印はまだありません\n";
        return 0;
    }
    PrintGrid(morvane::BuildHistoryGrid(entries, {dated(options.from), dated(options.to), 0,
                                                  options.sinceFiled ? filed : 0}),
              out);
    return 0;
}

int SearchJournal(const std::string& dataRoot, const std::string& year,
                  const morvane::SwkFilter& filter, std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    const morvane::SearchResult found = morvane::BuildSearchGrid(books, filter);
    PrintGrid(found.grid, out);
    // The count is taken from found.rows, not from the printed grid's rows.
    out << found.rows.size() << " 件\n";
    return 0;
}

}  // namespace cli
