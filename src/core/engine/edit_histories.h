#pragma once
// The undo histories of the settings and model screens for the open year: the
// chart of accounts, the tenants and the models. Each keeps the changes, not
// copies of the lists, and ends when the year is left.

#include <vector>

#include "core/books/books.h"
#include "core/engine/chart_edit.h"
#include "core/engine/slice_edit.h"
#include "core/engine/undo_stack.h"

namespace morvane {

using TenantEdit = SliceEdit<TTenantSyuArray>;
using MdlEdit = SliceEdit<TSwkMdlArray>;

struct EditHistories {
    UndoStack<ChartEdit> chart;
    UndoStack<TenantEdit> tenants;
    UndoStack<MdlEdit> models;

    void Clear() {
        chart.Clear();
        tenants.Clear();
        models.Clear();
    }
};

// Record what changed since `before` (nothing when nothing did). A chart change
// of more than one account cannot be taken back in steps: the history ends.
void RecordChartChange(UndoStack<ChartEdit>& history, const std::vector<TCtrlArray>& before,
                       const Books& books);
void RecordTenantChange(UndoStack<TenantEdit>& history, const std::vector<TTenantSyuArray>& before,
                        const Books& books);
void RecordMdlChange(UndoStack<MdlEdit>& history, const std::vector<TSwkMdlArray>& before,
                     const Books& books);

// Make an edit on the books with the list's count following; false, changing
// nothing, when the list is not the one the edit starts from.
bool ApplyTenantEdit(Books& books, const TenantEdit& edit);
bool ApplyMdlEdit(Books& books, const MdlEdit& edit);

}  // namespace morvane
