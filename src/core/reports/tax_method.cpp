#include "core/reports/tax_method.h"

#include <algorithm>

#include "core/books/text_fields.h"
#include "core/reports/taxable_sales.h"

namespace morvane {

namespace {

constexpr int kTwoTenthsFirstYear = 2023;
constexpr int kTwoTenthsLastYear = 2026;
constexpr int kTwoTenthsFirstMonth2023 = 10;
constexpr int kTwoTenthsDeemedRatio = 80;

std::string Yen(TaxYen amount) {
    return FormatComma(static_cast<long double>(amount)) + "円";
}

}  // namespace

std::optional<TaxMethod> TaxMethodFromName(std::string_view name) {
    if (name == "simplified")
        return TaxMethod::Simplified;
    if (name == "2wari")
        return TaxMethod::TwoTenths;
    return std::nullopt;
}

std::string_view TaxMethodLabel(TaxMethod method) {
    return method == TaxMethod::TwoTenths ? "2割特例" : "簡易課税";
}

bool TwoTenthsAllowed(int year) {
    return year >= kTwoTenthsFirstYear && year <= kTwoTenthsLastYear;
}

TaxRateRow RateForMethod(const TaxRateRow& rate, TaxMethod method) {
    if (method != TaxMethod::TwoTenths)
        return rate;
    TaxRateRow row = rate;
    row.deemedRatio = kTwoTenthsDeemedRatio;
    if (row.year == kTwoTenthsFirstYear)
        row.firstMonth = std::max(row.firstMonth, kTwoTenthsFirstMonth2023);
    return row;
}

TaxYen TaxFromBooks(const Books& books, const std::vector<TaxRateRow>& rates, TaxMethod method) {
    std::vector<TaxLines> periods;
    for (const TaxRateRow& rate : rates) {
        const TaxRateRow row = RateForMethod(rate, method);
        periods.push_back(ComputeTaxReturn(
            row, TaxableSalesBreakdown(books, row.firstMonth, row.lastMonth).taxable, {}));
    }
    if (periods.empty())
        return 0;
    return periods.size() == 1 ? periods[0][26] : CombinedTaxLines(periods[0], periods[1])[26];
}

std::string CheaperMethodLine(TaxYen simplified, TaxYen twoTenths) {
    // Two lines: the figures of both on the second, so that a narrow box shows them whole.
    const std::string both =
        "\n（簡易課税 " + Yen(simplified) + "・2割特例 " + Yen(twoTenths) + "）";
    if (simplified == twoTenths)
        return "どちらの方法でも税額は同じです" + both;
    const bool twoCheaper = twoTenths < simplified;
    return std::string(twoCheaper ? "2割特例" : "簡易課税") + "の方が " +
           Yen(twoCheaper ? simplified - twoTenths : twoTenths - simplified) + " 少なくなります" +
           both;
}

}  // namespace morvane
