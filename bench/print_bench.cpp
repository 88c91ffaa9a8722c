// The printed documents of the largest year: the demo year grown to 9,999 journal
// rows. Each figure is the builders plus the PDF bytes (not written to disk).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/large_demo_year.h"
#include "cli/demo_year.h"
#include "core/books/messages.h"
#include "print/journal_pdf.h"
#include "print/ledger_pdf.h"
#include "print/statement_pdf.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kDate = "2016/12/31";

const morvane::Books& LargestYear() {
    static const morvane::Books books = [] {
        std::random_device rd;
        const fs::path root = fs::temp_directory_path() / ("morvane-bench-" + std::to_string(rd()));
        morvane::Books y2015 = cli::WriteDemoYear(root.string(), "2015", nullptr);
        morvane::Books y2016 = cli::WriteDemoYear(root.string(), "2016", &y2015);
        fs::remove_all(root);
        bench::RepeatRowsTo(y2016, 9999);
        // No two descriptions alike, as in books that say what each row is.
        for (morvane::TSwkArray& row : y2016.SwkArray) row.Comnt += " " + row.SerNo;
        return y2016;
    }();
    return books;
}

// Answers the income breakdown's deposit questions Yes, as the tool does.
class YesMessages : public morvane::Messages {
  public:
    void Info(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
};

void BM_StatementPdf9999Rows(benchmark::State& state) {
    const morvane::Books& books = LargestYear();
    YesMessages messages;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto sheets = morvane::print::CollectStatement(books, messages);
        bytes = morvane::print::RenderStatement(books, *sheets, kDate).size();
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_StatementPdf9999Rows)->Unit(benchmark::kMillisecond);

void BM_JournalPdf9999Rows(benchmark::State& state) {
    const morvane::Books& books = LargestYear();
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes =
            morvane::print::RenderArchive(morvane::print::JournalDocument(books, kDate))->size();
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_JournalPdf9999Rows)->Unit(benchmark::kMillisecond);

void BM_LedgerPdf9999Rows(benchmark::State& state) {
    const morvane::Books& books = LargestYear();
    YesMessages messages;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto document = morvane::print::LedgerDocument(books, messages, kDate);
        bytes = morvane::print::RenderArchive(*document)->size();
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_LedgerPdf9999Rows)->Unit(benchmark::kMillisecond);

}  // namespace
