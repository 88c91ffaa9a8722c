// The journal screen with the largest year (9,999 rows): filling the list, and
// the actions 新規 at the end, 前に挿入 before row 1 and 削除 of row 1, each with
// its list update and the negative-balance watch, driven as the user does.

#include <benchmark/benchmark.h>

#include <string>

#include "core/books/ctrl_file.h"
#include "core/books/messages.h"
#include "core/books/save_year.h"
#include "core/engine/posting.h"
#include "headless_app.h"
#include "screens/journal/journal_screen.h"

namespace screens {
namespace {

constexpr int kMaxRows = 9999;

// The default chart and `rows` rows of 現金 against 賃貸料, posted.
struct Year {
    explicit Year(int rows) {
        morvane::SetYearPaths(state.books, "/nonexistent", "2016");
        morvane::BuildDefaultChart(state.books);
        morvane::SilentMessages quiet;
        for (int i = 0; i < rows; ++i) {
            morvane::TSwkArray r;
            r.SerNo = std::to_string(i + 1);
            r.MonDay = (i < 9000 ? "04/" : "12/") + std::to_string(10 + i % 18);
            r.KariCode = "100";
            r.KariName = "現　金";
            r.KariKin = "1,000";
            r.KasiCode = "700";
            r.KasiName = "賃貸料";
            r.KasiKin = "1,000";
            r.Comnt = "家賃 " + std::to_string(i + 1);
            state.books.SwkArray.push_back(r);
            state.books.SwkCount = i + 1;
            morvane::PostSwkRow(state.books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                                morvane::Count::UseCounts, i);
        }
        screen.YearOpened();
        screen.Show();
    }

    void Choose(ui::RadioButton& action) {
        action.SetChecked(false);
        screen.UserClick(action);
    }
    // The row of the input row, then the action button.
    void Act(ui::RadioButton& action, const std::string& serNo) {
        Choose(action);
        if (!serNo.empty())
            screen.serialNumber.SetText(serNo);
        if (&action != &screen.deleteAction) {
            screen.monthDay.SetText("04/01");
            screen.debitCode.SetText("100");
            screen.debitName.SetText("現　金");
            screen.debitAmount.SetText("2,000");
            screen.creditCode.SetText("700");
            screen.creditName.SetText("賃貸料");
            screen.creditAmount.SetText("2,000");
            screen.description.SetText("新しい行");
        }
        screen.UserClick(screen.actionButton);
    }
    // The action left `rows` rows, or an error box was shown.
    bool Failed(benchmark::State& bench, int rows) {
        if (app.dialogs_.error.empty() && state.books.SwkCount == rows &&
            screen.journalList.Cell(3, rows) == std::to_string(rows))
            return false;
        bench.SkipWithError(app.dialogs_.error.empty() ? "wrong row count"
                                                       : app.dialogs_.error.c_str());
        return true;
    }

    HeadlessApp app;
    ProgramState state;
    JournalScreen screen{app, state};
};

void BM_FillList(benchmark::State& bench) {
    Year year(kMaxRows);
    for (auto _ : bench) {
        bench.PauseTiming();
        year.screen.journalList.SetRowCount(2);  // every row is written afresh
        bench.ResumeTiming();
        year.screen.FillSwkList();
    }
    if (year.screen.journalList.Cell(15, kMaxRows) != "家賃 9999")
        bench.SkipWithError("not filled");
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

// One action timed, then (untimed) the action that puts the journal back.
void TimeAction(benchmark::State& bench, int rows, int after, ui::RadioButton& (*action)(Year&),
                const std::string& serNo, ui::RadioButton& (*undo)(Year&),
                const std::string& undoSerNo) {
    Year year(rows);
    for (auto _ : bench) {
        year.Act(action(year), serNo);
        bench.PauseTiming();
        if (year.Failed(bench, after)) {
            bench.ResumeTiming();
            break;
        }
        year.Act(undo(year), undoSerNo);
        bench.ResumeTiming();
    }
}

ui::RadioButton& New(Year& y) {
    return y.screen.newAction;
}
ui::RadioButton& Delete(Year& y) {
    return y.screen.deleteAction;
}
ui::RadioButton& Insert(Year& y) {
    return y.screen.insertAction;
}

void BM_NewRowAtTheEnd(benchmark::State& bench) {
    TimeAction(bench, kMaxRows - 1, kMaxRows, New, "", Delete, std::to_string(kMaxRows));
}
BENCHMARK(BM_NewRowAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_InsertBeforeRowOne(benchmark::State& bench) {
    TimeAction(bench, kMaxRows - 1, kMaxRows, Insert, "1", Delete, "1");
}
BENCHMARK(BM_InsertBeforeRowOne)->Unit(benchmark::kMillisecond);

void BM_DeleteRowOne(benchmark::State& bench) {
    TimeAction(bench, kMaxRows, kMaxRows - 1, Delete, "1", Insert, "1");
}
BENCHMARK(BM_DeleteRowOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens
