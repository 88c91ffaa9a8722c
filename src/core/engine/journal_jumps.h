#pragma once
// Where the journal list jumps to: the next or previous marked row and the
// first row of the next or previous month. Rows are 1-based list rows; 0 means
// there is no such row.

#include <string_view>

#include "core/books/books.h"

namespace morvane {

// The next marked row after `top` (from `top` itself when it is not marked).
int NextFusenRow(const Books& books, int top);
// The nearest marked row above `top`.
int PrevFusenRow(const Books& books, int top);

// The first row after `top` whose month differs from the month of `top`.
int NextMonthRow(const Books& books, int top);

struct MonthStart {
    int row = 1;
    bool found = false;  // false: no other month above, the list goes to row 1
};
// The first row of the month before the month of `top`, together with the
// comment rows directly above it.
MonthStart PrevMonthStart(const Books& books, int top);

// The row whose 連番 is serNo, as a ledger line names it; 0 for none.
int SwkRowOfSerNo(const Books& books, std::string_view serNo);

}  // namespace morvane
