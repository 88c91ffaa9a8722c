#pragma once
// 元に戻す / やり直し: the two buttons and Ctrl+Z / Ctrl+Y, the same on every
// screen that takes its changes back.

#include <optional>

#include "core/engine/undo_stack.h"
#include "ui/ui.h"

namespace screens {

enum class UndoDirection { Undo, Redo };

// Places the two buttons side by side, disabled until there is a step.
void PlaceUndoButtons(ui::Button& undo, ui::Button& redo, int left, int top, int width, int height);

inline void ShowUndoButtons(ui::Button& undo, ui::Button& redo, bool canUndo, bool canRedo) {
    undo.SetEnabled(canUndo);
    redo.SetEnabled(canRedo);
}

// Ctrl+Z or Ctrl+Y, taken from the key so that no field sees it.
std::optional<UndoDirection> TakeUndoKey(ui::Key& key, ui::Modifiers mods);

enum class StepTaken {
    Nothing,   // no step in that direction
    Made,      // the step is made on the books
    Mismatch,  // the books changed elsewhere: the history is emptied
};

template <class Step, class CarryOut>
StepTaken TakeStep(morvane::UndoStack<Step>& history, UndoDirection direction,
                   CarryOut&& carryOut) {
    const bool undo = direction == UndoDirection::Undo;
    if (!(undo ? history.CanUndo() : history.CanRedo()))
        return StepTaken::Nothing;
    const auto made = undo ? history.Undo(carryOut) : history.Redo(carryOut);
    return made ? StepTaken::Made : StepTaken::Mismatch;
}

}  // namespace screens
