#pragma once
// A realistic sample data root: two years of a small landlord's books.

#include <string>

#include "core/books/books.h"

namespace cli {

// Builds and writes one demo year. With `previous`, the opening balances are
// that year's closing balances.
morvane::Books WriteDemoYear(const std::string& dataRoot, const std::string& year,
                             const morvane::Books* previous);

}  // namespace cli
