// Edit and Memo: their own properties; typing is TextEntry's.

#include "ui/edit.h"
#include "ui/memo.h"

namespace ui {

Edit::Edit(std::string name) : TextEntry(ControlKind::Edit, std::move(name)) {}

void Edit::SetLabelCaption(std::string v) {
    if (v == label_)
        return;
    label_ = std::move(v);
    // A label change is notified as Caption; its position and spacing are notified as Geometry.
    Changed(Change::Caption);
}

void Edit::SetLabelPosition(ui::LabelPosition v) {
    if (v == label_position_)
        return;
    label_position_ = v;
    Changed(Change::Geometry);
}

void Edit::SetLabelSpacing(int v) {
    if (v == label_spacing_)
        return;
    label_spacing_ = v;
    Changed(Change::Geometry);
}

Memo::Memo(std::string name) : TextEntry(ControlKind::Memo, std::move(name)) {
    SetAutoSelect(false);
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    const std::string& t = Text();
    // Empty text gives no lines, not one empty line.
    if (t.empty())
        return lines;
    std::size_t from = 0;
    // Each newline ends a line, so "a\n\nb" gives "a", "", "b". A trailing newline adds no empty
    // last line.
    for (std::size_t nl; (nl = t.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(t.substr(from, nl - from));
    if (from < t.size())
        lines.push_back(t.substr(from));
    return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
    std::string t;
    // Every line ends with a newline, so Lines returns the same list: {"a", ""} becomes "a\n\n"
    // and reads back as {"a", ""}.
    for (const auto& line : lines) t += line + "\n";
    SetText(std::move(t));
}

void Memo::AddLine(const std::string& line) {
    std::string t = Text();
    // Text "a" plus the line "b" becomes "a\nb\n", never "ab\n".
    if (!t.empty() && t.back() != '\n')
        t += '\n';
    SetText(t + line + "\n");
}

void Memo::SetWordWrap(bool v) {
    if (v == word_wrap_)
        return;
    word_wrap_ = v;
    Changed(Change::Look);
}

void Memo::SetScrollBars(ui::ScrollBars v) {
    if (v == scroll_bars_)
        return;
    scroll_bars_ = v;
    Changed(Change::Look);
}

void Memo::DefaultKeyPress(char32_t& ch) {
    // Enter always inserts a newline. Tab is typed only when tabs are wanted; otherwise it goes on
    // to TextEntry.
    if (ch == U'\r' || (ch == U'\t' && want_tabs_)) {
        InsertText(ch == U'\r' ? "\n" : "\t");
        ch = 0;
        return;
    }
    TextEntry::DefaultKeyPress(ch);
}

}  // namespace ui
