// The settings screen with a chart of over 1,000 accounts: 新規 of a sub-account
// and its 削除, each with the recomputation of levels and sums, the undo step
// and the grid refill, driven as the user does; and their undo and redo.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "headless_app.h"
#include "screens/settings/settings_screen.h"

namespace screens {
namespace {

// The default chart with 9 children and 81 grandchildren under each of 100 to 200.
struct LargeChart {
    // Adds 99 sub-accounts to the default chart, with codes 101–109, 111–119 and so on up to
    // 201–209. Each one gets nine children, for example 1011–1019, and every added account has
    // KisyuZanF 1000. That makes 990 accounts in all.
    LargeChart() {
        morvane::SetYearPaths(state.books, "/nonexistent", "2016");
        morvane::BuildDefaultChart(state.books);
        auto& chart = state.books.CtrlArray;
        for (int prefix = 10; prefix <= 20; ++prefix)
            for (int child = 1; child <= 9; ++child) {
                const std::string code = std::to_string(prefix) + std::to_string(child);
                morvane::TCtrlArray a;
                a.Code = morvane::StoredCode(code);
                a.Name = "補助" + code;
                a.KisyuZanF = 1000;
                chart.push_back(a);
                for (int grand = 1; grand <= 9; ++grand) {
                    a.Code = code + std::to_string(grand);
                    a.Name = "補助" + a.Code;
                    chart.push_back(a);
                }
            }
        // The new accounts were appended after the default chart. Sorting by code puts them in
        // place before CtrlCount, the levels and the grid are set from the vector.
        std::sort(chart.begin(), chart.end(),
                  [](const auto& x, const auto& y) { return x.Code < y.Code; });
        state.books.CtrlCount = static_cast<int>(chart.size());
        morvane::RecomputeLevels(state.books);
        screen.Refill();
        screen.Show();
    }
    // Drives the screen as a user would: choose the action, type the code, fill in the name,
    // opening balance and memo for 新規, then press the action button. Enabling the button directly
    // keeps the click from depending on the screen's own enabling logic.
    void Act(ui::RadioButton& action, const std::string& code) {
        screen.UserClick(action);
        screen.code.SetText(code);
        if (&action == &screen.newAction) {
            screen.name.SetText("建物付属設備 新館");
            screen.opening.SetText("1,200,000");
            screen.memo.SetText("2016年取得");
        }
        screen.actionButton.SetEnabled(true);
        screen.UserClick(screen.actionButton);
    }
    // Returns false only when no box showed text, the account count matches, and the grid holds
    // accounts − 9 rows; for example, 1,000 accounts must give 991 rows. Otherwise it marks the
    // benchmark skipped, preferring an error text over an info text.
    bool Failed(benchmark::State& bench, int accounts) {
        // Every box the chart's actions show is a refusal.
        const std::string& told =
            app.dialogs_.error.empty() ? app.dialogs_.info : app.dialogs_.error;
        if (told.empty() && state.books.CtrlCount == accounts &&
            screen.accountGrid.RowCount() == accounts - 10 + 1)
            return false;
        bench.SkipWithError(told.empty() ? "wrong account count" : told.c_str());
        return true;
    }

    HeadlessApp app;
    ProgramState state;
    SettingsScreen screen{app, state};
};

// Only the 新規 of the new code 211 is timed. The check and the 削除 that restores the chart run while
// timing is paused, so every iteration starts from the same chart.
void BM_NewSubAccount(benchmark::State& bench) {
    LargeChart chart;
    const int before = chart.state.books.CtrlCount;
    for (auto _ : bench) {
        chart.Act(chart.screen.newAction, "211");
        bench.PauseTiming();
        if (chart.Failed(bench, before + 1)) {
            // Timing is resumed before leaving the loop, so the library never sees the loop end
            // while paused.
            bench.ResumeTiming();
            break;
        }
        chart.Act(chart.screen.deleteAction, "211");
        bench.ResumeTiming();
    }
    bench.counters["accounts"] = before + 1;
}
BENCHMARK(BM_NewSubAccount)->Unit(benchmark::kMillisecond);

// The mirror of the benchmark above: the 新規 is untimed and only the 削除 is measured. The check
// expects the original account count.
void BM_DeleteSubAccount(benchmark::State& bench) {
    LargeChart chart;
    const int before = chart.state.books.CtrlCount;
    for (auto _ : bench) {
        bench.PauseTiming();
        chart.Act(chart.screen.newAction, "211");
        bench.ResumeTiming();
        chart.Act(chart.screen.deleteAction, "211");
        bench.PauseTiming();
        const bool failed = chart.Failed(bench, before);
        bench.ResumeTiming();
        if (failed)
            break;
    }
    bench.counters["accounts"] = before;
}
BENCHMARK(BM_DeleteSubAccount)->Unit(benchmark::kMillisecond);

// 元に戻す and やり直し of a 新規, each with the grid refill.
void BM_UndoRedoNewSubAccount(benchmark::State& bench) {
    // The 新規 is made once before the loop. Each iteration then times an undo, checks the original
    // count with timing paused, and times a redo, so the chart ends each iteration with the extra
    // account.
    LargeChart chart;
    const int before = chart.state.books.CtrlCount;
    chart.Act(chart.screen.newAction, "211");
    for (auto _ : bench) {
        chart.screen.UserClick(chart.screen.undoButton);
        bench.PauseTiming();
        const bool failed = chart.Failed(bench, before);
        bench.ResumeTiming();
        if (failed)
            break;
        chart.screen.UserClick(chart.screen.redoButton);
    }
    bench.counters["accounts"] = before + 1;
}
BENCHMARK(BM_UndoRedoNewSubAccount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens
