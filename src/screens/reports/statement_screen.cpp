/*
 * Shared part of the profit-and-loss and balance-sheet screens. It adds a button that switches to
 * the other statement and makes both that button and メニューへ close the form, then pass a hand-over
 * code to the owner.
 */
#include "screens/reports/statement_screen.h"

namespace screens {

StatementScreen::StatementScreen(ui::Application& app, ProgramState& state, const Report& report,
                                 const char* switchCaption, Handover switchTo)
    : MonthReportScreen(app, state, report), switchButton(Add<ui::Button>("switchButton")) {
    switchButton.SetCaption(switchCaption);
    switchButton.OnClick = [this, switchTo](ui::Control&) { Leave(switchTo); };
    menuButton.OnClick = [this](ui::Control&) { Leave(kMenu); };
    // Every close asks for the form to be freed; Leave relies on this through ReleaseRequested.
    OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

void StatementScreen::PlaceBottom(int switchLeft) {
    const int bottom = reportGrid.Top() + reportGrid.Height() + 8;
    PlaceBottomRow(bottom, 16, reportGrid.Left() + reportGrid.Width() - 110);
    switchButton.SetBounds(switchLeft, bottom + 16, 110, 34);
    // The form's width repeats the grid's left margin on the right. Its height leaves 66 pixels
    // below the grid for the 34-pixel buttons placed 16 pixels down.
    FitForm(reportGrid.Left() * 2 + reportGrid.Width(), bottom + 66);
}

void StatementScreen::Leave(int handover) {
    Close();
    // OnLeave runs only when the close went through with a release, and the owner then takes over
    // the pointer.
    if (ReleaseRequested() && OnLeave)
        OnLeave(handover);
}

}  // namespace screens
