#pragma once
// 事業的規模: whether the rental is run as a business, which the 55万円 and
// 65万円 blue-return deductions (租税特別措置法25条の2) and 青色事業専従者給与
// (所得税法57条) require; below it at most 10万円 is allowed and the wages are no
// expense. And whether the deduction stored is one the law has at all.

#include <optional>
#include <string>

#include "core/books/books.h"
#include "core/law/blue_return.h"

namespace morvane {

// The 5棟10室 guideline (所得税基本通達26-9): rooms count one each, an independent
// house (a property without rooms) two, and five lots of land or parking one.
// Tenths of a room are kept so that three parking lots count as 0.6.
int RoomEquivalentTenths(const StatementDetails& details);

// Declared by the user, or ten rooms or more by the guideline.
bool AtBusinessScale(const StatementDetails& details);

// Why the stored choice (Control.txt's 青色申告控除額) is no amount the law has in
// the year, with the year's choices; empty when it is one, or none is chosen.
std::string DeductionChoiceFault(const Books& books);

// The same with the place it was read from, as the opening of the year tells it.
std::string DeductionChoiceFinding(const Books& books);

// The deduction the books may take: none for a choice the law does not have,
// 10万円 when a larger one is chosen below business scale, else the chosen one.
// The cap at the income comes later.
Extended AllowedDeduction(const Books& books);

// What the user is told when the chosen deduction is not allowed; none when it is.
std::optional<std::string> DeductionNotAllowed(const Books& books);

}  // namespace morvane
