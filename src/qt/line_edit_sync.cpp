#include "qt/line_edit_sync.h"

#include "qt/text_positions.h"

namespace qt {

void ShowEntry(QLineEdit& widget, const ui::TextEntry& entry) {
    const QString text = ToQString(entry.Text());
    if (widget.text() != text)
        widget.setText(text);
    const int start = CodePointsToUtf16(text, entry.SelStart());
    const int end = CodePointsToUtf16(text, entry.SelStart() + entry.SelLength());
    if (end > start)
        widget.setSelection(start, end - start);
    else
        widget.setCursorPosition(start);
}

void ConnectSelection(QLineEdit& widget, ui::TextEntry& entry, std::function<bool()> quiet) {
    auto send = [&widget, &entry, quiet] {
        if (quiet())
            return;
        const QString text = widget.text();
        int start = widget.cursorPosition(), length = 0;
        if (widget.hasSelectedText()) {
            start = widget.selectionStart();
            length = static_cast<int>(widget.selectedText().size());
        }
        const int from = Utf16ToCodePoints(text, start);
        entry.OwnerForm()->UserSelectText(entry, from,
                                          Utf16ToCodePoints(text, start + length) - from);
    };
    QObject::connect(&widget, &QLineEdit::cursorPositionChanged, send);
    QObject::connect(&widget, &QLineEdit::selectionChanged, send);
}

void LockEditing(QWidget& widget) {
    widget.setContextMenuPolicy(Qt::NoContextMenu);  // its Paste would bypass the model
    widget.setAcceptDrops(false);
}

}  // namespace qt
