// 元に戻す / やり直し of the tenant actions.

#include <algorithm>

#include "screens/settings/tenant_screen.h"

namespace screens {

// Only a key that TakeUndoKey turns into a direction steps the tenant history.
void TenantScreen::FormKeyDown(ui::Key& key, ui::Modifiers mods) {
    if (const auto direction = TakeUndoKey(key, mods))
        UndoStep(*direction);
}

void TenantScreen::ShowUndoState() {
    const auto& history = state_.histories.tenants;
    ShowUndoButtons(undoButton, redoButton, history.CanUndo(), history.CanRedo());
}

void TenantScreen::UndoStep(UndoDirection direction) {
    const StepTaken taken = TakeStep(
        state_.histories.tenants, direction,
        [this](const morvane::TenantEdit& edit) { return morvane::ApplyTenantEdit(books_, edit); });
    if (taken == StepTaken::Nothing)
        return;
    ShowUndoState();
    // A mismatch only refreshes the buttons and reports it; the list and the input row stay as
    // they were.
    if (taken == StepTaken::Mismatch) {
        App().dialogs().Info("賃借人が変わったため\n元に戻す履歴を消しました");
        return;
    }
    FillTenantList();
    books_.TenantChanged = 1;
    ClearInput();
    MarkRow(0);
    // Clamps the remembered top row to the data rows: top_row_ 8 with 5 rows shows from row 4, and
    // an empty list gives row 1.
    tenantList.SetTopRow(std::max(1, std::min(top_row_, tenantList.RowCount() - 1)));
}

}  // namespace screens
