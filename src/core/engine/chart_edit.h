#pragma once
// The change an account action makes to the chart: at most one account added
// or removed, and the accounts whose fields the recount changed (parents'
// opening sums, levels). Parent indices that only moved with the added or
// removed row are not kept; they are moved again when the edit is made.

#include <optional>
#include <vector>

#include "core/books/books.h"

namespace morvane {

struct ChartPatch {
    int beforeIndex = 0, afterIndex = 0;
    TCtrlArray before, after;
};

struct ChartEdit {
    enum class Shape { Same, Added, Removed };
    Shape shape = Shape::Same;
    int index = 0;   // of the added or removed account
    TCtrlArray row;  // the account added or removed
    std::vector<ChartPatch> patches;

    bool Empty() const { return shape == Shape::Same && patches.empty(); }
};

ChartEdit Reversed(const ChartEdit& edit);

// Nothing when the charts differ by more than one account added or removed.
std::optional<ChartEdit> DiffCharts(const std::vector<TCtrlArray>& before,
                                    const std::vector<TCtrlArray>& after);

// Makes the edit on the chart; false, changing nothing, when the chart is not
// the one the edit starts from.
bool ApplyChartEdit(Books& books, const ChartEdit& edit);

}  // namespace morvane
