/*
 * Whole-journal checks that read rows only up to the smaller of SwkCount and the array size. Dates
 * are compared as MonDay strings. A compound group opens at a row coded on one side only, or with
 * differing amount fields, and runs over the following rows lacking a code on either side;
 * CheckSyokutiBalance walks these groups without overlap and MarkSyokutiGroups writes its result
 * into Fusen.
 */
#include "core/engine/checks.h"

#include <algorithm>
#include <string>

#include "core/books/text_fields.h"
#include "core/engine/amounts.h"

namespace morvane {

namespace {

int RowCount(const Books& books) {
    return std::min(books.SwkCount, static_cast<int>(books.SwkArray.size()));
}

bool BothCodes(const TSwkArray& r) {
    return !r.KariCode.empty() && !r.KasiCode.empty();
}

bool OpensGroup(const TSwkArray& r) {
    if (r.KariCode.empty() != r.KasiCode.empty())
        return true;  // one side only
    return BothCodes(r) && r.KariKin != r.KasiKin;
}

std::string OrderErrorText(const TSwkArray& r) {
    return "月/日の順序ｴﾗｰです\n\n 連番:" + r.SerNo + "  月/日:" + r.MonDay +
           "\n\n仕訳日記帳に戻り訂正\nをしてください";
}

// Row numbers are shown 1-based: s=3, e=5 gives 4-6; debit 1,000 against credit 1,200 names the
// debit side short by 200.
std::string ShortfallLine(int s, int e, Extended debit, Extended credit) {
    const bool debitShort = credit >= debit;
    const Extended diff = debitShort ? credit - debit : debit - credit;
    return "\u3000" + std::to_string(s + 1) + "-" + std::to_string(e + 1) +
           (debitShort ? "行：借方が " : "行：貸方が ") + FormatComma(diff) + " 少ない\n";
}

// Checks one group; appends its line when it does not balance.
SyokutiGroup CheckGroup(const Books& books, int s, int e, std::string& list) {
    Extended debit = 0, credit = 0;
    for (int r = s; r <= e; ++r) {
        debit += AmountOrZero(books.SwkArray[r].KariKin);
        credit += AmountOrZero(books.SwkArray[r].KasiKin);
    }
    const bool balanced = debit == credit;
    if (!balanced)
        list += ShortfallLine(s, e, debit, credit);
    return {s, e, balanced};
}

}  // namespace

bool CheckMonDayOrder(const Books& books, Messages& messages) {
    const std::string none = "**/**";
    std::string prev = none;
    for (int i = 0; i < RowCount(books); ++i) {
        const TSwkArray& r = books.SwkArray[i];
        // Undated rows and repeats of the previous date are skipped; the sentinel keeps the first
        // dated row from being compared.
        if (r.MonDay.empty() || r.MonDay == prev)
            continue;
        if (prev != none && prev > r.MonDay) {
            messages.Info(OrderErrorText(r));
            return true;
        }
        prev = r.MonDay;
    }
    return false;
}

int DateOrderPlace(const Books& books, const std::string& monDay) {
    int place = -1;
    // Scanning from the end, place holds the earliest later-dated row seen so far. Example: dates
    // 04/01, 04/05, 04/10 and monDay 04/06 set place to 2 at 04/10, then 04/05 returns 2.
    for (int i = RowCount(books) - 1; i >= 0; --i) {
        const std::string& md = books.SwkArray[i].MonDay;
        if (md.empty())
            continue;
        if (md <= monDay)
            return place < 0 ? -1 : i + 1;
        place = i;
    }
    return place < 0 ? -1 : 0;
}

int FindSyokutiStart(const Books& books, int from) {
    for (int r = std::max(from, 0); r < RowCount(books); ++r)
        if (OpensGroup(books.SwkArray[r]))
            return r;
    return -1;
}

int FindSyokutiEnd(const Books& books, int start) {
    const int count = RowCount(books);
    if (start >= count - 1)
        return start;
    int r = start + 1;
    while (r < count && !BothCodes(books.SwkArray[r])) ++r;
    return r - 1;
}

bool SyokutiCheck::Faulty() const {
    return std::any_of(groups.begin(), groups.end(),
                       [](const SyokutiGroup& g) { return !g.balanced; });
}

SyokutiCheck CheckSyokutiBalance(const Books& books) {
    SyokutiCheck check;
    if (books.SwkCount == 0)
        return check;
    for (int r = 0; r < RowCount(books);) {
        const int s = FindSyokutiStart(books, r);
        if (s < 0)
            break;
        const int e = FindSyokutiEnd(books, s);
        r = e + 1;
        check.groups.push_back(CheckGroup(books, s, e, check.list));
    }
    return check;
}

void MarkSyokutiGroups(Books& books, const SyokutiCheck& check) {
    for (const SyokutiGroup& g : check.groups) {
        for (int r = g.first; r <= g.last; ++r) {
            std::string& fusen = books.SwkArray[r].Fusen;
            // An unbalanced group overwrites any note; a balanced one loses only the "x" mark,
            // other notes stay.
            if (!g.balanced)
                fusen = "x";
            else if (fusen == "x")
                fusen.clear();
        }
    }
}

}  // namespace morvane
