#pragma once
// 事業的規模: whether the rental is run as a business, which the 55万円 and
// 65万円 blue-return deductions require (租税特別措置法25条の2); otherwise at
// most 10万円 is allowed.

#include <optional>
#include <string>

#include "core/books/books.h"

namespace morvane {

inline constexpr Extended kSmallScaleDeduction = 100000;

// The 5棟10室 guideline (所得税基本通達26-9): rooms count one each, an independent
// house (a property without rooms) two, and five lots of land or parking one.
// Tenths of a room are kept so that three parking lots count as 0.6.
int RoomEquivalentTenths(const StatementDetails& details);

// Declared by the user, or ten rooms or more by the guideline.
bool AtBusinessScale(const StatementDetails& details);

// The deduction the books may take: the chosen one, or 10万円 when a larger one
// is chosen below business scale. The cap at the income comes later.
Extended AllowedDeduction(const Books& books);

// What the user is told when the chosen deduction is not allowed; none when it is.
std::optional<std::string> DeductionNotAllowed(const Books& books);

}  // namespace morvane
