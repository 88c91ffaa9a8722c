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

Qt::ScrollBarPolicy BarPolicy(ui::ScrollBars bars, bool vertical) {
    const bool on = bars == ui::ScrollBars::Both ||
                    bars == (vertical ? ui::ScrollBars::Vertical : ui::ScrollBars::Horizontal);
    return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

}  // namespace

EditView::EditView(ui::Edit& edit, QWidget* parent)
    : ControlView(edit, new QLineEdit(parent)),
      edit_(edit),
      widget_(static_cast<QLineEdit*>(Widget())),
      label_(new QLabel(parent)) {
    LockEditing(*widget_);
    label_->setTextFormat(Qt::PlainText);
    ConnectSelection(*widget_, edit_, [this] { return Quiet(); });
}

void EditView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Text) || what.Has(ui::Change::Selection))
        ShowEntry(*widget_, edit_);
    if (what.Has(ui::Change::Look))
        widget_->setAlignment(ToQAlignment(edit_.Alignment()) | Qt::AlignVCenter);
    if (what.Has(ui::Change::Behaviour))
        ApplyImeMode(*widget_, edit_.ImeMode());
    if (what.Has(ui::Change::Caption) || what.Has(ui::Change::Geometry) ||
        what.Has(ui::Change::Visible) || what.Has(ui::Change::Enabled))
        PlaceLabel();
}

// The caption of a labelled edit sits above or left of the field, outside its bounds.
void EditView::PlaceLabel() {
    const QString caption = ToQString(edit_.LabelCaption());
    label_->setText(caption);
    label_->setVisible(!caption.isEmpty() && edit_.Visible());
    label_->setEnabled(edit_.Enabled());
    const QFontMetrics fm(label_->font());
    const int w = fm.horizontalAdvance(caption) + 2, h = fm.height();
    const int gap = edit_.LabelSpacing();
    if (edit_.LabelPosition() == ui::LabelPosition::Left)
        label_->setGeometry(edit_.Left() - w - gap, edit_.Top() + (edit_.Height() - h) / 2, w, h);
    else
        label_->setGeometry(edit_.Left(), edit_.Top() - h - gap, w, h);
}

ComboBoxView::ComboBoxView(ui::ComboBox& box, QWidget* parent)
    : ControlView(box, new QComboBox(parent)),
      box_(box),
      widget_(static_cast<QComboBox*>(Widget())) {
    LockEditing(*widget_);
    widget_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(widget_, &QComboBox::activated, [this](int index) {
        if (Quiet())
            return;
        Form().UserSelectItem(box_, index);
        Update(ui::Change::Items | ui::Change::Selection);  // Qt moved already; the model decides
    });
}

void ComboBoxView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Behaviour)) {
        const bool editable = box_.Style() == ui::ComboStyle::DropDown;
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                LockEditing(*widget_->lineEdit());
                ConnectSelection(*widget_->lineEdit(), box_, [this] { return Quiet(); });
            }
        }
        widget_->setMaxVisibleItems(box_.DropDownCount());
        ApplyImeMode(*widget_, box_.ImeMode());
    }
    if (what.Has(ui::Change::Items)) {
        widget_->clear();
        for (const std::string& item : box_.Items()) widget_->addItem(ToQString(item));
    }
    if (what.Has(ui::Change::Items) || what.Has(ui::Change::Selection) ||
        what.Has(ui::Change::Text) || what.Has(ui::Change::Behaviour))
        ShowChoice();
}

void ComboBoxView::ShowChoice() {
    widget_->setCurrentIndex(box_.ItemIndex());
    if (widget_->isEditable())
        ShowEntry(*widget_->lineEdit(), box_);
}

MemoView::MemoView(ui::Memo& memo, QWidget* parent)
    : ControlView(memo, new QPlainTextEdit(parent)),
      memo_(memo),
      widget_(static_cast<QPlainTextEdit*>(Widget())) {
    LockEditing(*widget_);
    widget_->setUndoRedoEnabled(false);
    QObject::connect(widget_, &QPlainTextEdit::cursorPositionChanged, [this] { SendSelection(); });
    QObject::connect(widget_, &QPlainTextEdit::selectionChanged, [this] { SendSelection(); });
}

void MemoView::UpdateOwn(ui::Changes what) {
    if (what.Has(ui::Change::Text))
        ShowText();
    if (what.Has(ui::Change::Text) || what.Has(ui::Change::Selection))
        ShowSelection();
    if (what.Has(ui::Change::Look)) {
        widget_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                                  : QPlainTextEdit::NoWrap);
        widget_->setVerticalScrollBarPolicy(BarPolicy(memo_.ScrollBars(), true));
        widget_->setHorizontalScrollBarPolicy(BarPolicy(memo_.ScrollBars(), false));
    }
    if (what.Has(ui::Change::Behaviour))
        ApplyImeMode(*widget_, memo_.ImeMode());
}

// Replaces only the part that differs, so that the view keeps its scroll position.
void MemoView::ShowText() {
    const QString now = widget_->toPlainText();
    const QString next = ToQString(memo_.Text());
    if (now == next)
        return;
    qsizetype head = 0;
    while (head < now.size() && head < next.size() && now[head] == next[head]) ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < next.size() - head &&
           now[now.size() - 1 - tail] == next[next.size() - 1 - tail])
        ++tail;
    if (head > 0 && now[head - 1].isHighSurrogate())
        --head;  // never split a surrogate pair
    if (tail > 0 && now[now.size() - tail].isLowSurrogate())
        --tail;
    QTextCursor c(widget_->document());
    c.setPosition(static_cast<int>(head));
    c.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
    c.insertText(next.mid(head, next.size() - head - tail));
}

void MemoView::ShowSelection() {
    const QString text = widget_->toPlainText();
    const int start = CodePointsToUtf16(text, memo_.SelStart());
    const int end = CodePointsToUtf16(text, memo_.SelStart() + memo_.SelLength());
    QTextCursor c = widget_->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    widget_->setTextCursor(c);
}

void MemoView::SendSelection() {
    if (Quiet())
        return;
    const QString text = widget_->toPlainText();
    const QTextCursor c = widget_->textCursor();
    const int from = Utf16ToCodePoints(text, c.selectionStart());
    Form().UserSelectText(memo_, from, Utf16ToCodePoints(text, c.selectionEnd()) - from);
}

}  // namespace qt
