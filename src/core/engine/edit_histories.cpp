/*
 * Records undo steps for the chart, tenant and model lists of Books and applies tenant and model
 * steps back onto them. Each list is live only up to a separate count. Counted cuts a list to that
 * count, so a diff compares a snapshot taken before the change with the live prefix only.
 * ApplyCounted writes an edit back and moves the count to the list's new length.
 */
#include "core/engine/edit_histories.h"

namespace morvane {

namespace {

template <class T>
std::vector<T> Counted(const std::vector<T>& list, int count) {
    // Precondition: 0 <= count <= list.size(). Entries past count are left out of the copy, so
    // they never show up in a diff.
    return std::vector<T>(list.begin(), list.begin() + count);
}

template <class T>
void RecordSlices(UndoStack<SliceEdit<T>>& history, const std::vector<T>& before,
                  const std::vector<T>& now) {
    SliceEdit<T> edit = DiffSlices(before, now);
    // A diff that finds no change records nothing, so the history gets no empty step.
    if (!edit.Empty())
        history.Record(std::move(edit));
}

template <class T>
bool ApplyCounted(std::vector<T>& list, int& count, const SliceEdit<T>& edit) {
    // Cutting the list to its count first makes it the same list the diff was taken from before
    // ApplySlice checks and changes it.
    list.resize(count);
    if (!ApplySlice(list, edit))
        return false;
    // The count follows the new size, so an edit that adds or removes entries moves the count with
    // it.
    count = static_cast<int>(list.size());
    return true;
}

}  // namespace

void RecordChartChange(UndoStack<ChartEdit>& history, const std::vector<TCtrlArray>& before,
                       const Books& books) {
    const auto edit = DiffCharts(before, Counted(books.CtrlArray, books.CtrlCount));
    // No value from DiffCharts means the change cannot be kept as one step. The whole history is
    // cleared, so older steps are never applied to a chart they no longer fit.
    if (!edit)
        history.Clear();
    else if (!edit->Empty())
        history.Record(*edit);
}

void RecordTenantChange(UndoStack<TenantEdit>& history, const std::vector<TTenantSyuArray>& before,
                        const Books& books) {
    RecordSlices(history, before, Counted(books.TenantSyuArray, books.TenantCount));
}

void RecordMdlChange(UndoStack<MdlEdit>& history, const std::vector<TSwkMdlArray>& before,
                     const Books& books) {
    RecordSlices(history, before, Counted(books.SwkMdlArray, books.SwkMdlCount));
}

bool ApplyTenantEdit(Books& books, const TenantEdit& edit) {
    return ApplyCounted(books.TenantSyuArray, books.TenantCount, edit);
}

bool ApplyMdlEdit(Books& books, const MdlEdit& edit) {
    return ApplyCounted(books.SwkMdlArray, books.SwkMdlCount, edit);
}

}  // namespace morvane
