#include "screens/reports/statement_screen.h"

namespace screens {

StatementScreen::StatementScreen(ui::Application& app, ProgramState& state, const Report& report,
                                 const char* switchCaption, Handover switchTo)
    : MonthReportScreen(app, state, report), Button4(Add<ui::Button>("Button4")) {
    Button4.SetCaption(switchCaption);
    Button4.OnClick = [this, switchTo](ui::Control&) { Leave(switchTo); };
    MenuButton.OnClick = [this](ui::Control&) { Leave(kMenu); };
    OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

void StatementScreen::PlaceBottom(int switchLeft) {
    const int bottom = Grid.Top() + Grid.Height() + 8;
    PlaceBottomRow(bottom, 16, Grid.Left() + Grid.Width() - 110);
    Button4.SetBounds(switchLeft, bottom + 16, 110, 34);
    FitForm(Grid.Left() * 2 + Grid.Width(), bottom + 66);
}

void StatementScreen::Leave(int handover) {
    Close();
    if (ReleaseRequested() && OnLeave)
        OnLeave(handover);
}

}  // namespace screens
