#pragma once
// Qt text widgets that show a model entry: a QLineEdit (an edit, an editable
// combo box) or a memo's text view.

#include <QLineEdit>
#include <utility>

#include "ui/form.h"
#include "ui/text_entry.h"

namespace qt {

// The entry's selection as UTF-16 positions [start, end) of its text shown as `text`.
std::pair<int, int> SelectionInUtf16(const QString& text, const ui::TextEntry& entry);
// A selection of the widget, UTF-16 positions [start, end) of `text`, sent to the model.
void SendUtf16Selection(ui::TextEntry& entry, const QString& text, int start, int end);

// Text and selection of the entry into the widget.
void ShowEntry(QLineEdit& widget, const ui::TextEntry& entry);
// Sends the widget's selection (a mouse drag, a click placing the caret) to the model.
void ConnectSelection(QLineEdit& widget, ui::TextEntry& entry, std::function<bool()> quiet);
// What a line edit shared by Qt's own editing must not do on its own.
void LockEditing(QWidget& widget);

}  // namespace qt
