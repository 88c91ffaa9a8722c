/*
 * Runs the income-breakdown and consumption-tax exports for the command line. ParseSet turns each
 * --set argument into a period, a prompted line and a parsed entry. WorkTax checks the books and
 * the method in turn and loads the year's rate rows. It then computes one set of tax lines per
 * rate period from the taxable sales, combining two periods into one. ExportTax writes the result
 * as a print file, and ExportTaxXtx writes it as e-Tax data after a refusal check of its own. Each
 * prints the path written or returns 1 after a refusal told on messages.
 */
#include "cli/export_income_tax.h"

#include "cli/deposit_messages.h"
#include "cli/usage_error.h"
#include "core/books/text_fields.h"
#include "core/reports/etax_tax_return.h"
#include "core/reports/income_breakdown.h"
#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"
#include "core/reports/taxable_sales.h"

namespace cli {

namespace {

using morvane::TaxPromptEntry;

// One parsed --set: period 1 unless the text starts with "2:".
struct TaxSet {
    int period = 1;
    int line = 0;
    TaxPromptEntry entry;
};

int LineNumber(const std::string& text, const std::string& set) {
    // Only one or two digits pass, so stoi below cannot throw. Whether the number is a prompted
    // line is left to TaxPromptFor.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError("--set の行は 3 5 6 10 15 16 21 のどれかです: " + set);
    return std::stoi(text);
}

TaxSet ParseSet(const std::string& set) {
    const std::size_t eq = set.find('=');
    if (eq == std::string::npos)
        throw UsageError("--set は 行=金額 で指定してください: " + set);
    std::string line = set.substr(0, eq);
    TaxSet result;
    // A prefix is taken only when something follows the colon. "2:16=5000" gives period 2 and line
    // "16", while "2:" alone is left to fail in LineNumber.
    if (line.size() > 2 && line[1] == ':' && (line[0] == '1' || line[0] == '2')) {
        result.period = line[0] - '0';
        line = line.substr(2);
    }
    result.line = LineNumber(line, set);
    const auto prompt = morvane::TaxPromptFor(result.line);
    if (!prompt)
        throw UsageError("--set の行は 3 5 6 10 15 16 21 のどれかです: " + set);
    // The amount after '=' is read with that line's own rounding.
    result.entry = morvane::ReadTaxPromptText(set.substr(eq + 1), prompt->rounding);
    if (result.entry.kind == TaxPromptEntry::Kind::NotDigits)
        throw UsageError(std::string(morvane::kTaxNotDigits) + ": " + set);
    return result;
}

}  // namespace

int ExportIncome(const morvane::Books& books, const std::string& dataRoot,
                 const morvane::MonthChoice& month, const std::string& date,
                 PrintingMessages& messages, std::ostream& out, std::ostream& err) {
    DepositMessages deposit(messages, err);
    const auto grid = morvane::BuildIncomeBreakdown(books, deposit, month);
    if (!grid)
        return 1;
    out << morvane::WritePrintFile(morvane::PrintFolder(dataRoot, books),
                                   morvane::IncomeBreakdownPrintFile(books, *grid, month), date)
        << '\n';
    return 0;
}

namespace {

// The year's return worked out as asked; none after a refusal told on messages.
struct WorkedTax {
    std::vector<morvane::TaxRateRow> rates;  // as the method uses them
    morvane::TaxMethod method = morvane::TaxMethod::Simplified;
    morvane::TaxLines lines;
};

morvane::TaxMethod MethodOf(const std::string& name) {
    // An empty --method means the simplified method.
    if (name.empty())
        return morvane::TaxMethod::Simplified;
    const auto method = morvane::TaxMethodFromName(name);
    if (!method)
        throw UsageError("--method は simplified、2wari か 3wari です: " + name);
    return *method;
}

std::optional<WorkedTax> WorkTax(const morvane::Books& books, const std::string& dataRoot,
                                 const TaxRequest& request, PrintingMessages& messages,
                                 std::ostream& err) {
    std::vector<TaxSet> parsed;
    // All sets are parsed first, so a malformed --set is a usage error even when the books would
    // be refused.
    for (const std::string& set : request.sets) parsed.push_back(ParseSet(set));
    WorkedTax worked;
    worked.method = MethodOf(request.method);
    // Refusals are checked in this order, each returning none: not a simplified-tax year, an empty
    // journal, a method not allowed in the target year, a specified-period refusal, then the
    // line-16 base.
    if (books.TaxSimplified != 1) {
        messages.Info("消費税の設定が免税です。消費税申告書は簡易課税の年次で作ります");
        return std::nullopt;
    }
    if (books.SwkCount == 0) {
        messages.Info(std::string(morvane::kTaxNoJournal));
        return std::nullopt;
    }
    if (!morvane::MethodAllowedInYear(worked.method, morvane::ParseInt(books.TargetYear))) {
        messages.Info(std::string(morvane::MethodYearRefusal(worked.method)));
        return std::nullopt;
    }
    if (const auto refusal = morvane::SpecifiedPeriodRefusal(
            worked.method, morvane::SpecifiedPeriodOf(books, dataRoot))) {
        messages.Info(*refusal);
        return std::nullopt;
    }
    // Line (16) decides whether the method may be used at all (消費税法37条 and
    // the special rules' own condition).
    for (const TaxSet& set : parsed)
        if (set.line == 16 && set.entry.kind == TaxPromptEntry::Kind::Amount)
            if (const auto refusal = morvane::MethodBaseRefusal(worked.method, set.entry.value)) {
                messages.Info(*refusal);
                return std::nullopt;
            }
    // Each rate row of the target year is adapted to these books and this method; a year whose
    // rate changed has two rows.
    for (const morvane::TaxRateRow& rate :
         morvane::TaxRateRowsOf(morvane::LoadTaxRateTable(dataRoot), books.TargetYear))
        worked.rates.push_back(morvane::RateForBooks(books, rate, worked.method));
    if (worked.rates.empty()) {
        messages.Info(std::string(morvane::kTaxNoRate));
        return std::nullopt;
    }
    // Period 2 needs a second rate row. ParseSet yields only 1 or 2, so this fires only for "2:"
    // in a single-rate year.
    for (const TaxSet& set : parsed)
        if (set.period > static_cast<int>(worked.rates.size()))
            throw UsageError("この年次の税率の期間は一つです: --set 2:" + std::to_string(set.line));
    std::vector<morvane::TaxLines> periods;
    // Each period takes only its own sets and the taxable sales of its month range. The sales
    // breakdown goes to err, which keeps stdout for the path.
    for (int p = 1; p <= static_cast<int>(worked.rates.size()); ++p) {
        std::vector<std::pair<int, TaxPromptEntry>> entries;
        for (const TaxSet& set : parsed)
            if (set.period == p)
                entries.emplace_back(set.line, set.entry);
        const morvane::TaxRateRow& rate = worked.rates[p - 1];
        const morvane::SalesBreakdown sales =
            morvane::TaxableSalesBreakdown(books, rate.firstMonth, rate.lastMonth, rate.firstDay);
        for (const std::string& line : morvane::SalesBreakdownLines(sales)) err << line << '\n';
        periods.push_back(morvane::ComputeTaxReturn(rate, sales.taxable, entries));
    }
    // With two periods the lines are combined; with one they are used as computed.
    worked.lines =
        periods.size() == 1 ? periods[0] : morvane::CombinedTaxLines(periods[0], periods[1]);
    return worked;
}

}  // namespace

int ExportTax(const morvane::Books& books, const std::string& dataRoot, const TaxRequest& request,
              PrintingMessages& messages, std::ostream& out, std::ostream& err) {
    const std::optional<WorkedTax> worked = WorkTax(books, dataRoot, request, messages, err);
    if (!worked)
        return 1;
    out << morvane::WritePrintFile(
               morvane::PrintFolder(dataRoot, books),
               morvane::TaxReturnPrintFile(books, worked->lines, worked->method), request.date)
        << '\n';
    return 0;
}

int ExportTaxXtx(const morvane::Books& books, const std::string& dataRoot,
                 const TaxRequest& request, PrintingMessages& messages, std::ostream& out,
                 std::ostream& err) {
    const auto rates =
        morvane::TaxRateRowsOf(morvane::LoadTaxRateTable(dataRoot), books.TargetYear);
    // This e-Tax check runs before WorkTax on its own load of the rate table, and MethodOf here is
    // the first to throw on a bad method name.
    if (const auto refusal = morvane::EtaxTaxRefusal(books, rates, MethodOf(request.method))) {
        messages.Info(std::string(*refusal));
        return 1;
    }
    const std::optional<WorkedTax> worked = WorkTax(books, dataRoot, request, messages, err);
    if (!worked)
        return 1;
    // WorkTax returns a value only when there is at least one rate row, so rates[0] is present.
    out << morvane::WriteEtaxTaxReturn(books, {worked->rates[0], worked->method, worked->lines},
                                       morvane::PrintFolder(dataRoot, books), request.date)
        << '\n';
    return 0;
}

}  // namespace cli
