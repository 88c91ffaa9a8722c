#pragma once
// A change of the journal as the rows its history entry keeps, each at its
// place when the change made it.

#include <vector>

#include "core/books/books.h"
#include "core/books/journal_log.h"
#include "core/engine/swk_history.h"

namespace morvane {

// The books are those the change has just left.
std::vector<LogRow> LogRowsOf(const Books& books, const SwkChange& change);

}  // namespace morvane
