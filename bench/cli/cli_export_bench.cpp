// Every export of the command-line tool: opening the year from its files and
// writing every print file, for the 2016 demo year and for a 9,999-row year.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "bench/large_demo_year.h"
#include "cli/commands.h"
#include "cli/demo_year.h"

namespace {

namespace fs = std::filesystem;

// Creates a folder with a random name. 2015 is written first and passed to 2016 as its previous
// year. Only the large case grows 2016 to 9,999 rows.
std::string MakeRoot(bool large) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("morvane-bench-" + std::to_string(rd()));
    morvane::Books y2015 = cli::WriteDemoYear(root.string(), "2015", nullptr);
    morvane::Books y2016 = cli::WriteDemoYear(root.string(), "2016", &y2015);
    if (large)
        bench::GrowTo9999(y2016);
    return root.string();
}

void ExportAll(benchmark::State& state, bool large) {
    const std::string root = MakeRoot(large);
    // Seven report kinds are exported on every iteration.
    const char* reports[] = {"journal", "pl", "bs", "monthly", "trial", "ledger", "accounts"};
    for (auto _ : state) {
        std::ostringstream out;
        for (const char* report : reports) {
            // Fresh options for each report, all using the same closing date.
            cli::ExportOptions options;
            options.report = report;
            options.date = "2016/12/31";
            // A nonzero return marks the benchmark as skipped, with the report's name as the
            // message. The remaining reports in that iteration still run.
            if (cli::ExportReport(root, "2016", options, out) != 0)
                state.SkipWithError(report);
        }
        // All seven exports write into one stream, so this covers their combined output.
        benchmark::DoNotOptimize(out.str());
    }
    // Runs after the timing loop, so cleanup is not measured.
    fs::remove_all(root);
}

void BM_ExportEveryReportDemo2016(benchmark::State& state) {
    ExportAll(state, false);
}
void BM_ExportEveryReport9999Rows(benchmark::State& state) {
    ExportAll(state, true);
}

BENCHMARK(BM_ExportEveryReportDemo2016)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportEveryReport9999Rows)->Unit(benchmark::kMillisecond);

}  // namespace
