/*
 * Turns a Qt key event into a KeyStroke. NamedKey maps the key code, ToModifiers maps Shift,
 * Control and Alt, and TypedChar derives the character from the event's text. ToKeyStroke calls
 * them in that order because the character depends on the final key and modifiers.
 */
#include "qt/key_map.h"

namespace qt {
namespace {

// Digits, letters and F1 to F12 are mapped by their offset into a range, e.g. Qt::Key_F3 is two
// past Key_F1 and gives ui::Key::F1 plus 2, so the model's F keys must be consecutive. A key not
// listed gives Other.
ui::Key NamedKey(int k) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return ui::DigitKey(k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return ui::LetterKey(static_cast<char>('A' + (k - Qt::Key_A)));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<ui::Key>(static_cast<int>(ui::Key::F1) + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace:
            return ui::Key::Backspace;
        case Qt::Key_Tab:
        // Backtab counts as Tab; ToKeyStroke adds the Shift.
        case Qt::Key_Backtab:
            return ui::Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::Key::Enter;
        case Qt::Key_Escape:
            return ui::Key::Escape;
        case Qt::Key_Space:
            return ui::Key::Space;
        case Qt::Key_PageUp:
            return ui::Key::PageUp;
        case Qt::Key_PageDown:
            return ui::Key::PageDown;
        case Qt::Key_Home:
            return ui::Key::Home;
        case Qt::Key_End:
            return ui::Key::End;
        case Qt::Key_Left:
            return ui::Key::Left;
        case Qt::Key_Up:
            return ui::Key::Up;
        case Qt::Key_Right:
            return ui::Key::Right;
        case Qt::Key_Down:
            return ui::Key::Down;
        case Qt::Key_Insert:
            return ui::Key::Insert;
        case Qt::Key_Delete:
            return ui::Key::Delete;
        default:
            return ui::Key::Other;
    }
}

// The character the key types: printable text, or Backspace, Enter, Escape, Tab.
char32_t TypedChar(const QKeyEvent& event, ui::Key key, ui::Modifiers mods) {
    // With Control or Alt held a key types nothing, so shortcuts never turn into typed characters.
    if (mods.Has(ui::Ctrl) || mods.Has(ui::Alt))
        return 0;
    switch (key) {
        case ui::Key::Backspace:
            return U'\b';
        case ui::Key::Enter:
            return U'\r';
        case ui::Key::Escape:
            return 0x1B;
        case ui::Key::Tab:
            return U'\t';
        default:
            break;
    }
    // Any other key types only a single printable code point: text of several code points, or a
    // control character below 0x20 or 0x7F, gives 0.
    const QList<uint> ucs4 = event.text().toUcs4();
    if (ucs4.size() != 1 || ucs4[0] < 0x20 || ucs4[0] == 0x7F)
        return 0;
    return static_cast<char32_t>(ucs4[0]);
}

}  // namespace

ui::Modifiers ToModifiers(Qt::KeyboardModifiers m) {
    ui::Modifiers mods;
    if (m & Qt::ShiftModifier)
        mods = mods | ui::Shift;
    if (m & Qt::ControlModifier)
        mods = mods | ui::Ctrl;
    if (m & Qt::AltModifier)
        mods = mods | ui::Alt;
    return mods;
}

KeyStroke ToKeyStroke(const QKeyEvent& event) {
    KeyStroke s;
    s.key = NamedKey(event.key());
    s.mods = ToModifiers(event.modifiers());
    // NamedKey folds Backtab into Tab, so Shift is forced on here to keep it apart from a plain
    // Tab, whatever modifiers Qt reported.
    if (event.key() == Qt::Key_Backtab)
        s.mods = s.mods | ui::Shift;
    s.ch = TypedChar(event, s.key, s.mods);
    return s;
}

}  // namespace qt
