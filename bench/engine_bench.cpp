// Full recount, statement figures, saving and opening of the largest year: 9,999
// journal rows over a chart of 1,000 accounts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"
#include "core/books/messages.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/open_year.h"
#include "core/engine/recount.h"
#include "core/engine/statements.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Copies the default chart first, then adds the first two characters of each non-total line
// followed by one of 16 tails. The break leaves only the inner loop; once the chart reaches size,
// every later tail breaks at once.
void BuildChart(Books& books, int size) {
    BuildDefaultChart(books);
    const std::vector<TCtrlArray> lines = books.CtrlArray;
    for (const char* tail :
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12", "21", "22", "31", "05", "06"}) {
        for (const TCtrlArray& line : lines) {
            if (static_cast<int>(books.CtrlArray.size()) == size)
                break;
            if (CodeInSet(line.Code, TotalLineCodes))
                continue;
            TCtrlArray a;
            a.Code = StoredCode(line.Code.substr(0, 2) + tail);
            // Accounts in KisyuZanCodes get an opening balance of 1000; all others get -1.
            a.KisyuZanF = CodeInSet(a.Code, KisyuZanCodes) ? 1000 : -1;
            books.CtrlArray.push_back(a);
        }
    }
    // Sorts by stored code, then sets the count and recomputes levels on the final, sorted chart.
    std::sort(books.CtrlArray.begin(), books.CtrlArray.end(),
              [](const TCtrlArray& a, const TCtrlArray& b) { return a.Code < b.Code; });
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
    RecomputeLevels(books);
}

void BuildJournal(Books& books, int rows) {
    // Only accounts that take entries are candidates; total lines are left out.
    std::vector<std::string> codes;
    for (const TCtrlArray& a : books.CtrlArray)
        if (!CodeInSet(a.Code, TotalLineCodes))
            codes.push_back(Trim(a.Code));
    // The fixed seed makes every run build the same journal.
    std::mt19937 rng(9999);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < rows; ++i) {
        TSwkArray r;
        r.SerNo = std::to_string(i + 1);
        // The month runs 1 to 13: i = 9998 gives 1 + 129974 / 9999 = 13. The substr(1) of 100 +
        // month gives two digits, such as "01" or "13".
        const int month = 1 + i * 13 / rows;
        r.MonDay = std::to_string(100 + month).substr(1) + "/15";
        r.KariCode = codes[pick(0, static_cast<int>(codes.size()) - 1)];
        r.KasiCode = codes[pick(0, static_cast<int>(codes.size()) - 1)];
        // Both sides carry the same amount, so every row balances. Amounts range from 1 to
        // 9,999,999.
        r.KariKin = r.KasiKin = FormatComma(pick(1, 9999999));
        books.SwkArray.push_back(r);
    }
    books.SwkCount = rows;
}

// The recount posts only when the journal file exists.
struct LargestYear {
    LargestYear() {
        dir =
            fs::temp_directory_path() / ("morvane-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        books.SwkFile = (dir / "Siwake.txt").string();
        // Writes a placeholder journal file so that the recount posts.
        std::ofstream(books.SwkFile) << "journal";
        BuildChart(books, 1000);
        BuildJournal(books, 9999);
        books.DeductionAmount = 650000;
    }
    ~LargestYear() { fs::remove_all(dir); }

    fs::path dir;
    Books books;
};

void BM_RecountTotals(benchmark::State& state) {
    LargestYear year;
    SilentMessages messages;
    for (auto _ : state) {
        // Each iteration recounts the same books again, starting from whatever the previous
        // recount left.
        RecountTotals(year.books, messages, RecountMode::AfterCarryOver);
        benchmark::DoNotOptimize(year.books.CtrlArray.data());
    }
    state.counters["accounts"] = year.books.CtrlCount;
    state.counters["rows"] = year.books.SwkCount;
    // Reads the first account of the sorted chart.
    state.counters["use_100"] = year.books.CtrlArray[0].CnoUseSu;
}
BENCHMARK(BM_RecountTotals)->Unit(benchmark::kMillisecond);

void BM_ComputeStatements13(benchmark::State& state) {
    LargestYear year;
    StatementFigures figures;
    for (auto _ : state) {
        figures = ComputeStatements(year.books, 13);
        benchmark::DoNotOptimize(figures.taisyaku.data());
    }
    state.counters["assets_end"] = static_cast<double>(figures.taisyaku[24].KinEndF);
}
BENCHMARK(BM_ComputeStatements13)->Unit(benchmark::kMillisecond);

// Journal and control file saved as one step, with their backups, synced to disk.
void BM_SaveYear(benchmark::State& state) {
    LargestYear year;
    Books& books = year.books;
    // Paths are set before the loop, so every save lands under the temporary folder.
    SetYearPaths(books, year.dir.string(), "2016");
    Notebook notebook;
    SilentMessages messages;
    for (auto _ : state) {
        // Both flags are raised before each call, so every iteration starts from the same flag
        // state whatever SaveYearFiles leaves in them.
        books.SwkChanged = books.CtrlChanged = 1;
        SaveYearFiles(books, notebook, books.MemoFile, messages);
    }
    // Measured after the loop, from the file the last save wrote.
    state.counters["journal_bytes"] = static_cast<double>(fs::file_size(books.SwkFile));
}
BENCHMARK(BM_SaveYear)->Unit(benchmark::kMillisecond);

// Opening as the program does: the lock, both files read, levels computed.
void BM_OpenYear(benchmark::State& state) {
    LargestYear year;
    SetYearPaths(year.books, year.dir.string(), "2016");
    year.books.SwkFileVer = "2";
    year.books.SwkChanged = year.books.CtrlChanged = 1;
    Notebook notebook;
    SilentMessages messages;
    // One untimed save writes the files that each iteration then opens.
    SaveYearFiles(year.books, notebook, year.books.MemoFile, messages);
    for (auto _ : state) {
        // Each iteration opens into empty books.
        Books books;
        LoadYearBooks(books, year.dir.string(), "2016", false, messages);
        benchmark::DoNotOptimize(books.SwkArray.data());
    }
}
BENCHMARK(BM_OpenYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
