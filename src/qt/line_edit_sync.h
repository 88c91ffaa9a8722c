#pragma once
// A QLineEdit that shows a model entry (an edit, an editable combo box).

#include <QLineEdit>

#include "ui/form.h"
#include "ui/text_entry.h"

namespace qt {

// Text and selection of the entry into the widget.
void ShowEntry(QLineEdit& widget, const ui::TextEntry& entry);
// Sends the widget's selection (a mouse drag, a click placing the caret) to the model.
void ConnectSelection(QLineEdit& widget, ui::TextEntry& entry, std::function<bool()> quiet);
// What a line edit shared by Qt's own editing must not do on its own.
void LockEditing(QWidget& widget);

}  // namespace qt
