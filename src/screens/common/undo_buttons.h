#pragma once
// 元に戻す / やり直し: the two buttons and Ctrl+Z / Ctrl+Y, the same on every
// screen that takes its changes back.

#include <functional>
#include <optional>
#include <string>
#include <utility>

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

// A screen's buttons and keys over one history: carryOut makes a step on the
// books (false when they are not in the state it starts from), shown then
// follows a step made; a history that no longer fits is emptied and told.
template <class Step>
class UndoWiring {
  public:
    struct Parts {
        ui::Button& undo;
        ui::Button& redo;
        morvane::UndoStack<Step>& history;
        std::function<bool(const Step&)> carryOut;
        std::function<void()> shown;
        std::string mismatchText;
    };

    UndoWiring(ui::Form& form, Parts parts) : form_(form), parts_(std::move(parts)) {
        parts_.undo.OnClick = [this](ui::Control&) { Take(UndoDirection::Undo); };
        parts_.redo.OnClick = [this](ui::Control&) { Take(UndoDirection::Redo); };
        form_.SetKeyPreview(true);
        form_.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers mods) {
            if (const auto direction = TakeUndoKey(key, mods))
                Take(*direction);
        };
    }
    UndoWiring(const UndoWiring&) = delete;
    UndoWiring& operator=(const UndoWiring&) = delete;

    void ShowState() {
        ShowUndoButtons(parts_.undo, parts_.redo, parts_.history.CanUndo(),
                        parts_.history.CanRedo());
    }

  private:
    void Take(UndoDirection direction) {
        auto& history = parts_.history;
        const bool undo = direction == UndoDirection::Undo;
        if (!(undo ? history.CanUndo() : history.CanRedo()))
            return;
        const auto made = undo ? history.Undo(parts_.carryOut) : history.Redo(parts_.carryOut);
        ShowState();
        if (made)
            parts_.shown();
        else
            form_.App().dialogs().Info(parts_.mismatchText);
    }

    ui::Form& form_;
    Parts parts_;
};

}  // namespace screens
