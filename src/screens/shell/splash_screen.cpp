#include "screens/shell/splash_screen.h"

namespace screens {

SplashScreen::SplashScreen(ui::Application& app)
    : ui::Form(app, "TForm23"),
      Panel1(Add<ui::Panel>("Panel1")),
      ProgressBar1(Add<ui::ProgressBar>("ProgressBar1")) {
    SetCaption("スプラッシュ");
    SetBorderStyle(ui::BorderStyle::None);
    SetStayOnTop(true);
    SetBounds(410, 235, 300, 150);
    SetColor(ui::Rgb(102, 255, 140));
    Panel1.SetBounds(20, 20, 260, 70);
    Panel1.SetCaption("Morvane");
    Panel1.SetColor(ui::Rgb(255, 255, 119));
    ui::Font font = Panel1.Font();
    font.bold = true;
    font.italic = true;
    font.pixels = 37;
    Panel1.SetFont(font);
    ProgressBar1.SetBounds(20, 106, 260, 20);
    ProgressBar1.SetMax(100);
}

}  // namespace screens
