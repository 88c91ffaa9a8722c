#pragma once
// The trial balance and the monthly list sum the journal into the work periods
// of TotKin (1..13) with the posting routine, in their own copy of the chart.

#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/posting.h"

namespace morvane {

// A copy of the chart (its first CtrlCount accounts) with the work periods
// cleared, into whose `area` the dated rows are posted in journal order
// without use counts, stopping at the first row of a month after lastMonth:
// the walk relies on the date order of the journal.
std::vector<TCtrlArray> SumRowsUpTo(const Books& books, Messages& messages, int lastMonth,
                                    Area area);

}  // namespace morvane
