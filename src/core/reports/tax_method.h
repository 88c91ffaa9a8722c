#pragma once
// How the tax of the return is reduced: the simplified method (簡易課税, the
// deemed purchase ratio of the rate row) or a special rule for a landlord who
// became taxable only by registering as an invoice issuer: the 2割特例
// (平成28年改正法附則51条の2, 付表6) or the 3割特例 (令和8年度改正). Who may
// use which is decided here from the law's tables (core/law).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/reports/tax_return.h"

namespace morvane {

inline constexpr std::string_view kTwoTenthsRefused =
    "2割特例は2023年から2026年までの年分に限られます。\n簡易課税で計算してください";
inline constexpr std::string_view kThreeTenthsRefused =
    "3割特例は2027年と2028年の年分に限られます。\n簡易課税で計算してください";

// "simplified" / "2wari" / "3wari" as written on the command line.
std::optional<TaxMethod> TaxMethodFromName(std::string_view name);
// "簡易課税" / "2割特例" / "3割特例".
std::string_view TaxMethodLabel(TaxMethod method);

// Whether the method is open in the year: the simplified method always, a
// special rule in its years (the 2割特例 2023 to 2026, the 3割特例 2027 and 2028).
bool MethodAllowedInYear(TaxMethod method, int year);
bool TwoTenthsAllowed(int year);
// Why a special rule is closed in the year (kTwoTenthsRefused, kThreeTenthsRefused).
std::string_view MethodYearRefusal(TaxMethod method);

// Why the method may not be used with these sales of the base period (line
// (16)); none when it may. Over 10,000,000 yen the special rules are closed,
// over 50,000,000 yen the simplified method too (消費税法37条).
std::optional<std::string> MethodBaseRefusal(TaxMethod method, TaxYen baseSales);

// 特定期間 (January to June of the year before, 消費税法9条の2): its taxable
// sales without tax and the salaries paid (給料賃金 800 and 専従者給与 890), from
// that year's journal on disk; unknown without one.
struct SpecifiedPeriod {
    bool known = false;
    int year = 0;
    TaxYen sales = 0;
    TaxYen salaries = 0;
};
SpecifiedPeriod SpecifiedPeriodOf(const Books& books, const std::string& dataRoot);

// Both over 10,000,000 yen: taxable without the registration, so the special
// rules are closed; none otherwise (and for the simplified method).
std::optional<std::string> SpecifiedPeriodRefusal(TaxMethod method, const SpecifiedPeriod& period);

// The day of the year from which the landlord is taxable: the registration as
// an invoice issuer (決算書の明細, e-Tax) when it falls after January 1 of the
// year (消費税法9条, 平成28年改正法附則44条); none otherwise.
struct TaxPeriodStart {
    int month = 1;
    int day = 1;
};
std::optional<TaxPeriodStart> RegisteredStartIn(const Books& books, int year);

// The rate row the method works with: a special rule deducts its share of the
// output tax; the period starts at the registration day of that year, and the
// 2割特例 in 2023 without a registration day given in October.
TaxRateRow RateForMethod(const TaxRateRow& rate, TaxMethod method,
                         std::optional<TaxPeriodStart> registered = std::nullopt);
// The same with the registration day of the books.
TaxRateRow RateForBooks(const Books& books, const TaxRateRow& rate, TaxMethod method);

// The return of the year computed from the books alone (no interim payment,
// no other entry): line (26) of each method, for the choice on the screen.
TaxYen TaxFromBooks(const Books& books, const std::vector<TaxRateRow>& rates, TaxMethod method);

// "2割特例の方が 166,200円 少なくなります\n（簡易課税 249,100円・2割特例 82,900円）".
std::string CheaperMethodLine(TaxYen simplified, TaxYen special,
                              TaxMethod specialMethod = TaxMethod::TwoTenths);

// "課税期間 2023年10月1日～2023年12月31日" when the lines' period does not begin
// on January 1; empty otherwise.
std::string TaxPeriodText(const TaxLines& lines, int year);

}  // namespace morvane
