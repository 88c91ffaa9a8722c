#pragma once
// A Qt key press as the model's key, modifiers and typed character.

#include <QKeyEvent>

#include "ui/keys.h"

namespace qt {

struct KeyStroke {
    ui::Key key = ui::Key::None;
    ui::Modifiers mods;
    char32_t ch = 0;  // 0 when the key types nothing
};

KeyStroke ToKeyStroke(const QKeyEvent& event);
ui::Modifiers ToModifiers(Qt::KeyboardModifiers m);

}  // namespace qt
