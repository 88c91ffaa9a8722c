#include "screens/reports/list_screen.h"

#include "screens/reports/report_layout.h"

namespace screens {

ListScreen::ListScreen(ui::Application& app, ProgramState& state, const Report& report)
    : MonthReportScreen(app, state, report),
      SpeedButton1(Add<ui::Button>("SpeedButton1")),
      SpeedButton2(Add<ui::Button>("SpeedButton2")) {
    SpeedButton1.OnClick = [this](ui::Control&) { Grid.ScrollToFirst(); };
    SpeedButton2.OnClick = [this](ui::Control&) { Grid.ScrollToLast(); };
    MenuButton.OnClick = [this](ui::Control&) { Close(); };
}

void ListScreen::MonthChangedGrid() {
    ShowStartGrid();
    AfterShow();
}

void ListScreen::PlaceListGrid(const reports::GridSpec& spec) {
    using namespace reports;
    PlaceTopRow(44);
    PlaceGrid(Grid, spec, 16, 104);
    const int below = Grid.Top() + Grid.Height() + 6;
    for (ui::Button* b : {&SpeedButton1, &SpeedButton2}) b->SetStyle(ui::ButtonStyle::Speed);
    Place(SpeedButton1, "先頭", 16, below, 50, 24);
    Place(SpeedButton2, "末尾", 70, below, 50, 24);
    const int bottom = below + 30;
    PlaceBottomRow(bottom, 16, Grid.Left() + Grid.Width() - 110);
    FitForm(Grid.Left() * 2 + Grid.Width(), bottom + 66);
}

}  // namespace screens
