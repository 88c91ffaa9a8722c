#pragma once
// What Edit, ComboBox and Memo share: the text, typing with MaxLength and
// ReadOnly, caret and selection (in code points), the clipboard keys, and the
// focus colour.

#include <string>
#include <string_view>

#include "ui/control.h"

namespace ui {

class TextEntry : public Control {
  public:
    const std::string& Text() const { return text_; }
    // Fires OnChange when the text changes; the caret goes to the end.
    virtual void SetText(std::string text);

    // 0 = no limit; counted with Application::WidthOf (Shift-JIS bytes in the program).
    int MaxLength() const { return max_length_; }
    void SetMaxLength(int v);
    // Told when typing or pasting would pass MaxLength; by default
    // "半角相当の" + MaxLength + "桁を越えています".
    std::string LimitMessage() const;
    void SetLimitMessage(std::string text) { limit_message_ = std::move(text); }
    bool ReadOnly() const { return read_only_; }
    void SetReadOnly(bool v);
    ui::ImeMode ImeMode() const { return ime_mode_; }
    void SetImeMode(ui::ImeMode v);
    // Select the whole text when the focus arrives.
    bool AutoSelect() const { return auto_select_; }
    void SetAutoSelect(bool v) { auto_select_ = v; }

    int SelStart() const { return sel_start_; }
    int SelLength() const { return sel_length_; }
    void SetSelection(int start, int length);
    void SelectAll();
    std::string SelText() const;
    // Set by every edit of the user, never by SetText.
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    // Painted with the form's focus colour while focused (on by default).
    bool FocusHighlight() const { return focus_highlight_; }
    void SetFocusHighlight(bool v);
    ui::Color DisplayColor() const override;
    bool Focusable() const override { return true; }

    NotifyEvent OnChange;

    // Typing or pasting as the user does: replaces the selection, honours ReadOnly
    // and MaxLength. What would not fit is refused whole, with LimitMessage, so
    // nothing the user typed or pasted is dropped unseen. False when nothing was
    // inserted.
    bool InsertText(std::string_view text);

    void DefaultKeyDown(Key& key, Modifiers mods) override;
    void DefaultKeyPress(char32_t& ch) override;
    void FocusGained() override;

  protected:
    TextEntry(ControlKind kind, std::string name);
    virtual bool Editable() const { return !read_only_; }
    virtual bool MultiLine() const { return false; }
    virtual bool Highlighted() const { return focus_highlight_; }
    virtual void AfterUserEdit() {}
    // New text without OnChange (a combo box's item choice).
    void SetTextQuietly(std::string text);

  private:
    void UserEdit(std::string text, int caret);
    void DeleteAround(bool forward);
    int Length() const;

    std::string text_;
    std::string limit_message_;
    int max_length_ = 0;
    bool read_only_ = false, auto_select_ = true, modified_ = false, focus_highlight_ = true;
    ui::ImeMode ime_mode_ = ui::ImeMode::DontCare;
    int sel_start_ = 0, sel_length_ = 0;
};

}  // namespace ui
