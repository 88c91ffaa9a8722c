/*
 * Matches journal rows in two ways. FindSwkRow takes one search kind and returns the first
 * matching 1-based row at or after a start. FilterSwkRows takes a combined SwkFilter and returns
 * the 0-based index of every row that passes it. SplitCodeKey separates a code-choice text into
 * code and name.
 */
#include "core/engine/journal_search.h"

#include <algorithm>

#include "core/books/text_fields.h"
#include "text/utf8.h"

namespace morvane {

bool HasFusen(const TSwkArray& row) {
    return row.Fusen == "v" || row.Fusen == "x";
}

bool SwkRowMatches(const TSwkArray& row, SwkFindKind kind, std::string_view target) {
    if (kind == SwkFindKind::Fusen)
        return HasFusen(row);
    if (target.empty())
        return false;
    switch (kind) {
        case SwkFindKind::Den:
            return row.DenNo == target;
        case SwkFindKind::Month:
            // Target "04" matches every date in month 04. A MonDay shorter than two characters
            // never matches.
            return row.MonDay.size() >= 2 && std::string_view(row.MonDay).substr(0, 2) == target;
        case SwkFindKind::Code:
            return row.KariCode == target || row.KasiCode == target;
        case SwkFindKind::Kin:
            return Trim(row.KariKin) == target || Trim(row.KasiKin) == target;
        case SwkFindKind::Text:
            return Trim(row.Comnt).find(target) != std::string::npos;
        // Already answered before the switch; the case is listed so that every enumerator is
        // named.
        case SwkFindKind::Fusen:
            break;
    }
    return false;
}

int FindSwkRow(const Books& books, SwkFindKind kind, std::string_view target, int from) {
    // A from below 1 is treated as 1.
    for (int r = std::max(from, 1); r <= books.SwkCount; ++r)
        if (SwkRowMatches(books.SwkArray[r - 1], kind, target))
            return r;
    return 0;
}

namespace {

bool AmountIn(const std::string& kin, const SwkFilter& filter) {
    const std::string plain = RightAlignPlain(kin, 0);
    if (plain.empty())
        return false;
    // std::stoll throws when the plain text is not a number or does not fit in a long long.
    const long long yen = std::stoll(plain);
    // A bound that is not set stays open. Example: minKin 1000 with no maxKin passes 1000 and
    // anything above it.
    return (!filter.minKin || yen >= *filter.minKin) && (!filter.maxKin || yen <= *filter.maxKin);
}

}  // namespace

bool SwkFilter::Empty() const {
    return fromMonDay.empty() && toMonDay.empty() && !minKin && !maxKin && text.empty();
}

bool SwkRowPasses(const TSwkArray& row, const SwkFilter& filter) {
    if (!filter.fromMonDay.empty() || !filter.toMonDay.empty()) {
        // With a date bound given, a row with an empty MonDay fails. Dates compare as strings,
        // which orders them correctly for equal-width MM/DD: "03/15" < "04/01".
        if (row.MonDay.empty())
            return false;
        if (!filter.fromMonDay.empty() && row.MonDay < filter.fromMonDay)
            return false;
        if (!filter.toMonDay.empty() && row.MonDay > filter.toMonDay)
            return false;
    }
    // The row passes when either its debit or its credit amount lies in the range.
    if ((filter.minKin || filter.maxKin) && !AmountIn(row.KariKin, filter) &&
        !AmountIn(row.KasiKin, filter))
        return false;
    // Unlike the Text search, the fields are not trimmed, and the text is looked for in three
    // fields.
    if (!filter.text.empty() && row.Comnt.find(filter.text) == std::string::npos &&
        row.KariName.find(filter.text) == std::string::npos &&
        row.KasiName.find(filter.text) == std::string::npos)
        return false;
    return true;
}

std::vector<int> FilterSwkRows(const Books& books, const SwkFilter& filter) {
    std::vector<int> found;
    for (int i = 0; i < books.SwkCount; ++i)
        if (SwkRowPasses(books.SwkArray[i], filter))
            found.push_back(i);
    return found;
}

CodeKey SplitCodeKey(std::string_view key) {
    // The first four characters are counted by UTF-8 character, and the name starts after their
    // byte length. Example: "101 現金" gives the code "101" and the name "現金".
    const std::string code = utf8::Sub(key, 0, 4);
    return CodeKey{Trim(code), Trim(key.substr(code.size()))};
}

}  // namespace morvane
