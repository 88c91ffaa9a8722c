/*
 * Builds the borderless, always-on-top window shown while the program starts. Its progress bar
 * runs from 0 to 100, the same total the screen-creation steps add up to.
 */
#include "screens/shell/splash_screen.h"

namespace screens {

SplashScreen::SplashScreen(ui::Application& app)
    : ui::Form(app, "splash"),
      titlePanel(Add<ui::Panel>("titlePanel")),
      progressBar(Add<ui::ProgressBar>("progressBar")) {
    SetCaption("スプラッシュ");
    SetBorderStyle(ui::BorderStyle::None);
    SetStayOnTop(true);
    SetBounds(410, 235, 300, 150);
    SetColor(ui::Rgb(102, 255, 140));
    titlePanel.SetBounds(20, 20, 260, 70);
    titlePanel.SetCaption("Morvane");
    titlePanel.SetColor(ui::Rgb(255, 255, 119));
    // The panel's own font is copied and changed, so only bold, italic and size differ from it.
    ui::Font font = titlePanel.Font();
    font.bold = true;
    font.italic = true;
    font.pixels = 37;
    titlePanel.SetFont(font);
    progressBar.SetBounds(20, 106, 260, 20);
    progressBar.SetMax(100);
}

}  // namespace screens
