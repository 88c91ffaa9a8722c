// Undo and redo of the journal at 9,999 rows: 削除 of row 1 taken back and made
// again, and the memory the history holds for 100 steps.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"
#include "core/books/messages.h"
#include "core/books/text_fields.h"
#include "core/engine/code_change.h"
#include "core/engine/posting.h"
#include "core/engine/swk_history.h"
#include "core/engine/swk_rows.h"

namespace morvane {
namespace {

constexpr int kRows = 9999;

// The chart of a new year and 9,999 posted rows with descriptions.
Books PostedYear() {
    Books books;
    BuildDefaultChart(books);
    std::vector<std::string> codes;
    for (const TCtrlArray& a : books.CtrlArray)
        if (!CodeInSet(a.Code, TotalLineCodes))
            codes.push_back(Trim(a.Code));
    // A fixed seed makes every run build the same journal.
    std::mt19937 rng(9999);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < kRows; ++i) {
        TSwkArray r;
        r.SerNo = std::to_string(i + 1);
        // Spreads the rows over the months in order. For row 0, 101 becomes "01/15"; for row 9998,
        // 9998·12/9999 = 11, so 112 becomes "12/15".
        r.MonDay = std::to_string(101 + i * 12 / kRows).substr(1) + "/15";
        r.KariCode = codes[pick(0, static_cast<int>(codes.size()) - 1)];
        r.KasiCode = codes[pick(0, static_cast<int>(codes.size()) - 1)];
        r.KariKin = r.KasiKin = FormatComma(pick(1, 9999999));
        r.Comnt = "家賃 " + std::to_string(pick(101, 410)) + "号室";
        books.SwkArray.push_back(r);
    }
    books.SwkCount = kRows;
    SilentMessages messages;
    // Posts every row in turn, as entry would, so the deletions and undos below work on a journal
    // whose sums already hold each row.
    for (int i = 0; i < kRows; ++i)
        PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i);
    return books;
}

// Copies the row before deleting it, because the history needs its contents to put the row back at
// index 0.
void DeleteRowOne(Books& books, SwkHistory& history, Messages& messages) {
    const TSwkArray row = books.SwkArray[0];
    DeleteSwkRow(books, messages, 0);
    history.Record(RowRemoved{0, row});
}

// Only the undo is timed. The untimed redo deletes row 1 again, so each iteration undoes the same
// step. After the loop the row is deleted, so adding 1 reports 9,999.
void BM_UndoDeleteOfRowOne(benchmark::State& state) {
    Books books = PostedYear();
    SilentMessages messages;
    SwkHistory history;
    DeleteRowOne(books, history, messages);
    for (auto _ : state) {
        history.Undo(books, messages);
        state.PauseTiming();
        history.Redo(books, messages);
        state.ResumeTiming();
    }
    state.counters["rows"] = books.SwkCount + 1;
}
BENCHMARK(BM_UndoDeleteOfRowOne)->Unit(benchmark::kMillisecond);

// Only the redo is timed; the untimed undo brings row 1 back. The loop ends with the row restored,
// so SwkCount already reports 9,999.
void BM_RedoDeleteOfRowOne(benchmark::State& state) {
    Books books = PostedYear();
    SilentMessages messages;
    SwkHistory history;
    DeleteRowOne(books, history, messages);
    history.Undo(books, messages);
    for (auto _ : state) {
        history.Redo(books, messages);
        state.PauseTiming();
        history.Undo(books, messages);
        state.ResumeTiming();
    }
    state.counters["rows"] = books.SwkCount;
}
BENCHMARK(BM_RedoDeleteOfRowOne)->Unit(benchmark::kMillisecond);

// Bytes held by 100 steps of one kind: deletions of row 1, corrections, and
// bulk changes of the most used code back and forth.
void BM_MemoryOfHundredSteps(benchmark::State& state) {
    Books books = PostedYear();
    SilentMessages messages;
    std::size_t deletes = 0, corrections = 0, codeChanges = 0;
    for (auto _ : state) {
        Books b = books;
        SwkHistory history;
        for (int i = 0; i < 100; ++i) DeleteRowOne(b, history, messages);
        deletes = history.MemoryBytes();
        // Clearing between the three series makes each measure cover one kind of step. The working
        // copy b keeps every change, so the corrections run on a journal that is 100 rows shorter.
        history.Clear();
        for (int i = 0; i < 100; ++i) {
            const TSwkArray before = b.SwkArray[i];
            TSwkArray after = before;
            after.Comnt = "訂正 " + std::to_string(i);
            ReplaceWholeRow(b, messages, after, i);
            history.Record(RowReplaced{i, before, after});
        }
        corrections = history.MemoryBytes();
        history.Clear();
        const std::string code = b.SwkArray[0].KariCode;
        // Swaps the first row's debit code with 100, or with 110 when that code is 100. Even steps
        // go forward and odd steps go back, giving 50 changes each way.
        const std::string other = code == "100" ? "110" : "100";
        for (int i = 0; i < 100; ++i) {
            const bool back = i % 2 == 1;
            CodeSwap swap = PlanCodeChange(b, back ? other : code, back ? code : other, "変更");
            ApplyCodeSwap(b, messages, swap);
            history.Record(std::move(swap));
        }
        codeChanges = history.MemoryBytes();
    }
    state.counters["deletes_bytes"] = static_cast<double>(deletes);
    state.counters["corrections_bytes"] = static_cast<double>(corrections);
    state.counters["code_changes_bytes"] = static_cast<double>(codeChanges);
    // Counts only the journal vector's elements in the original books. Text held outside each
    // TSwkArray is not included.
    state.counters["journal_bytes"] =
        static_cast<double>(books.SwkArray.size() * sizeof(TSwkArray));
}
// A single iteration suffices, because the counters report bytes, not time.
BENCHMARK(BM_MemoryOfHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace morvane
