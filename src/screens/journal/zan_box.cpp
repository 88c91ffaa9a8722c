/*
 * Builds the modal balance box: the account's title in bold, the balance with 円, and a red note
 * with the serial number. The note is visible only in Negative mode. OK closes the box with an Ok
 * result.
 */
#include "screens/journal/zan_box.h"

namespace screens {

namespace {

constexpr ui::Color kBoxColor = ui::Rgb(252, 237, 169);

}  // namespace

ZanBox::ZanBox(ui::Application& app, Mode mode, const std::string& title, const std::string& amount,
               const std::string& serNo)
    : ui::Form(app, "ZanBox"),
      titleLabel(Add<ui::Label>("titleLabel")),
      balanceLabel(Add<ui::Label>("balanceLabel")),
      noteLabel(Add<ui::Label>("noteLabel")),
      okButton(Add<ui::Button>("okButton")) {
    SetCaption("Morvane");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(460, 260, 300, 170);
    SetColor(kBoxColor);
    const bool negative = mode == Mode::Negative;
    titleLabel.SetBounds(20, 14, 260, 18);
    titleLabel.SetCaption(title);
    titleLabel.SetBold(true);
    balanceLabel.SetBounds(20, 40, 260, 18);
    balanceLabel.SetCaption("残高 " + amount + "円");
    // Red also in Balance mode whenever the amount text has a minus sign, for example "-1,200".
    // The note below stays hidden in that case.
    if (negative || amount.find('-') != std::string::npos)
        balanceLabel.SetFontColor(ui::colors::Red);
    noteLabel.SetBounds(20, 66, 260, 36);
    noteLabel.SetCaption("連番 " + serNo + " で赤字です。\n元帳で確認してください。");
    noteLabel.SetFontColor(ui::colors::Red);
    noteLabel.SetBold(true);
    noteLabel.SetVisible(negative);
    okButton.SetBounds(110, 120, 80, 28);
    okButton.SetCaption("Ｏ Ｋ");
    okButton.SetModalResult(ui::ModalResult::Ok);
}

}  // namespace screens
