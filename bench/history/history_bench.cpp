// Opening and saving a 9,999-row year with a journal history of 50,000 entries,
// against the same year without a history.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "bench/large_demo_year.h"
#include "cli/demo_year.h"
#include "core/books/ctrl_file.h"
#include "core/books/save_year.h"
#include "core/books/stored_log.h"
#include "core/books/swk_file.h"
#include "core/books/text_file.h"
#include "core/books/year_log.h"
#include "core/engine/journal_edits.h"
#include "core/engine/open_year.h"
#include "core/engine/recount.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 50000;

// The 9,999-row demo year; with `entries`, a history of that many corrections
// ending with the journal as it is.
std::string MakeRoot(int entries) {
    std::random_device rd;
    const fs::path root =
        fs::temp_directory_path() / ("morvane-hist-bench-" + std::to_string(rd()));
    morvane::Books b = cli::WriteDemoYear(root.string(), "2016", nullptr);
    bench::RepeatRowsTo(b, 9999);
    morvane::WriteSwkFile(b);
    morvane::SilentMessages silent;
    morvane::RecountTotals(b, silent, morvane::RecountMode::AfterCarryOver);
    morvane::WriteCtrlFile(b);
    fs::remove(b.LogFile);
    if (entries > 0) {
        const std::string hash = morvane::JournalHash(b.SwkArray, b.SwkCount);
        std::vector<morvane::LogEntry> log{
            morvane::StartEntry(b.SwkArray, b.SwkCount, "2016/01/04 09:00:00")};
        for (int k = 1; k < entries; ++k) {
            morvane::LogEntry e;
            e.when = "2016/06/01 09:00:00";
            e.kind = morvane::LogKind::Correct;
            e.journalHash = hash;
            const int i = (k * 7919) % b.SwkCount;
            e.rows = {{morvane::LogOp::Before, i, b.SwkArray[i]},
                      {morvane::LogOp::After, i, b.SwkArray[i]}};
            log.push_back(std::move(e));
        }
        // As saves leave a long history: the older entries in the earlier part, the
        // last ones in 仕訳履歴.txt.
        const std::size_t latest = 1000;
        morvane::LogEnd end;
        std::vector<morvane::LogEntry> older(log.begin(), log.end() - latest);
        const std::string earlier = morvane::ChainedLogBytes({}, older, b.TargetYear, end);
        std::ofstream(morvane::LogPartFiles(b).front(), std::ios::binary) << earlier;
        std::ofstream(b.LogFile, std::ios::binary) << morvane::ChainedLogBytes(
            {}, std::vector<morvane::LogEntry>(log.end() - latest, log.end()), b.TargetYear, end);
        // The end's mark, as the saves leave it.
        std::ofstream(morvane::LogPartFiles(b).back(), std::ios::binary)
            << morvane::LogEndMarkBytes({end, earlier.size()});
    }
    return root.string();
}

void Open(benchmark::State& state, int entries) {
    const std::string root = MakeRoot(entries);
    for (auto _ : state) {
        morvane::Books books;
        morvane::SilentMessages silent;
        morvane::LoadYearBooks(books, root, "2016", false, silent);
        if (books.Log.outside)
            state.SkipWithError("the history does not end with the journal");
        benchmark::DoNotOptimize(books.SwkCount);
    }
    fs::remove_all(root);
}

// One correction and the save, as the menu's save after it; the generations
// of the saves before are removed outside the timing.
void Save(benchmark::State& state, int entries) {
    const std::string root = MakeRoot(entries);
    const std::string history =
        (fs::path(root) / "Y2016" / std::string(morvane::kJournalLogFileName)).string();
    morvane::Books books;
    morvane::SilentMessages silent;
    morvane::LoadYearBooks(books, root, "2016", false, silent);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(fs::path(root) / "Y2016" / "backup");
        if (entries == 0) {
            // Each save is the first of a year opened without a history.
            fs::remove(history);
            fs::remove(morvane::LogPartFiles(books).front());
            morvane::OpenJournalLog(books);
        }
        morvane::SwkInput in;
        in.MonDay = "06/01";
        in.Comnt = "訂正 " + std::to_string(++k);
        state.ResumeTiming();
        morvane::CorrectJournalRow(books, silent, in, 10);
        morvane::Notebook notebook;
        morvane::SaveYearFiles(books, notebook, books.MemoFile, silent);
    }
    const std::string earlier = morvane::LogPartFiles(books).front();
    state.counters["history_MB"] =
        static_cast<double>(fs::file_size(history) +
                            (fs::exists(earlier) ? fs::file_size(earlier) : 0)) /
        1e6;
    fs::remove_all(root);
}

void BM_Open9999RowsWithoutHistory(benchmark::State& state) {
    Open(state, 0);
}
void BM_Open9999RowsWith50000Entries(benchmark::State& state) {
    Open(state, kEntries);
}
void BM_Save9999RowsWithoutHistory(benchmark::State& state) {
    Save(state, 0);
}
void BM_Save9999RowsWith50000Entries(benchmark::State& state) {
    Save(state, kEntries);
}

BENCHMARK(BM_Open9999RowsWithoutHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open9999RowsWith50000Entries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save9999RowsWithoutHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save9999RowsWith50000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
