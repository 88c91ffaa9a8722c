/*
 * Converts between typed characters and Key values in both directions. Digits and upper-case
 * letters use their own character code as the Key value, so those conversions are casts.
 * KeyForChar folds lower case onto the upper-case key, and CharForKey returns 0 when Ctrl or Alt
 * keeps a key from producing a character.
 */
#include "ui/keys.h"

namespace ui {

Key KeyForChar(char32_t ch) {
    if (ch >= U'0' && ch <= U'9')
        return static_cast<Key>(ch);
    if (ch >= U'A' && ch <= U'Z')
        return static_cast<Key>(ch);
    if (ch >= U'a' && ch <= U'z')
        return static_cast<Key>(ch - U'a' + U'A');
    switch (ch) {
        case U'\b':
            return Key::Backspace;
        case U'\t':
            return Key::Tab;
        case U'\r':
        case U'\n':
            return Key::Enter;
        case 0x1B:
            return Key::Escape;
        case U' ':
            return Key::Space;
        default:
            return Key::Other;
    }
}

char32_t CharForKey(Key key, Modifiers mods) {
    const int k = static_cast<int>(key);
    const bool plain = !mods.Has(Ctrl) && !mods.Has(Alt);
    if (key >= Key::D0 && key <= Key::D9)
        return plain ? static_cast<char32_t>(k) : 0;
    if (key >= Key::A && key <= Key::Z) {
        if (!plain)
            return 0;
        // Shift keeps the upper-case code; without it 'Q' (81) gives 81 - 65 + 97 = 113, 'q'.
        return mods.Has(Shift) ? static_cast<char32_t>(k) : static_cast<char32_t>(k - 'A' + 'a');
    }
    // Backspace, Enter and Escape produce their character whatever the modifiers, while Tab falls
    // to the default and produces 0.
    switch (key) {
        case Key::Backspace:
            return U'\b';
        case Key::Enter:
            return U'\r';
        case Key::Escape:
            return 0x1B;
        case Key::Space:
            return plain ? U' ' : 0;
        default:
            return 0;
    }
}

}  // namespace ui
