#pragma once
// How the tax of the return is reduced: the simplified method (簡易課税, the
// deemed purchase ratio of the rate row) or the 2割特例 for a landlord who
// became taxable only by registering as an invoice issuer (平成28年改正法附則
// 51条の2): 80 % of the output tax deducted, shown on 付表6.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/reports/tax_return.h"

namespace morvane {

inline constexpr std::string_view kTwoTenthsRefused =
    "2割特例は2023年から2026年までの年分に限られます。\n簡易課税で計算してください";

// "simplified" / "2wari" as written on the command line.
std::optional<TaxMethod> TaxMethodFromName(std::string_view name);
// "簡易課税" / "2割特例".
std::string_view TaxMethodLabel(TaxMethod method);

// The taxable periods that hold a day of 2023-10-01 .. 2026-09-30: for a
// calendar-year individual the years 2023 to 2026.
bool TwoTenthsAllowed(int year);

// The rate row the method works with: the 2割特例 deducts 80 % of the output
// tax; in 2023 it covers only October to December, the months after the
// registration made the landlord taxable.
TaxRateRow RateForMethod(const TaxRateRow& rate, TaxMethod method);

// The return of the year computed from the books alone (no interim payment,
// no other entry): line (26) of each method, for the choice on the screen.
TaxYen TaxFromBooks(const Books& books, const std::vector<TaxRateRow>& rates, TaxMethod method);

// "2割特例の方が 166,200円 少なくなります\n（簡易課税 249,100円・2割特例 82,900円）".
std::string CheaperMethodLine(TaxYen simplified, TaxYen twoTenths);

}  // namespace morvane
