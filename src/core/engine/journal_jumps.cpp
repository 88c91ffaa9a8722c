/*
 * Finds jump targets in the journal list. Row r of the list is SwkArray[r - 1], and 0 stands for
 * no row. MonthOf and Marked give empty or false for any row outside 1..SwkCount, so each scan can
 * start from any top without its own bounds check. Month jumps pass over rows with a blank MonDay.
 */
#include "core/engine/journal_jumps.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/books/text_fields.h"
#include "core/engine/journal_search.h"

namespace morvane {

namespace {

// Month of a list row, empty for a comment row or a row past the journal.
std::string MonthOf(const Books& books, int row) {
    if (row < 1 || row > books.SwkCount)
        return {};
    const std::string& md = books.SwkArray[row - 1].MonDay;
    return Trim(md).empty() ? std::string() : md.substr(0, 2);
}

bool Marked(const Books& books, int row) {
    return row >= 1 && row <= books.SwkCount && HasFusen(books.SwkArray[row - 1]);
}

}  // namespace

int NextFusenRow(const Books& books, int top) {
    // A marked top is skipped so that repeated jumps move on. Example: with marks on rows 3 and 7,
    // a top of 3 gives 7 and a top of 4 also gives 7.
    for (int r = Marked(books, top) ? top + 1 : top; r <= books.SwkCount; ++r)
        if (Marked(books, r))
            return r;
    return 0;
}

int PrevFusenRow(const Books& books, int top) {
    // The start is clamped to SwkCount, so a top past the end still finds the last marked row.
    for (int r = std::min(top - 1, books.SwkCount); r >= 1; --r)
        if (Marked(books, r))
            return r;
    return 0;
}

int NextMonthRow(const Books& books, int top) {
    const std::string m = MonthOf(books, top);
    for (int r = top + 1; r <= books.SwkCount; ++r) {
        const std::string mr = MonthOf(books, r);
        if (!mr.empty() && mr != m)
            return r;
    }
    return 0;
}

MonthStart PrevMonthStart(const Books& books, int top) {
    const std::string m = MonthOf(books, top);
    int r = std::min(top - 1, books.SwkCount);
    std::string other;
    // Walks up to the nearest dated row whose month differs from top's, and other keeps that
    // month. For a top in a comment row, m is empty and any dated row differs.
    for (; r >= 1; --r) {
        other = MonthOf(books, r);
        if (!other.empty() && other != m)
            break;
    }
    if (r < 1)
        return MonthStart{1, false};
    // Continues upward while the rows are in month other or undated, and stops at the first dated
    // row of yet another month. Example: rows 1–2 in April, row 3 a comment, rows 4–5 in May, and
    // top 6 in June. The first loop stops at row 5 and the second at row 2, giving row 3.
    for (; r >= 1; --r) {
        const std::string mr = MonthOf(books, r);
        if (!mr.empty() && mr != other)
            return MonthStart{r + 1, true};
    }
    return MonthStart{1, true};
}

int SwkRowOfSerNo(const Books& books, std::string_view serNo) {
    const std::string wanted = Trim(serNo);
    if (wanted.empty())
        return 0;
    // The 連番 is the row's place unless a file read says otherwise.
    const int n = std::atoi(wanted.c_str());
    // Fast path: " 12" trims to "12", so row 12 is tried first, and it is taken only if its
    // trimmed SerNo is "12". atoi gives 0 for text that is not a number, which sends the search to
    // the full scan.
    if (n >= 1 && n <= books.SwkCount && Trim(books.SwkArray[n - 1].SerNo) == wanted)
        return n;
    for (int r = 1; r <= books.SwkCount; ++r)
        if (Trim(books.SwkArray[r - 1].SerNo) == wanted)
            return r;
    return 0;
}

}  // namespace morvane
