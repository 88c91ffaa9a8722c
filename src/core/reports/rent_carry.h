#pragma once
// The rent roll's opening: what the years before, as saved on disk, hand on.

#include <string>

#include "core/books/books.h"
#include "core/reports/rent_roll.h"

namespace morvane {

// How many years back the arrears are followed.
inline constexpr int kRentYearsBack = 10;

// The carry into the open year: the closing arrears of the year before, itself
// opened by the years before it, as far as their folders go. Nothing without a
// previous year. Throws IoError or ConversionError for a year that cannot be read.
RentCarry PreviousYearsCarry(const std::string& dataRoot, const Books& books);

// The roll of the open year up to the month, opened by the years before.
RentRoll RentRollOnDisk(const std::string& dataRoot, const Books& books, int upTo);

}  // namespace morvane
