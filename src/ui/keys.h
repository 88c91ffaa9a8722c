#pragma once
// Keys, modifiers and mouse buttons of the input events.
// A handler consumes a key by setting it to Key::None (0).

#include <cstdint>

namespace ui {

enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    // '0'..'9' and 'A'..'Z' carry their character code; see DigitKey, LetterKey.
    D0 = '0',
    D9 = '9',
    A = 'A',
    Z = 'Z',
    PageUp = 0x100,
    PageDown,
    Home,
    End,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    F1 = 0x200,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Other = 0x300,  // any key the model has no name for (punctuation, IME keys)
};

constexpr Key DigitKey(int d) {
    return static_cast<Key>('0' + d);
}
constexpr Key LetterKey(char upper) {
    return static_cast<Key>(upper);
}

class Modifiers {
  public:
    constexpr Modifiers() = default;
    constexpr explicit Modifiers(std::uint8_t bits) : bits_(bits) {}
    constexpr Modifiers operator|(Modifiers o) const { return Modifiers(bits_ | o.bits_); }
    constexpr bool Has(Modifiers o) const { return (bits_ & o.bits_) == o.bits_ && o.bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint8_t Bits() const { return bits_; }
    friend constexpr bool operator==(Modifiers, Modifiers) = default;

  private:
    std::uint8_t bits_ = 0;
};

inline constexpr Modifiers NoMod{};
inline constexpr Modifiers Shift{1};
inline constexpr Modifiers Ctrl{2};
inline constexpr Modifiers Alt{4};

enum class MouseButton { Left, Right, Middle };

// The key a character is typed with (Key::Other for punctuation and non-ASCII).
Key KeyForChar(char32_t ch);
// The character a key produces in a key press, 0 when it produces none.
char32_t CharForKey(Key key, Modifiers mods);

}  // namespace ui
