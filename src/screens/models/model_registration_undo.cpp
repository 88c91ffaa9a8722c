// 元に戻す / やり直し of the model actions; a range deleted, moved or copied is
// one step.

#include "screens/models/model_registration_screen.h"

namespace screens {

// Keys that TakeUndoKey recognises take one step through the models' history. Each step reaches
// the books through ApplyMdlEdit, and the selection and the list are rebuilt only after a step
// that landed.
void ModelRegistrationScreen::FormKeyDown(ui::Key& key, ui::Modifiers mods) {
    if (const auto direction = TakeUndoKey(key, mods))
        UndoStep(*direction);
}

void ModelRegistrationScreen::ShowUndoState() {
    const auto& history = state_.histories.models;
    ShowUndoButtons(undoButton, redoButton, history.CanUndo(), history.CanRedo());
}

void ModelRegistrationScreen::UndoStep(UndoDirection direction) {
    const StepTaken taken = TakeStep(
        state_.histories.models, direction,
        [this](const morvane::MdlEdit& edit) { return morvane::ApplyMdlEdit(books_, edit); });
    if (taken == StepTaken::Nothing)
        return;
    // After a mismatch the selection and the list are left as they are, and only the buttons are
    // refreshed before the message.
    if (taken == StepTaken::Mismatch) {
        ShowUndoState();
        App().dialogs().Info("仕訳モデルが変わったため\n元に戻す履歴を消しました");
        return;
    }
    ResetMdlSelection();
    AfterListChange();
}

}  // namespace screens
