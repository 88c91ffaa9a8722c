// import YEAR FILE --account CODE [--rules FILE] [--dry-run]: a bank statement
// proposed as journal rows; the matched rows booked and the year saved.

#include <ostream>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/open_year.h"
#include "cli/usage_error.h"
#include "core/bank/bank_rules.h"
#include "core/bank/import_booking.h"
#include "core/bank/import_description.h"
#include "core/bank/proposal_rows.h"
#include "core/bank/statement_import.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"

namespace cli {

namespace {

void PrintRow(std::ostream& out, const std::vector<std::string>& cells) {
    // Cells are tab-separated with no quoting, one line per call; an empty cell list prints only a
    // newline.
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << '\n';
}

void PrintTable(std::ostream& out, const morvane::StatementImport& import) {
    PrintRow(out, morvane::ProposalHeaders());
    for (const morvane::Proposal& p : import.proposals) PrintRow(out, morvane::ProposalCells(p));
}

// Two kinds of leftover lines are listed: lines the statement reader could not read, each with its
// reason, and proposals left in ToComplete, which no rule matched.
void PrintUnmatched(std::ostream& out, const morvane::StatementImport& import) {
    for (const morvane::UnreadLine& u : import.statement.unread)
        out << u.lineNumber << " 行目: " << u.reason << ": " << morvane::VisibleControls(u.content)
            << '\n';
    for (const morvane::Proposal& p : import.proposals)
        if (p.state == morvane::ProposalState::ToComplete)
            out << p.line.lineNumber
                << " 行目: 規則がありません: " << morvane::VisibleControls(p.line.text) << '\n';
}

// Told before anything is booked: the journal file cannot hold every character.
void PrintLostCharacters(std::ostream& err, const morvane::StatementImport& import) {
    // Written to err, one note per proposal whose lost characters are not empty, before
    // BookProposals runs.
    for (const morvane::Proposal& p : import.proposals)
        if (!p.lost.empty())
            err << morvane::LostCharactersNote(p) << '\n';
}

std::string RefusalText(const morvane::Booking& booking) {
    // TooManyRows has its own text; every other refusing outcome shares the general one.
    if (booking.outcome == morvane::BookingOutcome::TooManyRows)
        return "登録すると仕訳が 9999 行を越えます。何も登録しませんでした";
    return "登録できない行があります。何も登録しませんでした";
}

}  // namespace

int ImportStatement(const std::string& dataRoot, const std::string& year,
                    const ImportOptions& options, std::ostream& out, std::ostream& err) {
    // The account is checked before the year is opened, so a missing --account fails without
    // touching the data root.
    if (morvane::Trim(options.account).empty())
        throw UsageError("import には --account CODE が要ります");
    PrintingMessages messages(out);
    morvane::Books books;
    // A dry run opens for reading and takes no lock. Otherwise Change takes the year's lock, and
    // it is kept in lock until the function returns, covering the booking and the save.
    const auto lock = OpenRegisteredYear(
        books, dataRoot, year, options.dryRun ? YearUse::Read : YearUse::Change, messages);
    const std::string account = morvane::Trim(options.account);
    // An empty AccountName means the code is not in the books' chart of accounts.
    if (morvane::AccountName(books, account).empty())
        throw UsageError("科目ｺｰﾄﾞ " + account + " は勘定科目にありません");
    const std::string rules =
        options.rules.empty() ? morvane::BankRulesPath(dataRoot) : options.rules;
    morvane::StatementImport import =
        morvane::ReadStatementFor(books, dataRoot, options.file, account, rules);
    // Without the date, description and amount columns, nothing is printed or booked, and the exit
    // code is 1.
    if (!import.statement.columns.Complete()) {
        out << "明細の見出し（日付・摘要・金額の列）が見つかりません\n";
        return 1;
    }
    PrintTable(out, import);
    PrintLostCharacters(err, import);
    if (!options.dryRun) {
        const morvane::Booking booking = morvane::BookProposals(books, messages, import.proposals);
        // Only Booked leads to a save, and a failed save returns 1. NothingTicked is not a
        // refusal: it falls through to the count line. Any other outcome prints its refusal and
        // returns 1.
        if (booking.outcome == morvane::BookingOutcome::Booked) {
            morvane::Notebook untouched;
            if (!morvane::SaveYearFiles(books, untouched, books.MemoFile, messages))
                return 1;
        } else if (booking.outcome != morvane::BookingOutcome::NothingTicked) {
            out << RefusalText(booking) << '\n';
            return 1;
        }
        out << booking.step.rows.size() << " 行を登録しました\n";
    }
    PrintUnmatched(out, import);
    // The exit code is 1 whenever any line stays unmatched, even after a successful booking, so a
    // caller can tell a partial import from a full one.
    return morvane::LinesLeftUnmatched(import) > 0 ? 1 : 0;
}

}  // namespace cli
