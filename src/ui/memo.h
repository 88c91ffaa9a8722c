/*
 * A multi-line text entry whose lines are stored as one text joined by "\n". Clear empties it
 * through SetText, so OnChange fires when there was text. Because MultiLine is true, inserted text
 * keeps its line breaks, and WantTabs decides through WantsTab whether the memo takes the Tab key.
 */
#pragma once
// A multi-line entry field. Lines are kept as one text joined by "\n".

#include <string>
#include <vector>

#include "ui/text_entry.h"

namespace ui {

class Memo : public TextEntry {
  public:
    explicit Memo(std::string name);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void AddLine(const std::string& line);
    void Clear() { SetText(""); }

    bool WordWrap() const { return word_wrap_; }
    void SetWordWrap(bool v);
    ui::ScrollBars ScrollBars() const { return scroll_bars_; }
    void SetScrollBars(ui::ScrollBars v);
    bool WantTabs() const { return want_tabs_; }
    void SetWantTabs(bool v) { want_tabs_ = v; }

    bool WantsTab() const override { return want_tabs_; }
    void DefaultKeyPress(char32_t& ch) override;

  protected:
    bool MultiLine() const override { return true; }

  private:
    bool word_wrap_ = true, want_tabs_ = false;
    ui::ScrollBars scroll_bars_ = ui::ScrollBars::None;
};

}  // namespace ui
