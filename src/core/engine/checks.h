#pragma once
// Checks of the journal as a whole before it is saved or reported: date order
// and the balance of compound (諸口) groups. Neither changes amounts, codes or
// totals.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

// True, after telling the user, when a dated row is earlier than the dated
// row before it. Only the first such row is reported.
bool CheckMonDayOrder(const Books& books, Messages& messages);

// Where a new row dated monDay ("MM/DD") keeps the journal in date order: the
// index after the last dated row of that date or earlier (0 when every dated row
// is later), or -1 when appending it keeps the order.
int DateOrderPlace(const Books& books, const std::string& monDay);

// First row at or after `from` that opens a compound group, or -1.
int FindSyokutiStart(const Books& books, int from);

// Last row of the group opened at `start`.
int FindSyokutiEnd(const Books& books, int start);

// One compound group: rows first..last and whether its debit and credit sums agree.
struct SyokutiGroup {
    int first = 0;
    int last = 0;
    bool balanced = true;

    bool operator==(const SyokutiGroup&) const = default;
};

struct SyokutiCheck {
    std::string list;                  // one line for each group that does not balance
    std::vector<SyokutiGroup> groups;  // every group, in journal order

    bool Faulty() const;
};

// The groups of the journal and the list of those that do not balance; nothing
// for an empty journal. Shows nothing itself.
SyokutiCheck CheckSyokutiBalance(const Books& books);

// Marks the rows of the groups that do not balance with Fusen "x" and clears
// the "x" of the groups that balance. When the check is faulty, the journal
// list must then be refilled so that the marks show.
void MarkSyokutiGroups(Books& books, const SyokutiCheck& check);

}  // namespace morvane
