#pragma once
// What changed on a control, as bits: an observer (the Qt adapter) updates only
// the part of its widget that the bits name.

#include <cstdint>

namespace ui {

enum class Change : std::uint32_t {
    Caption = 1u << 0,
    Text = 1u << 1,      // text of an entry field, memo lines
    Geometry = 1u << 2,  // Left, Top, Width, Height
    Enabled = 1u << 3,
    Visible = 1u << 4,
    Look = 1u << 5,       // colour, font, alignment, painted colour (focus)
    Behaviour = 1u << 6,  // ReadOnly, MaxLength, ImeMode, hint, tag, tab order, style flags
    Items = 1u << 7,      // combo box items
    Selection = 1u << 8,  // ItemIndex, Checked, caret, grid Row/Col
    Cells = 1u << 9,      // grid cell texts
    Layout = 1u << 10,    // grid counts, fixed rows/cols, widths, heights
    Scroll = 1u << 11,    // grid TopRow, LeftCol
    Focus = 1u << 12,     // the form's focused control
    Value = 1u << 13,     // progress bar range and position
    Window = 1u << 14,    // form: modal result, position, border, close box
};

class Changes {
  public:
    constexpr Changes() = default;
    constexpr Changes(Change c)
        : bits_(static_cast<std::uint32_t>(c)) {}  // NOLINT: implicit on purpose
    constexpr bool Has(Change c) const { return (bits_ & static_cast<std::uint32_t>(c)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Changes& operator|=(Changes o) {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr std::uint32_t Bits() const { return bits_; }

  private:
    std::uint32_t bits_ = 0;
};

constexpr Changes operator|(Changes a, Changes b) {
    return a |= b;
}
constexpr Changes operator|(Change a, Change b) {
    return Changes(a) |= b;
}

}  // namespace ui
