#pragma once
// The consumption-tax law as data: the rates of each year, the methods of
// working out the tax and who may use which (消費税法29条, 37条; the invoice
// transition's special rules).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// 簡易課税; the 2割特例 or the 3割特例 for one who is taxable only by the
// invoice registration.
enum class TaxMethod { Simplified, TwoTenths, ThreeTenths };

// The built-in rows of the rate table ("L,2016,01-13, 8.0, 6.3, 1.7, 50,"),
// oldest year first. The last year's rates go on after it without an end
// (消費税法29条: no end is set to the 10 % rate).
const std::vector<std::string>& BuiltInTaxRateTexts();

// 基準期間の課税売上高 above which the simplified method may not be used (消費税法37条).
inline constexpr std::int64_t kSimplifiedBaseLimit = 50'000'000;
// 基準期間 and 特定期間 above which one is taxable without the registration, so
// that the 2割特例 and the 3割特例 are closed (平成28年改正法附則51条の2, 令和8年度改正).
inline constexpr std::int64_t kSmallBusinessLimit = 10'000'000;

// A special rule for one taxable only by the invoice registration: the years
// of its taxable periods (a calendar-year individual) and the deduction as a
// deemed purchase ratio of the output tax.
struct SpecialTaxRule {
    TaxMethod method;
    std::string_view label;  // "2割特例"
    int firstYear;
    int firstMonth;  // of the first year: registrations took effect from then
    int lastYear;
    int deemedRatio;
    std::string_view law;
};

// 2割特例: periods with a day of 2023-10-01 .. 2026-09-30, 80 % deducted
// (平成28年改正法附則51条の2). 3割特例: 2027 and 2028, 70 % (令和8年度改正).
const std::vector<SpecialTaxRule>& SpecialTaxRules();

// The rule of a special method; none for the simplified method.
const SpecialTaxRule* SpecialRuleOf(TaxMethod method);

// The special rule open in a year, if any.
const SpecialTaxRule* SpecialRuleOfYear(int year);

}  // namespace morvane
