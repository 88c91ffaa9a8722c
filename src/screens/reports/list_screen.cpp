#include "screens/reports/list_screen.h"

#include "screens/reports/report_layout.h"

namespace screens {

namespace {

MonthReportScreen::Report ListReport(const ListScreen::Builders& b) {
    return {.form = b.form,
            .caption = b.caption,
            .displayCaption = "表 示",
            .monthCaption = "Label1",
            .display = "Button2",
            .extent = "Label4",
            .month = "Label2",
            .title = "Label3",
            .grid = "StringGrid1",
            .menu = "Button1",
            .start = b.start,
            .build = b.build,
            .file = b.file};
}

}  // namespace

ListScreen::ListScreen(ui::Application& app, ProgramState& state, const Builders& builders)
    : MonthReportScreen(app, state, ListReport(builders)),
      Label1(MonthCaption),
      Button2(DisplayButton),
      Label4(ExtentLabel),
      Label2(MonthLabel),
      Label3(TitleLabel),
      StringGrid1(Grid),
      Button1(MenuButton),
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
