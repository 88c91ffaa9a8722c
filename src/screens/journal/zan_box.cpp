#include "screens/journal/zan_box.h"

namespace screens {

namespace {

constexpr ui::Color kBoxColor = ui::Rgb(252, 237, 169);

}  // namespace

ZanBox::ZanBox(ui::Application& app, Mode mode, const std::string& title, const std::string& amount,
               const std::string& serNo)
    : ui::Form(app, "ZanBox"),
      Label1(Add<ui::Label>("Label1")),
      Label2(Add<ui::Label>("Label2")),
      Label3(Add<ui::Label>("Label3")),
      Button1(Add<ui::Button>("Button1")) {
    SetCaption("Morvane");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(460, 260, 300, 170);
    SetColor(kBoxColor);
    const bool negative = mode == Mode::Negative;
    Label1.SetBounds(20, 14, 260, 18);
    Label1.SetCaption(title);
    Label1.SetBold(true);
    Label2.SetBounds(20, 40, 260, 18);
    Label2.SetCaption("残高 " + amount + "円");
    if (negative || amount.find('-') != std::string::npos)
        Label2.SetFontColor(ui::colors::Red);
    Label3.SetBounds(20, 66, 260, 36);
    Label3.SetCaption("連番 " + serNo + " で赤字です。\n元帳で確認してください。");
    Label3.SetFontColor(ui::colors::Red);
    Label3.SetBold(true);
    Label3.SetVisible(negative);
    Button1.SetBounds(110, 120, 80, 28);
    Button1.SetCaption("Ｏ Ｋ");
    Button1.SetModalResult(ui::ModalResult::Ok);
}

}  // namespace screens
