// backups YEAR, restore YEAR STAMP: the dated generations a save keeps.

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/open_year.h"
#include "cli/usage_error.h"
#include "core/books/restore_generation.h"

namespace cli {

// Opens the year read-only and prints one line per generation: its stamp, its shown text, then
// either its journal row count or, when it cannot be read, the damage text.
int ListBackups(const std::string& dataRoot, const std::string& year, std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    for (const morvane::GenerationInfo& g : morvane::DescribeGenerations(books)) {
        out << g.stamp << ' ' << g.shown << ' ';
        if (g.damage.empty())
            out << "仕訳 " << g.rows << " 行\n";
        else
            out << "読めません: " << g.damage << '\n';
    }
    return 0;
}

// Opens the year for change and holds the returned lock until the function returns. The stamp is
// first checked against the described generations, so an unknown stamp throws a usage error before
// RestoreGeneration touches any file. The message then names the new generation that holds the
// files that were replaced.
int RestoreBackup(const std::string& dataRoot, const std::string& year, const std::string& stamp,
                  std::ostream& out) {
    PrintingMessages messages(out);
    morvane::Books books;
    const auto lock = OpenRegisteredYear(books, dataRoot, year, YearUse::Change, messages);
    bool known = false;
    for (const morvane::GenerationInfo& g : morvane::DescribeGenerations(books))
        known = known || g.stamp == stamp;
    if (!known)
        throw UsageError("その世代はありません: " + stamp);
    const std::string made = morvane::RestoreGeneration(books, stamp);
    out << stamp << " を復元しました。復元前のファイルは世代 " << made << " にあります\n";
    return 0;
}

}  // namespace cli
