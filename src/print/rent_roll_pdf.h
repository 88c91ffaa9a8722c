#pragma once
// The rent roll as the statement's archive pages: per tenant the rent due and
// the rent received of every month, the arrears, the total.

#include "core/books/books.h"
#include "core/reports/rent_roll.h"
#include "print/archive_pdf.h"

namespace morvane::print {

inline constexpr const char* kRentRollTitle = "家賃台帳";

TableSection RentRollSection(const Books& books, const RentRoll& roll);

}  // namespace morvane::print
