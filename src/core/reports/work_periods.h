#pragma once
// The trial balance and the monthly list sum the journal into the work periods
// of TotKin (1..13) with the posting routine.

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/posting.h"

namespace morvane {

// Sets periods first..last of every account to zero.
void ClearWorkPeriods(Books& books, int first, int last);

// Posts the dated rows in journal order into `area` without use counts,
// stopping at the first row of a month after lastMonth: the walk relies on the
// date order of the journal.
void PostRowsUpTo(Books& books, Messages& messages, int lastMonth, Area area);

}  // namespace morvane
