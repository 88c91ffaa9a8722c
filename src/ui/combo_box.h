#pragma once
// A combo box: editable (DropDown) or a pick list (DropDownList).
// Setting ItemIndex from code fires no OnChange; a choice of the user does.

#include <string>
#include <vector>

#include "ui/text_entry.h"

namespace ui {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public TextEntry {
  public:
    explicit ComboBox(std::string name);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle v);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    void AddItem(std::string item);
    void ClearItems() { SetItems({}); }
    // -1 for none; the text follows the chosen item.
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);
    int DropDownCount() const { return drop_down_count_; }
    void SetDropDownCount(int v);
    bool AutoComplete() const { return auto_complete_; }
    void SetAutoComplete(bool v);

    // A pick list only takes the text of one of its items.
    void SetText(std::string text) override;
    // The user's choice of an item: ItemIndex, Text, Modified, then OnChange.
    void SelectItem(int index);

    void DefaultKeyDown(Key& key, Modifiers mods) override;
    void DefaultKeyPress(char32_t& ch) override;

  protected:
    bool Editable() const override;
    bool Highlighted() const override;
    void AfterUserEdit() override;

  private:
    int Find(const std::string& text) const;
    // ItemIndex alone; the caller sees to the text.
    void SetIndexOnly(int index);

    ComboStyle style_ = ComboStyle::DropDown;
    std::vector<std::string> items_;
    int item_index_ = -1;
    int drop_down_count_ = 8;
    bool auto_complete_ = true;
};

}  // namespace ui
