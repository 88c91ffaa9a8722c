/*
 * Places the two undo buttons with their captions and hints, and turns Ctrl+Z or Ctrl+Y into a
 * direction for undo or redo.
 */
#include "screens/common/undo_buttons.h"

#include "screens/common/place.h"

namespace screens {

void PlaceUndoButtons(ui::Button& undo, ui::Button& redo, int left, int top, int width,
                      int height) {
    Place(undo, "元に戻す", left, top, width, height);
    undo.SetHint("直前の変更を元に戻します（Ctrl+Z）");
    Place(redo, "やり直し", left + width + 6, top, width, height);
    redo.SetHint("元に戻した変更をやり直します（Ctrl+Y）");
    for (ui::Button* b : {&undo, &redo}) {
        b->SetShowHint(true);
        b->SetEnabled(false);
    }
}

std::optional<UndoDirection> TakeUndoKey(ui::Key& key, ui::Modifiers mods) {
    // Only Ctrl on its own counts, so for example Ctrl+Shift+Z passes through untouched.
    if (mods != ui::Ctrl || (key != ui::LetterKey('Z') && key != ui::LetterKey('Y')))
        return std::nullopt;
    const UndoDirection direction =
        key == ui::LetterKey('Y') ? UndoDirection::Redo : UndoDirection::Undo;
    // Clearing the key keeps the focused field from also acting on it.
    key = ui::Key::None;
    return direction;
}

}  // namespace screens
