// The largest previous year (9,999 rows) carried over into a year of 9,999 rows,
// and read as the other-year journal: both run on one click.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include <string>

#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/messages.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/engine/carry_over.h"
#include "core/engine/open_year.h"
#include "core/engine/other_year.h"
#include "core/engine/recount.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxRows = 9999;

// A year of 現金 against 賃貸料, saved as the program saves it.
void SaveYear(const std::string& root, const std::string& year) {
    // Rows count from 1, and every day falls in month 04 between the 10th and the 27th.
    morvane::Books b;
    morvane::SetYearPaths(b, root, year);
    morvane::BuildDefaultChart(b);
    b.SwkFileVer = "2";
    for (int i = 0; i < kMaxRows; ++i) {
        morvane::TSwkArray r;
        r.SerNo = std::to_string(i + 1);
        r.MonDay = "04/" + std::to_string(10 + i % 18);
        r.KariCode = "100";
        r.KariName = "現　金";
        r.KariKin = "1,000";
        r.KasiCode = "700";
        r.KasiName = "賃貸料";
        r.KasiKin = "1,000";
        r.Comnt = "家賃 " + std::to_string(i + 1);
        b.SwkArray.push_back(r);
    }
    // Kept equal to the number of rows pushed above.
    b.SwkCount = kMaxRows;
    // Creates the year's folder before the journal is written into it.
    morvane::ForceFileDir(b.SwkFile);
    morvane::WriteSwkFile(b);
    morvane::SilentMessages quiet;
    // Runs after WriteSwkFile, because the recount posts only when the journal file exists. The
    // control file written next then carries the recounted totals.
    morvane::RecountTotals(b, quiet, morvane::RecountMode::AfterCarryOver);
    morvane::WriteCtrlFile(b);
}

// The path member is initialised before the constructor body runs, so the folder and both years
// exist once construction finishes. The path includes the process id, and the destructor deletes
// the whole tree.
struct Root {
    Root() {
        fs::create_directories(path);
        SaveYear(path.string(), "2015");
        SaveYear(path.string(), "2016");
    }
    ~Root() { fs::remove_all(path); }
    fs::path path = fs::temp_directory_path() / ("morvane-bench-carry-" + std::to_string(getpid()));
};

void BM_CarryOverLargestYears(benchmark::State& state) {
    // Each benchmark creates its own Root, so it starts from freshly written files.
    Root root;
    morvane::Books books;
    morvane::SilentMessages quiet;
    // 2016 is opened once, outside timing. Every iteration carries 2015 over into the same books
    // again.
    morvane::LoadYearBooks(books, root.path.string(), "2016", false, quiet);
    for (auto _ : state) {
        morvane::CarryOverPreviousYear(books, root.path.string(), quiet);
        benchmark::DoNotOptimize(books.CtrlArray.data());
    }
}
BENCHMARK(BM_CarryOverLargestYears)->Unit(benchmark::kMillisecond);

void BM_ReadLargestOtherYear(benchmark::State& state) {
    Root root;
    for (auto _ : state) {
        // Each iteration reads the saved 2015 files from disk again.
        const morvane::OtherYearJournal journal =
            morvane::ReadOtherYearJournal(root.path.string(), "2015");
        benchmark::DoNotOptimize(journal.rows.data());
    }
}
BENCHMARK(BM_ReadLargestOtherYear)->Unit(benchmark::kMillisecond);

}  // namespace
