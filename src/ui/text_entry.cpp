/*
 * Holds the text, selection and limits of an entry field and applies user edits to them. Positions
 * and lengths count UTF-8 characters through utf8::Length and utf8::Sub. Key handling turns into
 * InsertText and DeleteAround, which build the new text and pass it to UserEdit. UserEdit sets the
 * modified flag, then runs AfterUserEdit and OnChange. SetText from code fires OnChange without
 * setting modified, and SetTextQuietly fires only Changed.
 */
#include "ui/text_entry.h"

#include <algorithm>

#include "text/utf8.h"
#include "ui/application.h"
#include "ui/form.h"

namespace ui {

TextEntry::TextEntry(ControlKind kind, std::string name) : Control(kind, std::move(name)) {
    SetColor(colors::Window);
}

int TextEntry::Length() const {
    return static_cast<int>(utf8::Length(text_));
}

void TextEntry::SetText(std::string text) {
    if (text == text_)
        return;
    SetTextQuietly(std::move(text));
    if (OnChange)
        OnChange(*this);
}

void TextEntry::SetTextQuietly(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    // After a text is set from code, the caret goes to the end with nothing selected.
    sel_start_ = Length();
    sel_length_ = 0;
    Changed(Change::Text | Change::Selection);
}

void TextEntry::SetMaxLength(int v) {
    if (v == max_length_)
        return;
    max_length_ = v;
    Changed(Change::Behaviour);
}

void TextEntry::SetReadOnly(bool v) {
    if (v == read_only_)
        return;
    read_only_ = v;
    Changed(Change::Behaviour);
}

void TextEntry::SetImeMode(ui::ImeMode v) {
    if (v == ime_mode_)
        return;
    ime_mode_ = v;
    Changed(Change::Behaviour);
}

void TextEntry::SetSelection(int start, int length) {
    const int n = Length();
    start = std::clamp(start, 0, n);
    // The length is clamped to the characters after start. With 5 characters, SetSelection(3, 10)
    // gives start 3, length 2, and SetSelection(-1, 2) gives start 0, length 2.
    length = std::clamp(length, 0, n - start);
    if (start == sel_start_ && length == sel_length_)
        return;
    sel_start_ = start;
    sel_length_ = length;
    Changed(Change::Selection);
}

void TextEntry::SelectAll() {
    SetSelection(0, Length());
}

std::string TextEntry::SelText() const {
    return utf8::Sub(text_, static_cast<std::size_t>(sel_start_),
                     static_cast<std::size_t>(sel_length_));
}

void TextEntry::SetFocusHighlight(bool v) {
    if (v == focus_highlight_)
        return;
    focus_highlight_ = v;
    Changed(Change::Look);
}

Color TextEntry::DisplayColor() const {
    // The form's focus colour is used only while the entry is highlighted and focused; otherwise a
    // default Color is returned.
    if (Highlighted() && Focused())
        return OwnerForm()->FocusColor();
    return Color();
}

void TextEntry::FocusGained() {
    if (auto_select_)
        SelectAll();
}

void TextEntry::UserEdit(std::string text, int caret) {
    text_ = std::move(text);
    sel_start_ = caret;
    sel_length_ = 0;
    modified_ = true;
    Changed(Change::Text | Change::Selection);
    AfterUserEdit();
    if (OnChange)
        OnChange(*this);
}

std::string TextEntry::LimitMessage() const {
    if (!limit_message_.empty())
        return limit_message_;
    // When no custom message is set, the default message is built from max_length_.
    return "半角相当の" + std::to_string(max_length_) + "桁を越えています";
}

bool TextEntry::InsertText(std::string_view text) {
    if (!Editable())
        return false;
    std::string piece(text);
    // A single-line field keeps only the text before the first CR or LF: pasting "ab\ncd" inserts
    // "ab", and text that starts with a line break inserts nothing.
    if (!MultiLine())
        piece = piece.substr(0, piece.find_first_of("\r\n"));
    if (piece.empty())
        return false;
    const auto start = static_cast<std::size_t>(sel_start_);
    // The piece replaces the selection. With text "hello", selection start 1 and length 3, the
    // piece "X" gives "hXo" with the caret at 2.
    const std::string joined = utf8::Sub(text_, 0, start) + piece +
                               utf8::Sub(text_, start + static_cast<std::size_t>(sel_length_));
    // The limit applies to App().WidthOf of the whole result, not to the character count, and a
    // value of 0 or less means no limit. Over the limit an Info message is shown and the text is
    // left as it was.
    if (max_length_ > 0 && App().WidthOf(joined) > static_cast<std::size_t>(max_length_)) {
        App().dialogs().Info(LimitMessage());
        return false;
    }
    UserEdit(joined, sel_start_ + static_cast<int>(utf8::Length(piece)));
    return true;
}

void TextEntry::DeleteAround(bool forward) {
    if (!Editable())
        return;
    int from = sel_start_, count = sel_length_;
    // With no selection, one character after the caret (forward) or before it (backward) is
    // removed. At the matching end of the text, nothing happens.
    if (count == 0) {
        if (forward && from >= Length())
            return;
        if (!forward && from == 0)
            return;
        if (!forward)
            --from;
        count = 1;
    }
    const auto f = static_cast<std::size_t>(from);
    UserEdit(utf8::Sub(text_, 0, f) + utf8::Sub(text_, f + static_cast<std::size_t>(count)), from);
}

void TextEntry::DefaultKeyDown(Key& key, Modifiers mods) {
    // mods == Ctrl means Ctrl alone, so Ctrl+Shift+A does not select all.
    const bool ctrl = mods == Ctrl;
    switch (key) {
        case Key::Left:
            // Left always moves to one before the selection start and collapses any selection.
            SetSelection(std::max(0, sel_start_ - 1), 0);
            break;
        case Key::Right:
            // With a selection, Right collapses to its end; otherwise it moves one character on,
            // and SetSelection clamps a move past the end.
            SetSelection(sel_start_ + sel_length_ + (sel_length_ ? 0 : 1), 0);
            break;
        case Key::Home:
            SetSelection(0, 0);
            break;
        case Key::End:
            SetSelection(Length(), 0);
            break;
        case Key::Delete:
            DeleteAround(true);
            break;
        default:
            if (!ctrl)
                return;
            if (key == LetterKey('A')) {
                SelectAll();
            } else if (key == LetterKey('C') || key == LetterKey('X')) {
                if (sel_length_ > 0)
                    App().SetClipboardText(SelText());
                if (key == LetterKey('X') && sel_length_ > 0)
                    DeleteAround(true);
            } else if (key == LetterKey('V')) {
                // Paste goes through InsertText, so the line-break and width rules apply.
                InsertText(App().ClipboardText());
            } else {
                return;
            }
    }
    // Zeroing key marks it consumed; keys that are not handled return earlier and keep their
    // value.
    key = Key::None;
}

void TextEntry::DefaultKeyPress(char32_t& ch) {
    if (ch == U'\b') {
        DeleteAround(false);
        ch = 0;
    } else if (ch >= 0x20 && ch != 0x7F) {
        InsertText(utf8::Encode(ch));
        ch = 0;
    }
}

}  // namespace ui
