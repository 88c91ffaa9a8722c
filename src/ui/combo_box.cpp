/*
 * Keeps a combo box's item list, ItemIndex and text in step. Setters called from code change them
 * without OnChange. SelectItem, which the arrow keys and typed characters use, also sets Modified
 * and fires OnChange. In DropDown style the text is free and ItemIndex follows an exact match of
 * it. In DropDownList style these setters leave the text as an item's text or empty.
 */
#include "ui/combo_box.h"

#include <algorithm>

#include "text/utf8.h"

namespace ui {

ComboBox::ComboBox(std::string name) : TextEntry(ControlKind::ComboBox, std::move(name)) {}

void ComboBox::SetStyle(ComboStyle v) {
    if (v == style_)
        return;
    style_ = v;
    Changed(Change::Behaviour);
}

void ComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // A new list drops the old choice. A pick list also empties its text, since the old text need
    // not be an item now.
    item_index_ = -1;
    Changed(Change::Items | Change::Selection);
    if (style_ == ComboStyle::DropDownList)
        SetTextQuietly("");
}

void ComboBox::AddItem(std::string item) {
    items_.push_back(std::move(item));
    Changed(Change::Items);
}

void ComboBox::SetItemIndex(int index) {
    // Any out-of-range index means none: 5 with three items clears both the selection and the
    // text.
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    SetIndexOnly(index);
    SetTextQuietly(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)]);
}

void ComboBox::SetDropDownCount(int v) {
    if (v == drop_down_count_)
        return;
    drop_down_count_ = v;
    Changed(Change::Behaviour);
}

void ComboBox::SetAutoComplete(bool v) {
    if (v == auto_complete_)
        return;
    auto_complete_ = v;
    Changed(Change::Behaviour);
}

int ComboBox::Find(const std::string& text) const {
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::SetText(std::string text) {
    if (style_ == ComboStyle::DropDownList) {
        // Text that matches no item gives Find -1, which clears the pick list instead of storing
        // the text.
        SetItemIndex(Find(text));
        return;
    }
    // Text that matches no item is kept, and the index becomes -1.
    SetIndexOnly(Find(text));
    TextEntry::SetText(std::move(text));
}

void ComboBox::SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || ReadOnly())
        return;
    // Choosing the item already shown does nothing, so Modified and OnChange stay untouched.
    if (index == item_index_ && Text() == items_[static_cast<std::size_t>(index)])
        return;
    SetItemIndex(index);
    SetModified(true);
    if (OnChange)
        OnChange(*this);
}

bool ComboBox::Editable() const {
    return style_ == ComboStyle::DropDown && TextEntry::Editable();
}

bool ComboBox::Highlighted() const {
    return style_ == ComboStyle::DropDown && TextEntry::Highlighted();
}

// After typing, the index follows an exact match, for example -1 while "ab" is typed towards the
// item "abc".
void ComboBox::AfterUserEdit() {
    SetIndexOnly(Find(Text()));
}

void ComboBox::SetIndexOnly(int index) {
    if (index == item_index_)
        return;
    item_index_ = index;
    Changed(Change::Selection);
}

void ComboBox::DefaultKeyDown(Key& key, Modifiers mods) {
    if ((key == Key::Up || key == Key::Down) && mods == NoMod) {
        const int last = static_cast<int>(items_.size()) - 1;
        // With three items, Down from -1 gives 0. Down from 2 clamps to 2, and SelectItem then
        // does nothing.
        SelectItem(std::clamp(item_index_ + (key == Key::Down ? 1 : -1), 0, last));
        key = Key::None;
        return;
    }
    TextEntry::DefaultKeyDown(key, mods);
}

void ComboBox::DefaultKeyPress(char32_t& ch) {
    if (style_ == ComboStyle::DropDown) {
        TextEntry::DefaultKeyPress(ch);
        return;
    }
    // A pick list jumps to the next item that starts with the typed character.
    if (ch < 0x20 || items_.empty())
        return;
    const std::string typed = utf8::Encode(ch);
    const int n = static_cast<int>(items_.size());
    for (int k = 1; k <= n; ++k) {
        // The search starts after the current item and wraps. With n=3 and index 1 it tries 2, 0,
        // then 1. With index -1 it starts at 0.
        const int i = (item_index_ + k) % n;
        // A byte-wise prefix test: the item must start with the typed character's UTF-8 bytes.
        if (items_[static_cast<std::size_t>(i)].rfind(typed, 0) == 0) {
            SelectItem(i);
            break;
        }
    }
    // Consumed even when no item matches, so a pick list never takes typed text.
    ch = 0;
}

}  // namespace ui
