// A bank statement of 5,000 lines read and matched against 200 rules, and its
// matched rows booked into the journal.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/bank/bank_rules.h"
#include "core/bank/import_booking.h"
#include "core/bank/import_proposals.h"
#include "core/bank/statement_reader.h"
#include "core/books/ctrl_file.h"
#include "core/books/messages.h"
#include "core/books/text_file.h"

namespace morvane {
namespace {

// Number of statement lines after the two header lines. The month formula in StatementBytes also
// divides by it, so the lines spread over the whole year.
constexpr int kLines = 5000;
// Total rule count. Rules() builds 150 rules that match nothing, then kRules - 150 - 1 = 49 tenant
// rules, then one final rule.
constexpr int kRules = 200;

// Pairs name index i % 4 with the number 100 + i % 50. For example, i = 7 gives kNames[3] followed
// by " 107". The pair repeats every 100 lines.
std::string Tenant(int i) {
    static const char* const kNames[] = {"ﾔﾏﾀﾞ ﾀﾛｳ", "ｶﾄｳ ﾊﾅｺ", "ｽｽﾞｷ ｼﾞﾛｳ", "ﾀﾅｶ ﾐﾁｺ"};
    return std::string(kNames[i % 4]) + " " + std::to_string(100 + i % 50);
}

// A CP932 statement: header, then 5,000 lines over the year with separate
// money columns, quoted amounts and half-width kana texts.
std::string StatementBytes() {
    TextFileWriter w;
    w.Line("ご利用明細,普通預金");
    w.Line("日付,摘要,お引出し,お預入れ,残高");
    for (int i = 0; i < kLines; ++i) {
        // The month runs 1 to 12: i = 0 gives 1, and i = 4999 gives 1 + 59988 / 5000 = 12. The day
        // stops at 28, so every date is valid in every month.
        const int month = 1 + i * 12 / kLines, day = 1 + i % 28;
        const std::string date = "2016/" + std::to_string(month) + "/" + std::to_string(day);
        // Lines whose index is a multiple of 3 are withdrawals; the other two in three are
        // deposits.
        const bool in = i % 3 != 0;
        const std::string text = in ? "振込 " + Tenant(i) : "ｶﾝﾘﾋ ﾐﾄﾞﾘ" + std::to_string(i % 7);
        // Only one of the two money columns is filled on each line, and the other is left empty.
        // The balance column is the same on every line.
        w.Line(date + "," + text + "," + (in ? "" : "\"5,400\"") + "," + (in ? "\"80,000\"" : "") +
               ",\"1,000,000\"");
    }
    return w.Bytes();
}

// 200 rules: the tenants' names (full-width, matched against half-width) come
// after 150 rules that match nothing, so most lines try most rules.
std::vector<BankRule> Rules() {
    std::vector<BankRule> rules;
    for (int i = 0; i < 150; ++i)
        rules.push_back({"ﾐｽﾏｯﾁ" + std::to_string(i), MoneyWay::Both, "860", "{摘要}", ""});
    static const char* const kFull[] = {"ヤマダ　タロウ", "カトウ　ハナコ", "スズキ　ジロウ",
                                        "タナカ　ミチコ"};
    // Adds 49 tenant rules, numbered 100 to 148, with the name index cycling by i % 4.
    for (int i = 0; i < kRules - 150 - 1; ++i)
        rules.push_back({std::string(kFull[i % 4]) + " " + std::to_string(100 + i), MoneyWay::In,
                         "700", "{月}分家賃", ""});
    // Pushed last, so any line that reaches it has already tried all 199 earlier rules.
    rules.push_back({"ｶﾝﾘﾋ", MoneyWay::Out, "860", "管理費", ""});
    return rules;
}

Books YearOf2016() {
    Books books;
    books.TargetYear = "2016";
    // Set with the target year before the chart is built; 2016 is a leap year.
    books.FebLastDay = "29";
    BuildDefaultChart(books);
    return books;
}

void BM_ReadStatement(benchmark::State& state) {
    const std::string bytes = StatementBytes();
    for (auto _ : state) {
        // Only parsing is timed here. No rules and no books are involved.
        const Statement st = ReadStatement(bytes, std::nullopt);
        benchmark::DoNotOptimize(st.lines.data());
    }
}
BENCHMARK(BM_ReadStatement)->Unit(benchmark::kMillisecond);

// Target: under 50 ms for reading and matching.
void BM_ReadAndMatch(benchmark::State& state) {
    const std::string bytes = StatementBytes();
    const Books books = YearOf2016();
    const std::vector<BankRule> rules = Rules();
    int matched = 0;
    for (auto _ : state) {
        const Statement st = ReadStatement(bytes, std::nullopt);
        // RuleMatcher is constructed inside the loop, so building it is part of the measured time.
        const auto proposals = ProposeRows(books, st, RuleMatcher(rules), "110");
        // Reset on every iteration, so the counter reports a single run rather than a sum over
        // runs.
        matched = 0;
        // The comparison yields a bool, which adds as 0 or 1.
        for (const Proposal& p : proposals) matched += p.state == ProposalState::Matched;
    }
    // Takes its value from the last iteration only.
    state.counters["matched"] = matched;
}
BENCHMARK(BM_ReadAndMatch)->Unit(benchmark::kMillisecond);

void BM_BookIntoEmptyJournal(benchmark::State& state) {
    const Books year = YearOf2016();
    // The statement is read and matched once, outside timing. Every iteration then books the same
    // proposals.
    const auto proposals = ProposeRows(year, ReadStatement(StatementBytes(), std::nullopt),
                                       RuleMatcher(Rules()), "110");
    SilentMessages messages;
    for (auto _ : state) {
        // Each iteration books into a fresh copy of the empty year. Without the copy, the journal
        // would keep the rows of earlier iterations and grow. Copying is excluded from timing.
        state.PauseTiming();
        Books books = year;
        state.ResumeTiming();
        const Booking b = BookProposals(books, messages, proposals);
        benchmark::DoNotOptimize(b.step.rows.data());
    }
}
BENCHMARK(BM_BookIntoEmptyJournal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
