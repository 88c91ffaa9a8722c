/*
 * Names the consumption-tax methods and decides from the law's rules and the books whether each
 * may be used. For the year before the target, it reads the journal on disk to get the specified
 * period's sales and salaries. It adjusts a year's rate rows for a method and for a registration
 * day, then runs the return once per rate period to give the tax each method yields. It also words
 * the refusals and the comparison lines shown on screen.
 */
#include "core/reports/tax_method.h"

#include <algorithm>

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/engine/other_year.h"
#include "core/reports/taxable_sales.h"

namespace morvane {

namespace {

std::string Yen(TaxYen amount) {
    return FormatComma(static_cast<long double>(amount)) + "円";
}

// "2023/10/01" as its month and day in the year; none for another year or text.
std::optional<TaxPeriodStart> DateIn(const std::string& text, int year) {
    // Only the length and the year are checked. The month and day are read from positions 5 and 8,
    // so "2023/10/01" gives month 10, day 1.
    if (text.size() != 10 || ParseInt(text.substr(0, 4)) != year)
        return std::nullopt;
    return TaxPeriodStart{ParseInt(text.substr(5, 2)), ParseInt(text.substr(8, 2))};
}

}  // namespace

std::optional<TaxMethod> TaxMethodFromName(std::string_view name) {
    if (name == "simplified")
        return TaxMethod::Simplified;
    if (name == "2wari")
        return TaxMethod::TwoTenths;
    if (name == "3wari")
        return TaxMethod::ThreeTenths;
    return std::nullopt;
}

std::string_view TaxMethodLabel(TaxMethod method) {
    const SpecialTaxRule* rule = SpecialRuleOf(method);
    // A method without a special rule is the simplified one.
    return rule ? rule->label : "簡易課税";
}

bool MethodAllowedInYear(TaxMethod method, int year) {
    const SpecialTaxRule* rule = SpecialRuleOf(method);
    // Without a special rule the method is open in every year.
    return !rule || (year >= rule->firstYear && year <= rule->lastYear);
}

bool TwoTenthsAllowed(int year) {
    return MethodAllowedInYear(TaxMethod::TwoTenths, year);
}

std::string_view MethodYearRefusal(TaxMethod method) {
    // Every method other than the 3割特例 gets the 2割特例's text.
    return method == TaxMethod::ThreeTenths ? kThreeTenthsRefused : kTwoTenthsRefused;
}

std::optional<std::string> MethodBaseRefusal(TaxMethod method, TaxYen baseSales) {
    const std::string base = "基準期間の課税売上高 " + Yen(baseSales) + " が";
    // The special rule's refusal comes first, and its second line says whether the simplified
    // method is still open for these base sales. The simplified method's own limit is checked only
    // when that does not apply.
    if (const SpecialTaxRule* rule = SpecialRuleOf(method); rule && baseSales > kSmallBusinessLimit)
        return base + "1,000万円を超えるため、" + std::string(rule->label) + "は使えません（" +
               std::string(rule->law) + "）。\n" +
               (baseSales > kSimplifiedBaseLimit
                    ? "簡易課税も使えません。一般課税の計算はこのプログラムにはありません"
                    : "簡易課税で計算してください");
    if (method == TaxMethod::Simplified && baseSales > kSimplifiedBaseLimit)
        return base +
               "5,000万円を超えるため、簡易課税は使えません（消費税法37条）。\n"
               "一般課税の計算はこのプログラムにはありません";
    return std::nullopt;
}

SpecifiedPeriod SpecifiedPeriodOf(const Books& books, const std::string& dataRoot) {
    SpecifiedPeriod period;
    // The specified period lies in the year before the target year.
    period.year = ParseInt(books.TargetYear) - 1;
    OtherYearJournal journal;
    // If the journal cannot be read or converted, the period stays unknown, which later lets every
    // method through this check.
    try {
        journal = ReadOtherYearJournal(dataRoot, std::to_string(period.year));
    } catch (const IoError&) {
        return period;
    } catch (const ConversionError&) {
        return period;
    }
    if (!journal.found)
        return period;
    period.known = true;
    // A copy of the books with that year's rows stands in for them, so that taxable sales of
    // months 1 to 6 are counted the same way as for the current year.
    Books before = books;
    before.SwkArray = journal.rows;
    before.SwkCount = static_cast<int>(journal.rows.size());
    const TaxYen withTax = TaxableSalesBreakdown(before, 1, 6).taxable;
    const std::vector<TaxRateRow> rates =
        TaxRateRowsOf(BuiltInTaxRateTable(), std::to_string(period.year));
    // The total rate is in tenths of a percent and is taken from the year's last rate row. Tax is
    // removed with integer division: with 100 (10.0 %), 11,000,000 gives 11,000,000 × 1000 / 1100
    // = 10,000,000.
    const int total = rates.empty() ? 0 : rates.back().total;
    period.sales = withTax * 1000 / (1000 + total);
    auto isSalary = [](const std::string& code) {
        const std::string c = Trim(code);
        return c.starts_with("800") || c.starts_with("890");
    };
    for (const TSwkArray& row : journal.rows) {
        const std::string day = Trim(row.MonDay);
        // The month is the first two characters of MonDay. Rows from July on, and rows too short
        // to give a month, are skipped.
        if (day.size() < 2 || ParseInt(day.substr(0, 2)) > 6)
            continue;
        // Debits on 800 or 890 add to salaries and credits subtract, so a reversed entry cancels
        // out.
        if (isSalary(row.KariCode))
            period.salaries += static_cast<TaxYen>(AmountOrZero(row.KariKin));
        if (isSalary(row.KasiCode))
            period.salaries -= static_cast<TaxYen>(AmountOrZero(row.KasiKin));
    }
    return period;
}

std::optional<std::string> SpecifiedPeriodRefusal(TaxMethod method, const SpecifiedPeriod& period) {
    const SpecialTaxRule* rule = SpecialRuleOf(method);
    // Only a special rule can be refused here, and only when both figures are known and both
    // exceed the limit.
    if (!rule || !period.known || period.sales <= kSmallBusinessLimit ||
        period.salaries <= kSmallBusinessLimit)
        return std::nullopt;
    return "特定期間（" + std::to_string(period.year) + "年1月～6月）の課税売上高 " +
           Yen(period.sales) + " と給与等の支払額 " + Yen(period.salaries) +
           " がともに1,000万円を超えるため、" + std::string(rule->label) +
           "は使えません（消費税法9条の2、" + std::string(rule->law) +
           "）。\n簡易課税で計算してください";
}

std::optional<TaxPeriodStart> RegisteredStartIn(const Books& books, int year) {
    const std::optional<TaxPeriodStart> start = DateIn(books.Details.etax.registered, year);
    // A registration on January 1 covers the whole year, so it is treated the same as none.
    if (!start || (start->month == 1 && start->day == 1))
        return std::nullopt;
    return start;
}

TaxRateRow RateForMethod(const TaxRateRow& rate, TaxMethod method,
                         std::optional<TaxPeriodStart> registered) {
    TaxRateRow row = rate;
    const SpecialTaxRule* rule = SpecialRuleOf(method);
    if (rule)
        row.deemedRatio = rule->deemedRatio;
    // The 2割特例 starts in its first year in month firstMonth. Without a registration day, the
    // period then begins on day 1 of that month.
    if (!registered && rule && row.year == rule->firstYear && rule->firstMonth > 1)
        registered = TaxPeriodStart{rule->firstMonth, 1};
    // The start only ever moves later. A row from 1/1 with registration on 10/1 begins 10/1, while
    // a row already from 10/1 with registration on 3/1 keeps 10/1.
    if (registered && (registered->month > row.firstMonth ||
                       (registered->month == row.firstMonth && registered->day > row.firstDay))) {
        row.firstMonth = registered->month;
        row.firstDay = registered->day;
    }
    return row;
}

TaxRateRow RateForBooks(const Books& books, const TaxRateRow& rate, TaxMethod method) {
    return RateForMethod(rate, method, RegisteredStartIn(books, rate.year));
}

TaxYen TaxFromBooks(const Books& books, const std::vector<TaxRateRow>& rates, TaxMethod method) {
    std::vector<TaxLines> periods;
    for (const TaxRateRow& rate : rates) {
        const TaxRateRow row = RateForBooks(books, rate, method);
        // Each rate period is computed with no interim payment or other entry.
        periods.push_back(ComputeTaxReturn(row, TaxableSales(books, row), {}));
    }
    if (periods.empty())
        return 0;
    return periods.size() == 1 ? periods[0][26] : CombinedTaxLines(periods[0], periods[1])[26];
}

std::string CheaperMethodLine(TaxYen simplified, TaxYen special, TaxMethod specialMethod) {
    const std::string label(TaxMethodLabel(specialMethod));
    // Two lines: the figures of both on the second, so that a narrow box shows them whole.
    const std::string both =
        "\n（簡易課税 " + Yen(simplified) + "・" + label + " " + Yen(special) + "）";
    // Equal amounts get their own sentence, so the difference below is always positive.
    if (simplified == special)
        return "どちらの方法でも税額は同じです" + both;
    const bool specialCheaper = special < simplified;
    return (specialCheaper ? label : std::string("簡易課税")) + "の方が " +
           Yen(specialCheaper ? simplified - special : special - simplified) + " 少なくなります" +
           both;
}

std::string TaxPeriodText(const TaxLines& lines, int year) {
    if (lines.periodFirstMonth == 1 && lines.periodFirstDay == 1)
        return {};
    const std::string y = std::to_string(year) + "年";
    return "課税期間 " + y + std::to_string(lines.periodFirstMonth) + "月" +
           std::to_string(lines.periodFirstDay) + "日～" + y + "12月31日";
}

}  // namespace morvane
