/*
 * Holds a small, fixed box that reads either rebuilding or loading, and a scope that owns it. The
 * scope's constructor shows the box and pumps events so it paints at once, and its destructor
 * hides it.
 */
#include "screens/shell/wait_box.h"

#include "ui/application.h"

namespace screens {

WaitBox::WaitBox(ui::Application& app, bool rebuilding)
    : ui::Form(app, "wait"), messagePanel(Add<ui::Panel>("messagePanel")) {
    SetCaption("不動産");
    SetBounds(560, 260, 220, 80);
    SetColor(ui::Rgb(155, 255, 181));
    SetCloseBoxEnabled(false);
    SetBorderStyle(ui::BorderStyle::Dialog);
    messagePanel.SetBounds(16, 16, 188, 48);
    messagePanel.SetCaption(rebuilding ? "再構築中です..." : "呼出し中です...");
}

WaitBoxScope::WaitBoxScope(ui::Application& app, bool rebuilding)
    : box_(std::make_unique<WaitBox>(app, rebuilding)) {
    box_->Show();
    app.ProcessEvents();
}

WaitBoxScope::~WaitBoxScope() {
    box_->Hide();
}

}  // namespace screens
