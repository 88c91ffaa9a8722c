#pragma once
// The journal rows of a demo year: a landlord's months and the closing entries.

#include <functional>
#include <string>
#include <vector>

#include "core/books/records.h"

namespace cli {

// The account name of a code, as the journal screen fills it in.
using NameOf = std::function<std::string(const std::string& code)>;

// A closing row 770 減価償却費 / the asset account, from the asset register.
struct DemoDepreciation {
    std::string creditCode;
    long long amount = 0;
    std::string comment;
};

// The first of the two demo years; 鈴木 花子 moves in the April after it.
inline constexpr int kDemoFirstYear = 2015;
inline constexpr int kDemoMoveInYear = kDemoFirstYear + 1;

// Rows of months 1..12 and 決算, dates never going backwards, SerNo numbered.
std::vector<morvane::TSwkArray> DemoJournal(int year, const NameOf& nameOf,
                                            const std::vector<DemoDepreciation>& depreciation);

}  // namespace cli
