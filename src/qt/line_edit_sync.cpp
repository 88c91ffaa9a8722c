/*
 * Keeps a QLineEdit and a TextEntry in step. The model counts positions in code points and Qt in
 * UTF-16 units, so each position crossing between them is converted against the displayed text.
 */
#include "qt/line_edit_sync.h"

#include "qt/text_positions.h"

namespace qt {

// With text "😀a", SelStart 1 and SelLength 1 the result is [2, 3), since the emoji takes two
// UTF-16 units.
std::pair<int, int> SelectionInUtf16(const QString& text, const ui::TextEntry& entry) {
    return {CodePointsToUtf16(text, entry.SelStart()),
            CodePointsToUtf16(text, entry.SelStart() + entry.SelLength())};
}

void SendUtf16Selection(ui::TextEntry& entry, const QString& text, int start, int end) {
    const int from = Utf16ToCodePoints(text, start);
    // The length is taken in code points after converting both ends, because a UTF-16 length
    // counts a surrogate pair twice.
    entry.OwnerForm()->UserSelectText(entry, from, Utf16ToCodePoints(text, end) - from);
}

void ShowEntry(QLineEdit& widget, const ui::TextEntry& entry) {
    const QString text = ToQString(entry.Text());
    // The text is set only when it differs, as setText also resets the widget's undo history.
    if (widget.text() != text)
        widget.setText(text);
    const auto [start, end] = SelectionInUtf16(text, entry);
    if (end > start)
        widget.setSelection(start, end - start);
    else
        widget.setCursorPosition(start);
}

// Without a selection the caret is sent with length 0; the widget and entry are captured by
// reference and must outlive the connections.
void ConnectSelection(QLineEdit& widget, ui::TextEntry& entry, std::function<bool()> quiet) {
    auto send = [&widget, &entry, quiet] {
        if (quiet())
            return;
        int start = widget.cursorPosition(), length = 0;
        if (widget.hasSelectedText()) {
            start = widget.selectionStart();
            length = static_cast<int>(widget.selectedText().size());
        }
        SendUtf16Selection(entry, widget.text(), start, start + length);
    };
    QObject::connect(&widget, &QLineEdit::cursorPositionChanged, send);
    QObject::connect(&widget, &QLineEdit::selectionChanged, send);
}

void LockEditing(QWidget& widget) {
    widget.setContextMenuPolicy(Qt::NoContextMenu);  // its Paste would bypass the model
    widget.setAcceptDrops(false);
}

}  // namespace qt
