/*
 * Reads another year into a local Books with LoadYearBooks, without a recount and with its
 * messages silenced. It keeps only the live journal rows, with their marks cleared, and the
 * chart's accounts whose use count is not zero, in chart order. A year without a journal file
 * gives found false and empty lists.
 */
#include "core/engine/other_year.h"

#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"

namespace morvane {

OtherYearJournal ReadOtherYearJournal(const std::string& dataRoot, const std::string& year) {
    Books other;
    SetYearPaths(other, dataRoot, year);
    OtherYearJournal journal;
    if (!DataFilePresent(other.SwkFile))
        return journal;
    SilentMessages quiet;  // no recount: nothing to tell
    LoadYearBooks(other, dataRoot, year, false, quiet);
    journal.found = true;
    journal.rows = std::move(other.SwkArray);
    // The array can be longer than the count; only the first SwkCount rows are kept.
    journal.rows.resize(static_cast<std::size_t>(other.SwkCount));
    for (TSwkArray& row : journal.rows) row.Fusen.clear();
    for (const TCtrlArray& a : other.CtrlArray)
        if (a.CnoUseSu != 0)
            journal.used.push_back({a.Code, a.Name});
    return journal;
}

}  // namespace morvane
