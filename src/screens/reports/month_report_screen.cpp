/*
 * Shared base of the month reports. On showing it fills the start grid and disables ＣＳＶ出力. A
 * change of month lets the subclass empty the figures and disables the export again. 表 示 parses
 * the month, builds the report and shows it, stores the choice in shown_ and enables the export.
 * ＣＳＶ出力 writes the grid currently shown together with shown_, so the exported data and the month
 * named in the file come from the same display.
 */
#include "screens/reports/month_report_screen.h"

#include "screens/common/growing_list.h"

#include "core/reports/csv_export.h"
#include "screens/common/dialog_messages.h"
#include "screens/reports/report_layout.h"

namespace screens {

MonthReportScreen::MonthReportScreen(ui::Application& app, ProgramState& state, const Report& n)
    : ui::Form(app, n.form),
      monthCaption(Add<ui::Label>("monthCaption")),
      monthBox(Add<ui::ComboBox>("monthBox")),
      displayButton(Add<ui::Button>("displayButton")),
      extentLabel(Add<ui::Label>("extentLabel")),
      monthLabel(Add<ui::Label>("monthLabel")),
      titleLabel(Add<ui::Label>("titleLabel")),
      reportGrid(Add<ui::StringGrid>("reportGrid")),
      printBox(Add<ui::GroupBox>("printBox")),
      csvButton(printBox.Add<ui::Button>("csvButton")),
      menuButton(Add<ui::Button>("menuButton")),
      state_(state),
      view_(reportGrid),
      report_(n),
      shown_(morvane::WholeYearChoice()) {
    SetCloseBoxEnabled(false);
    displayButton.SetCaption(n.displayCaption);
    csvButton.SetEnabled(false);
    OnShow = [this](ui::Control&) { FormShow(); };
    monthBox.OnChange = [this](ui::Control&) { MonthChanged(); };
    // A key press in the box is treated like a pick, so typed text also empties the figures and
    // disables the export.
    monthBox.OnKeyPress = [this](ui::Control&, char32_t&) { MonthChanged(); };
    displayButton.OnClick = [this](ui::Control&) { DisplayClick(); };
    csvButton.OnClick = [this](ui::Control&) { CsvClick(); };
}

void MonthReportScreen::PlaceTopRow(int top) {
    Place(monthCaption, "表示月：", 16, top + 4, 64, 20);
    reports::PlaceMonthBox(monthBox, 80, top);
    displayButton.SetBounds(180, top - 3, 90, 30);
    Place(monthLabel, "表示月", 16, top + 34, 80, 20);
    monthLabel.SetBold(true);
    Place(extentLabel, "仕訳日記帳の記入はxx月分までです", 100, top + 34, 320, 20);
}

void MonthReportScreen::PlaceBottomRow(int top, int csvLeft, int menuLeft) {
    Place(printBox, " 印刷用 ", csvLeft, top, 140, 58);
    printBox.SetColor(reports::kGroupColor);
    Place(csvButton, "ＣＳＶ出力", 12, 20, 116, 30);
    Place(menuButton, "メニューへ", menuLeft, top + 16, 110, 34);
}

void MonthReportScreen::FitForm(int right, int bottom) {
    SetWidth(right);
    SetHeight(bottom);
}

void MonthReportScreen::FormShow() {
    MakeResizable(*this, reportGrid);
    const morvane::Books& books = state_.books;
    SetLeft(state_.app.LargeScreen ? 120 : 40);
    SetTop(30);
    SetCaption(report_.caption + books.YearTitle);
    ShowStartGrid();
    csvButton.SetEnabled(false);
    FocusControl(monthBox);
    reports::ShowSwkExtent(books, extentLabel);
    // 表 示 is enabled only when the journal has rows.
    displayButton.SetEnabled(books.SwkCount > 0);
    AfterShow();
    reportGrid.ParkSelection();
}

void MonthReportScreen::ShowStartGrid() {
    view_.Show(report_.start(state_.books));
}

void MonthReportScreen::MonthChanged() {
    MonthChangedGrid();
    csvButton.SetEnabled(false);
    monthLabel.SetCaption(monthBox.Text());
    // Focus moves to 表 示 only when the button can take it, for example not when it is disabled
    // because the journal is empty.
    if (displayButton.CanFocus())
        FocusControl(displayButton);
}

void MonthReportScreen::DisplayClick() {
    const std::optional<morvane::MonthChoice> month = morvane::ParseMonthChoice(monthBox.Text());
    // Text that does not parse as a month does nothing and shows no message.
    if (!month)
        return;
    DialogMessages messages(App().dialogs());
    std::optional<morvane::ReportGrid> grid = report_.build(state_.books, messages, *month);
    if (!grid)
        return;
    monthLabel.SetCaption(month->label);
    // The subclass decides the value. For a whole-year choice it is 0 on the statements, while the
    // lists use periodEnd.
    state_.app.ReportMonth = ReportMonthOf(*month);
    view_.Show(std::move(*grid));
    // shown_ changes only after a successful build, so it always matches the grid shown.
    shown_ = *month;
    csvButton.SetEnabled(true);
    AfterDisplay();
}

void MonthReportScreen::CsvClick() {
    DialogMessages messages(App().dialogs());
    const morvane::ExportResult result = morvane::ExportPrintFile(
        messages, morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()),
        report_.file(state_.books, view_.Shown(), shown_));
    // The export result may ask for the button to be disabled. Otherwise it stays enabled for a
    // repeat export.
    if (result.disableButton)
        csvButton.SetEnabled(false);
}

}  // namespace screens
