/*
 * Records and replays a change of at most one account in the chart. DiffCharts pairs each old row
 * with its new one through PartingIndex and Aligned, and keeps as patches only the rows that still
 * differ once their parent index has moved for the inserted or removed row. ApplyChartEdit first
 * lets Holds confirm the chart is the edit's starting point, then inserts or erases the row,
 * shifts the other parent indices and writes the patches last, so patched rows keep their stored
 * values.
 */
#include "core/engine/chart_edit.h"

#include <cstddef>
#include <utility>

namespace morvane {

namespace {

using Shape = ChartEdit::Shape;

// Where a parent index of the chart before the edit points after it.
int ShiftedParent(int parent, Shape shape, int index) {
    // With index 2: after an add, parents 2 and 3 become 3 and 4; after a remove, parent 3 becomes
    // 2 and parent 2 stays. Negative parents are left as they are.
    if (parent < 0)
        return parent;
    if (shape == Shape::Added && parent >= index)
        return parent + 1;
    if (shape == Shape::Removed && parent > index)
        return parent - 1;
    return parent;
}

TCtrlArray Shifted(TCtrlArray a, Shape shape, int index) {
    a.TotLvl = ShiftedParent(a.TotLvl, shape, index);
    return a;
}

// The first index at which the codes of the longer chart and the shorter one part.
int PartingIndex(const std::vector<TCtrlArray>& longer, const std::vector<TCtrlArray>& shorter) {
    std::size_t i = 0;
    while (i < shorter.size() && longer[i].Code == shorter[i].Code) ++i;
    // When every code of the shorter chart matches, the extra row is the last one and the result
    // is shorter.size().
    return static_cast<int>(i);
}

// Index in the other chart of an account that stays; -1 for the one added or removed.
int Aligned(int i, Shape shape, int index) {
    if (shape == Shape::Same || i < index)
        return i;
    if (shape == Shape::Added)
        return i + 1;
    return i == index ? -1 : i - 1;
}

bool Holds(const Books& books, const ChartEdit& edit) {
    const int n = books.CtrlCount;
    // The row to remove must still sit unchanged at its index, and each patch's before-row must
    // match, so an edit is refused on a chart that has moved on.
    if (edit.shape == Shape::Removed &&
        (edit.index >= n || !(books.CtrlArray[edit.index] == edit.row)))
        return false;
    if (edit.shape == Shape::Added && edit.index > n)
        return false;
    for (const ChartPatch& p : edit.patches)
        if (p.beforeIndex >= n || !(books.CtrlArray[p.beforeIndex] == p.before))
            return false;
    return true;
}

}  // namespace

ChartEdit Reversed(const ChartEdit& edit) {
    ChartEdit back = edit;
    // Index and row stay as they are: the row added at index is the row removed from index when
    // undone.
    back.shape = edit.shape == Shape::Added     ? Shape::Removed
                 : edit.shape == Shape::Removed ? Shape::Added
                                                : Shape::Same;
    for (ChartPatch& p : back.patches) {
        std::swap(p.beforeIndex, p.afterIndex);
        std::swap(p.before, p.after);
    }
    return back;
}

std::optional<ChartEdit> DiffCharts(const std::vector<TCtrlArray>& before,
                                    const std::vector<TCtrlArray>& after) {
    ChartEdit edit;
    if (after.size() == before.size() + 1) {
        edit.shape = Shape::Added;
        edit.index = PartingIndex(after, before);
        edit.row = after[edit.index];
    } else if (before.size() == after.size() + 1) {
        edit.shape = Shape::Removed;
        edit.index = PartingIndex(before, after);
        edit.row = before[edit.index];
    } else if (before.size() != after.size()) {
        return std::nullopt;
    }
    // With equal sizes the shape stays Same with index 0, so each row pairs with itself; a
    // differing code at a paired position means more than one account changed.
    for (int i = 0; i < static_cast<int>(before.size()); ++i) {
        const int j = Aligned(i, edit.shape, edit.index);
        if (j < 0)
            continue;
        if (before[i].Code != after[j].Code)
            return std::nullopt;
        if (!(Shifted(before[i], edit.shape, edit.index) == after[j]))
            edit.patches.push_back({i, j, before[i], after[j]});
    }
    return edit;
}

bool ApplyChartEdit(Books& books, const ChartEdit& edit) {
    if (!Holds(books, edit))
        return false;
    auto& chart = books.CtrlArray;
    chart.resize(books.CtrlCount);
    if (edit.shape == Shape::Added)
        chart.insert(chart.begin() + edit.index, edit.row);
    else if (edit.shape == Shape::Removed)
        chart.erase(chart.begin() + edit.index);
    books.CtrlCount = static_cast<int>(chart.size());
    if (edit.shape != Shape::Same) {
        for (int i = 0; i < books.CtrlCount; ++i) {
            // The inserted row already carries parent indices of the new chart.
            if (edit.shape == Shape::Added && i == edit.index)
                continue;
            chart[i].TotLvl = ShiftedParent(chart[i].TotLvl, edit.shape, edit.index);
        }
    }
    for (const ChartPatch& p : edit.patches) chart[p.afterIndex] = p.after;
    return true;
}

}  // namespace morvane
