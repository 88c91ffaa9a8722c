/*
 * Common base for the list reports. It turns a Builders record into the MonthReportScreen's
 * Report, with "表 示" as the display caption, and adds the 先頭 and 末尾 scroll buttons. PlaceListGrid
 * then places the top row, the grid, the scroll buttons and the bottom row from top to bottom,
 * each measured from the one above, and fits the form around them.
 */
#include "screens/reports/list_screen.h"

#include "screens/reports/report_layout.h"

namespace screens {

namespace {

MonthReportScreen::Report ListReport(const ListScreen::Builders& b) {
    return {.form = b.form,
            .caption = b.caption,
            .displayCaption = "表 示",
            .start = b.start,
            .build = b.build,
            .file = b.file};
}

}  // namespace

ListScreen::ListScreen(ui::Application& app, ProgramState& state, const Builders& builders)
    : MonthReportScreen(app, state, ListReport(builders)),
      firstButton(Add<ui::Button>("firstButton")),
      lastButton(Add<ui::Button>("lastButton")) {
    firstButton.OnClick = [this](ui::Control&) { reportGrid.ScrollToFirst(); };
    lastButton.OnClick = [this](ui::Control&) { reportGrid.ScrollToLast(); };
    // メニューへ closes the form, since a list screen is created for one use.
    menuButton.OnClick = [this](ui::Control&) { Close(); };
}

void ListScreen::MonthChangedGrid() {
    // The empty grid comes back, then AfterShow resets the scroll position as on showing.
    ShowStartGrid();
    AfterShow();
}

void ListScreen::PlaceListGrid(const reports::GridSpec& spec) {
    using namespace reports;
    PlaceTopRow(44);
    PlaceGrid(reportGrid, spec, 16, 104);
    const int below = reportGrid.Top() + reportGrid.Height() + 6;
    for (ui::Button* b : {&firstButton, &lastButton}) b->SetStyle(ui::ButtonStyle::Speed);
    Place(firstButton, "先頭", 16, below, 50, 24);
    Place(lastButton, "末尾", 70, below, 50, 24);
    const int bottom = below + 30;
    // メニューへ, which is 110 pixels wide, ends at the grid's right edge.
    PlaceBottomRow(bottom, 16, reportGrid.Left() + reportGrid.Width() - 110);
    FitForm(reportGrid.Left() * 2 + reportGrid.Width(), bottom + 66);
}

}  // namespace screens
