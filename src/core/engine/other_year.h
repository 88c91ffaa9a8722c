#pragma once
// Another registered year's journal, read only, for the other-year journal screen.

#include <string>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// An account used in the other year: the code search offers it.
struct TUseCodeArray {
    std::string Code;  // stored code (a three-digit code with its trailing blank)
    std::string Name;

    bool operator==(const TUseCodeArray&) const = default;
};

struct OtherYearJournal {
    bool found = false;               // the year has a Siwake.txt
    std::vector<TSwkArray> rows;      // one per line, marks cleared
    std::vector<TUseCodeArray> used;  // accounts with a use count, in chart order
};

// Reads the year's journal and control file as opening that year does (either
// file layout, an interrupted save completed); nothing of the open year is touched.
// Throws IoError or ConversionError.
OtherYearJournal ReadOtherYearJournal(const std::string& dataRoot, const std::string& year);

}  // namespace morvane
