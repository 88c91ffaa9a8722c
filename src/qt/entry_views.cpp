/*
 * Builds and refreshes the edit, combo box and memo views. Each constructor locks the widget's own
 * editing and wires its caret and selection signals back to the model, dropping them while Quiet()
 * is true so that echoes of Update are not taken as user actions. UpdateOwn reacts only to the
 * change kinds it is given: text and selection are written with ShowEntry or, for the memo, by
 * replacing only the differing span; look and behaviour changes set alignment, wrapping, scroll
 * bars and the input method, and the edit's caption label is placed beside it.
 */
#include "qt/entry_views.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>

#include "qt/line_edit_sync.h"
#include "qt/look.h"
#include "qt/text_positions.h"

namespace qt {
namespace {

// The input method is only kept off where the model asks for it.
void ApplyImeMode(QWidget& w, ui::ImeMode mode) {
    w.setAttribute(Qt::WA_InputMethodEnabled, mode != ui::ImeMode::Disable);
}

}  // namespace

EditView::EditView(ui::Edit& edit, QWidget* parent)
    : TypedView(edit, parent), label_(new QLabel(parent)) {
    LockEditing(*widget_);
    // Plain text, so a caption holding markup characters is shown as written.
    label_->setTextFormat(Qt::PlainText);
    // Quiet is passed as a callable so that it is read each time a signal fires, not once here.
    ConnectSelection(*widget_, model_, [this] { return Quiet(); });
}

void EditView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Text) || what.Has(ui::Change::Selection))
        ShowEntry(*widget_, model_);
    if (what.Has(ui::Change::Look))
        widget_->setAlignment(ToQAlignment(model_.Alignment()) | Qt::AlignVCenter);
    if (what.Has(ui::Change::Behaviour))
        ApplyImeMode(*widget_, model_.ImeMode());
    // The label lives in the parent, so it must follow the edit's caption, position, visibility
    // and enabled state by hand.
    if (what.Has(ui::Change::Caption) || what.Has(ui::Change::Geometry) ||
        what.Has(ui::Change::Visible) || what.Has(ui::Change::Enabled))
        PlaceLabel();
}

// The caption of a labelled edit sits above or left of the field, outside its bounds.
void EditView::PlaceLabel() {
    const QString caption = ToQString(model_.LabelCaption());
    label_->setText(caption);
    label_->setVisible(!caption.isEmpty() && model_.Visible());
    label_->setEnabled(model_.Enabled());
    const QFontMetrics fm(label_->font());
    const int w = fm.horizontalAdvance(caption) + 2, h = fm.height();
    const int gap = model_.LabelSpacing();
    // Edit at Left 100, Top 50, Height 21, label 42 by 15, gap 3: left placement gives x = 100 -
    // 42 - 3 = 55, y = 50 + (21 - 15) / 2 = 53; above gives x = 100, y = 50 - 15 - 3 = 32.
    if (model_.LabelPosition() == ui::LabelPosition::Left)
        label_->setGeometry(model_.Left() - w - gap, model_.Top() + (model_.Height() - h) / 2, w,
                            h);
    else
        label_->setGeometry(model_.Left(), model_.Top() - h - gap, w, h);
}

ComboBoxView::ComboBoxView(ui::ComboBox& box, QWidget* parent) : TypedView(box, parent) {
    LockEditing(*widget_);
    // Qt must not add typed text as an item; the items come only from the model.
    widget_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(widget_, &QComboBox::activated, [this](int index) {
        if (Quiet())
            return;
        // If the model keeps another index, the Update below rewrites the items and puts Qt's
        // choice back.
        Form().UserSelectItem(model_, index);
        Update(ui::Change::Items | ui::Change::Selection);  // Qt moved already; the model decides
    });
}

void ComboBoxView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Behaviour)) {
        const bool editable = model_.Style() == ui::ComboStyle::DropDown;
        // Only on a switch: the line edit of a newly editable box is locked and wired once, not on
        // every Behaviour change.
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                LockEditing(*widget_->lineEdit());
                ConnectSelection(*widget_->lineEdit(), model_, [this] { return Quiet(); });
            }
        }
        widget_->setMaxVisibleItems(model_.DropDownCount());
        ApplyImeMode(*widget_, model_.ImeMode());
    }
    if (what.Has(ui::Change::Items)) {
        // Clearing drops the current index, which is why an Items change also runs ShowChoice
        // below.
        widget_->clear();
        for (const std::string& item : model_.Items()) widget_->addItem(ToQString(item));
    }
    // Behaviour is included because a switch to editable brings a line edit that must show the
    // text.
    if (what.Has(ui::Change::Items) || what.Has(ui::Change::Selection) ||
        what.Has(ui::Change::Text) || what.Has(ui::Change::Behaviour))
        ShowChoice();
}

void ComboBoxView::ShowChoice() {
    widget_->setCurrentIndex(model_.ItemIndex());
    if (widget_->isEditable())
        ShowEntry(*widget_->lineEdit(), model_);
}

MemoView::MemoView(ui::Memo& memo, QWidget* parent) : TypedView(memo, parent) {
    LockEditing(*widget_);
    // A widget undo history would record ShowText's replacements and could roll the text back past
    // the model.
    widget_->setUndoRedoEnabled(false);
    QObject::connect(widget_, &QPlainTextEdit::cursorPositionChanged, [this] { SendSelection(); });
    QObject::connect(widget_, &QPlainTextEdit::selectionChanged, [this] { SendSelection(); });
}

void MemoView::UpdateOwn(ui::Changes what) {
    // Text is written before the selection, whose positions refer to the new text.
    if (what.Has(ui::Change::Text))
        ShowText();
    if (what.Has(ui::Change::Text) || what.Has(ui::Change::Selection))
        ShowSelection();
    if (what.Has(ui::Change::Look)) {
        widget_->setLineWrapMode(model_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                                   : QPlainTextEdit::NoWrap);
        widget_->setVerticalScrollBarPolicy(
            BarPolicy(model_.ScrollBars(), true, Qt::ScrollBarAlwaysOn));
        widget_->setHorizontalScrollBarPolicy(
            BarPolicy(model_.ScrollBars(), false, Qt::ScrollBarAlwaysOn));
    }
    if (what.Has(ui::Change::Behaviour))
        ApplyImeMode(*widget_, model_.ImeMode());
}

// Replaces only the part that differs, so that the view keeps its scroll position.
void MemoView::ShowText() {
    const QString now = widget_->toPlainText();
    const QString next = ToQString(model_.Text());
    if (now == next)
        return;
    // "abcXdef" to "abcYZdef": head = 3 ("abc"), tail = 3 ("def"), so only "X" at 3..4 is replaced
    // by "YZ".
    qsizetype head = 0;
    while (head < now.size() && head < next.size() && now[head] == next[head]) ++head;
    qsizetype tail = 0;
    // Bounding by size - head keeps prefix and suffix from overlapping: "aa" to "aaa" gives head
    // 2, tail 0, inserting one "a".
    while (tail < now.size() - head && tail < next.size() - head &&
           now[now.size() - 1 - tail] == next[next.size() - 1 - tail])
        ++tail;
    // The prefix ended on the first half of a pair whose second half differs, so the whole pair is
    // replaced.
    if (head > 0 && now[head - 1].isHighSurrogate())
        --head;  // never split a surrogate pair
    // The suffix began with the second half of a pair whose first half lies in the replaced span.
    if (tail > 0 && now[now.size() - tail].isLowSurrogate())
        --tail;
    // A separate cursor edits the document without setting the widget's selection; ShowSelection
    // sets that afterwards.
    QTextCursor c(widget_->document());
    c.setPosition(static_cast<int>(head));
    c.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
    c.insertText(next.mid(head, next.size() - head - tail));
}

void MemoView::ShowSelection() {
    const auto [start, end] = SelectionInUtf16(widget_->toPlainText(), model_);
    QTextCursor c = widget_->textCursor();
    c.setPosition(start);
    // Anchor at start and position at end, so the caret sits at the end of the selection.
    c.setPosition(end, QTextCursor::KeepAnchor);
    widget_->setTextCursor(c);
}

void MemoView::SendSelection() {
    // insertText and setTextCursor in ShowText and ShowSelection fire these signals too; those are
    // echoes.
    if (Quiet())
        return;
    const QTextCursor c = widget_->textCursor();
    // Qt's positions count UTF-16 units; the text is passed so they can be converted for the
    // model.
    SendUtf16Selection(model_, widget_->toPlainText(), c.selectionStart(), c.selectionEnd());
}

}  // namespace qt
