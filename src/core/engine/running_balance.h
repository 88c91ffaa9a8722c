#pragma once
// The running balance of one account through the journal, as the journal
// screen's balance box shows it: from the opening balance, row by row, stopping
// at the first row where it goes below zero.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

struct RunningBalance {
    Extended balance = 0;
    bool negative = false;  // the walk stopped at a row where the balance went below 0
    std::string serNo;      // SerNo of that row
};

// Rows 1..count (clamped to SwkCount); comment rows and rows without codes are
// passed over. An amount that is not a number raises ConversionError.
RunningBalance AccountRunningBalance(const Books& books, int count, std::string_view code);

}  // namespace morvane
