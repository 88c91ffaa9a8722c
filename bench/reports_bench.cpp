// Every report of the largest year: 9,999 journal rows over a chart of 1,000
// accounts. Each figure is the builder plus the bytes of its print file (the
// file itself is not written, so the disk does not count).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"
#include "core/books/messages.h"
#include "core/books/text_fields.h"
#include "core/engine/code_index.h"
#include "core/engine/posting.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/income_breakdown.h"
#include "core/reports/journal_file.h"
#include "core/reports/ledger.h"
#include "core/reports/ledger_file.h"
#include "core/reports/ledger_list.h"
#include "core/reports/monthly_list.h"
#include "core/reports/profit_loss.h"
#include "core/reports/tax_return.h"
#include "core/reports/trial_balance.h"

namespace morvane {
namespace {

// The date passed to every PrintFileBytes call below.
constexpr const char* kDate = "2016/01/30";

// Stores the code with StoredCode and names the account after the code. Accounts in KisyuZanCodes
// open with 50000; all others get -1.
TCtrlArray NamedAccount(const std::string& code) {
    TCtrlArray a;
    a.Code = StoredCode(code);
    a.Name = "科目" + code;
    a.KisyuZanF = CodeInSet(code, KisyuZanCodes) ? 50000 : -1;
    return a;
}

// The default chart with named sub-accounts (three- and four-digit) under each
// line that takes entries, up to `size` accounts.
void LargeChart(Books& books, int size) {
    BuildDefaultChart(books);
    std::vector<TCtrlArray> lines = books.CtrlArray;
    // Tails 1 to 9 give three-digit codes and 10 to 99 give four-digit codes: prefix "10" becomes
    // "105" or "1012". Both loops stop once the chart holds size accounts.
    for (int tail = 1; tail <= 99 && books.CtrlArray.size() < static_cast<size_t>(size); ++tail) {
        for (const TCtrlArray& line : lines) {
            if (books.CtrlArray.size() == static_cast<size_t>(size))
                break;
            if (CodeInSet(line.Code, TotalLineCodes))
                continue;
            const std::string code = line.Code.substr(0, 2) + std::to_string(tail);
            books.CtrlArray.push_back(NamedAccount(code));
        }
    }
    // Sorted by stored code before the count is set and the levels are recomputed.
    std::sort(books.CtrlArray.begin(), books.CtrlArray.end(),
              [](const TCtrlArray& a, const TCtrlArray& b) { return a.Code < b.Code; });
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
    RecomputeLevels(books);
}

// Dated rows in order over months 1 to 13; one row in three touches cash.
void LargeJournal(Books& books, int rows) {
    std::vector<std::string> codes;
    for (const TCtrlArray& a : books.CtrlArray)
        if (!CodeInSet(a.Code, TotalLineCodes))
            codes.push_back(Trim(a.Code));
    // The fixed seed makes the same journal every run.
    std::mt19937 rng(2016);
    // Picks uniformly among the codes of accounts that take entries.
    auto any = [&] {
        return codes[std::uniform_int_distribution<size_t>(0, codes.size() - 1)(rng)];
    };
    for (int i = 0; i < rows; ++i) {
        TSwkArray r;
        r.SerNo = std::to_string(i + 1);
        // The same spread as months 1 to 13: i = 0 gives "01" and i = 9998 gives "13".
        r.MonDay = std::to_string(101 + i * 13 / rows).substr(1) + "/15";
        // Rows whose index is a multiple of 3 debit code 100.
        r.KariCode = i % 3 == 0 ? "100" : any();
        r.KasiCode = any();
        r.KariName = "借" + r.KariCode;
        r.KasiName = "貸" + r.KasiCode;
        // One amount, from 1 to 999,999, for both sides.
        r.KariKin = r.KasiKin = FormatComma(std::uniform_int_distribution<int>(1, 999999)(rng));
        r.Comnt = "摘要 " + r.SerNo;
        books.SwkArray.push_back(r);
    }
    books.SwkCount = rows;
}

struct LargestYear {
    LargestYear() {
        books.TargetYear = "2016";
        books.FebLastDay = "29";
        LargeChart(books, 1000);
        LargeJournal(books, 9999);
        // Built after LargeChart, so it covers every account. One index is shared by all 9,999
        // posts.
        const CodeIndex index(books);
        // Posts each row with use counts requested; Busiest ranks accounts by CnoUseSu.
        for (int i = 0; i < books.SwkCount; ++i)
            PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i, index);
    }
    // The account whose ledger is longest.
    const TCtrlArray& Busiest() const {
        // On a tie, max_element returns the first account in chart order.
        return *std::max_element(
            books.CtrlArray.begin(), books.CtrlArray.end(),
            [](const TCtrlArray& a, const TCtrlArray& b) { return a.CnoUseSu < b.CnoUseSu; });
    }

    Books books;
    SilentMessages messages;
};

// A function-local static, so the year is built once, on the first call from a benchmark before
// its loop. Every benchmark shares it afterwards.
LargestYear& Year() {
    static LargestYear year;
    return year;
}

void BM_LedgerOfBusiestAccount(benchmark::State& state) {
    LargestYear& y = Year();
    const TCtrlArray& a = y.Busiest();
    // Both code fields hold the trimmed code.
    const TCnoNameArray entry{Trim(a.Code), Trim(a.Code), a.Name, 0};
    std::vector<TMotoArray> moto;
    for (auto _ : state) {
        moto = BuildMoto(y.books, y.messages, a.Code).value();
        // The grid is built only so that building it is part of the timed work.
        const ReportGrid grid = MotoGrid(moto);
        benchmark::DoNotOptimize(PrintFileBytes(MotoPrintFile(y.books, entry, moto), kDate));
    }
    // Reports the length of the ledger built in the last iteration.
    state.counters["lines"] = static_cast<double>(moto.size());
}
BENCHMARK(BM_LedgerOfBusiestAccount)->Unit(benchmark::kMillisecond);

void BM_LedgerAccountList(benchmark::State& state) {
    LargestYear& y = Year();
    for (auto _ : state) benchmark::DoNotOptimize(BuildCnoNameArray(y.books));
}
BENCHMARK(BM_LedgerAccountList)->Unit(benchmark::kMillisecond);

void BM_ProfitAndLoss(benchmark::State& state) {
    LargestYear& y = Year();
    const MonthChoice year = WholeYearChoice();
    for (auto _ : state) {
        const ReportGrid grid = BuildSonekiReport(y.books, year);
        benchmark::DoNotOptimize(PrintFileBytes(SonekiPrintFile(y.books, grid, year), kDate));
    }
}
BENCHMARK(BM_ProfitAndLoss)->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State& state) {
    LargestYear& y = Year();
    const MonthChoice year = WholeYearChoice();
    for (auto _ : state) {
        const ReportGrid grid = BuildTaisyakuReport(y.books, year);
        benchmark::DoNotOptimize(PrintFileBytes(TaisyakuPrintFile(y.books, grid, year), kDate));
    }
}
BENCHMARK(BM_BalanceSheet)->Unit(benchmark::kMillisecond);

void BM_TrialBalance(benchmark::State& state) {
    LargestYear& y = Year();
    const MonthChoice year = WholeYearChoice();
    int rows = 0;
    for (auto _ : state) {
        const ReportGrid grid = BuildTrialBalance(y.books, y.messages, year);
        // One fewer than the grid's row count, taken from the last iteration.
        rows = grid.RowCount() - 1;
        benchmark::DoNotOptimize(PrintFileBytes(TrialBalancePrintFile(y.books, grid, year), kDate));
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);

void BM_MonthlyList(benchmark::State& state) {
    LargestYear& y = Year();
    const MonthChoice year = WholeYearChoice();
    for (auto _ : state) {
        const auto grid = BuildMonthlyList(y.books, y.messages, year);
        benchmark::DoNotOptimize(PrintFileBytes(MonthlyListPrintFile(y.books, *grid, year), kDate));
    }
}
BENCHMARK(BM_MonthlyList)->Unit(benchmark::kMillisecond);

void BM_JournalFile(benchmark::State& state) {
    LargestYear& y = Year();
    for (auto _ : state) benchmark::DoNotOptimize(PrintFileBytes(JournalPrintFile(y.books), kDate));
}
BENCHMARK(BM_JournalFile)->Unit(benchmark::kMillisecond);

// The largest year with 100 tenants, each row's description beginning with the
// name of one of them (the last tenants take the most searching).
const Books& YearWithTenants() {
    static const Books books = [] {
        // Works on a copy, so the shared year keeps its descriptions and has no tenants.
        Books b = Year().books;
        for (int t = 0; t < 100; ++t) {
            TTenantSyuArray tenant;
            tenant.TSName = "賃借人" + std::to_string(100 + t);
            tenant.TSKikan = "01/01--12/31";
            tenant.TSBgnTuki = 1;
            tenant.TSSikikin = "100000";
            b.TenantSyuArray.push_back(tenant);
        }
        b.TenantCount = 100;
        // Row i gets the prefix numbered 100 + i % 100, so row 0 gets 100 and row 199 gets 199.
        // Numbers 100 to 198 each prefix 100 rows; 199 prefixes 99 rows.
        for (int i = 0; i < b.SwkCount; ++i)
            b.SwkArray[i].Comnt =
                "賃借人" + std::to_string(100 + i % 100) + " " + b.SwkArray[i].Comnt;
        return b;
    }();
    return books;
}

void BM_IncomeBreakdown(benchmark::State& state) {
    const Books& books = YearWithTenants();
    SilentMessages messages;
    const MonthChoice year = WholeYearChoice();
    for (auto _ : state) {
        const auto grid = BuildIncomeBreakdown(books, messages, year);
        benchmark::DoNotOptimize(
            PrintFileBytes(IncomeBreakdownPrintFile(books, *grid, year), kDate));
    }
}
BENCHMARK(BM_IncomeBreakdown)->Unit(benchmark::kMillisecond);

void BM_TaxReturnOfTwoPeriods(benchmark::State& state) {
    LargestYear& y = Year();
    // Rows for "2019" from the built-in table. The code below indexes the first two rows.
    const std::vector<TaxRateRow> rates = TaxRateRowsOf(BuiltInTaxRateTable(), "2019");
    for (auto _ : state) {
        // Each period is computed on its own, and both are combined before the print file is
        // built.
        const TaxLines first = ComputeTaxReturn(rates[0], TaxableSales(y.books, rates[0]), {});
        const TaxLines second = ComputeTaxReturn(rates[1], TaxableSales(y.books, rates[1]), {});
        benchmark::DoNotOptimize(
            PrintFileBytes(TaxReturnPrintFile(y.books, CombinedTaxLines(first, second)), kDate));
    }
}
BENCHMARK(BM_TaxReturnOfTwoPeriods)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
