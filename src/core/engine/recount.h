#pragma once
// Full recount of the year totals from the journal.

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

// Rebuild: chosen at start-up, ends with a notice.
// AfterCarryOver: after the carry-over, silent.
enum class RecountMode { Rebuild, AfterCarryOver };

// Clears period 0 and the use counts of every account and posts the whole
// journal again (only when the journal file exists). A row with a code that is
// not in the chart is reported and left out entirely. Sets CtrlChanged.
void RecountTotals(Books& books, Messages& messages, RecountMode mode);

}  // namespace morvane
