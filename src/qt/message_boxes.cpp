/*
 * Implements the model's dialogs with modal QMessageBox instances. Run builds every box: it
 * parents it to the active modal widget or window, relabels the standard buttons from kLabels,
 * picks the default button, moves it if asked and blocks in exec. Confirm maps the pressed button
 * back to a model answer.
 */
#include "qt/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "qt/text_positions.h"

namespace qt {
namespace {

struct Label {
    QMessageBox::StandardButton button;
    const char* text;
};

constexpr Label kLabels[] = {{QMessageBox::Yes, kYesText},
                             {QMessageBox::No, kNoText},
                             {QMessageBox::Cancel, kCancelText},
                             {QMessageBox::Ok, kOkText}};

// A modal widget is preferred, so a box raised from a modal form is owned by that form; with no
// active window the box has no parent.
QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int Run(QMessageBox::Icon icon, const char* title, const std::string& text,
        QMessageBox::StandardButtons buttons, std::optional<ui::Point> at = std::nullopt,
        bool defaultNo = false) {
    QMessageBox box(icon, QString::fromUtf8(title), ToQString(text), buttons, Owner());
    // Plain text, so the model's text is never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Only buttons present in the box are relabelled; button() gives null for the others.
    for (const Label& label : kLabels) {
        if (QAbstractButton* b = box.button(label.button))
            b->setText(QString::fromUtf8(label.text));
    }
    // Info, Warning and Error offer only Ok, which then becomes the default.
    box.setDefaultButton(defaultNo                            ? QMessageBox::No
                         : buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                              : QMessageBox::Ok);
    if (at)
        box.move(at->x, at->y);
    return box.exec();
}

}  // namespace

void MessageBoxes::Info(const std::string& text) {
    Run(QMessageBox::Information, "情報", text, QMessageBox::Ok);
}

void MessageBoxes::Warning(const std::string& text) {
    Run(QMessageBox::Warning, "警告", text, QMessageBox::Ok);
}

void MessageBoxes::Error(const std::string& text) {
    Run(QMessageBox::Critical, "エラー", text, QMessageBox::Ok);
}

ui::Answer MessageBoxes::Confirm(const std::string& text, ui::Buttons buttons,
                                 std::optional<ui::Point> at) {
    QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
    if (buttons == ui::Buttons::YesNoCancel)
        shown |= QMessageBox::Cancel;
    switch (Run(QMessageBox::Question, "確認", text, shown, at,
                buttons == ui::Buttons::YesNoDefaultNo)) {
        case QMessageBox::Yes:
            return ui::Answer::Yes;
        case QMessageBox::No:
            return ui::Answer::No;
        default:
            // Any other result, such as the box being closed without Yes or No, is Cancel when
            // Cancel was offered and No otherwise.
            return buttons == ui::Buttons::YesNoCancel ? ui::Answer::Cancel : ui::Answer::No;
    }
}

}  // namespace qt
