#pragma once
// Checks of the journal as a whole before it is saved or reported: date order
// and the balance of compound (諸口) groups. Neither changes amounts, codes or
// totals.

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

// True, after telling the user, when a dated row is earlier than the dated
// row before it. Only the first such row is reported.
bool CheckMonDayOrder(const Books& books, Messages& messages);

// First row at or after `from` that opens a compound group, or -1.
int FindSyokutiStart(const Books& books, int from);

// Last row of the group opened at `start`.
int FindSyokutiEnd(const Books& books, int start);

// Lists the groups whose debit and credit sums differ in WorkLines[0] and marks
// their rows with Fusen "x"; clears the marks of groups that balance. True when
// some group does not balance: the journal list must then be refilled so that
// the marks show. Shows nothing itself.
bool CheckSyokutiBalance(Books& books);

}  // namespace morvane
