// 元に戻す / やり直し of the chart's actions: the accounts added, corrected or
// deleted come back with their parents' opening sums.

#include "core/engine/chart_edit.h"
#include "screens/settings/settings_screen.h"

namespace screens {

void SettingsScreen::FormKeyDown(ui::Key& key, ui::Modifiers mods) {
    if (const auto direction = TakeUndoKey(key, mods))
        UndoStep(*direction);
}

void SettingsScreen::ShowUndoState() {
    const auto& history = state_.histories.chart;
    ShowUndoButtons(undoButton, redoButton, history.CanUndo(), history.CanRedo());
}

void SettingsScreen::UndoStep(UndoDirection direction) {
    const StepTaken taken = TakeStep(
        state_.histories.chart, direction,
        [this](const morvane::ChartEdit& edit) { return morvane::ApplyChartEdit(books_, edit); });
    if (taken == StepTaken::Made) {
        AfterChartChange();
    } else if (taken == StepTaken::Mismatch) {
        ShowUndoState();
        App().dialogs().Info("勘定科目が変わったため\n元に戻す履歴を消しました");
    }
}

}  // namespace screens
