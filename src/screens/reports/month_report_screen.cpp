#include "screens/reports/month_report_screen.h"

#include "core/reports/csv_export.h"
#include "screens/reports/report_layout.h"
#include "screens/shell/dialog_messages.h"

namespace screens {

using reports::Place;

MonthReportScreen::MonthReportScreen(ui::Application& app, ProgramState& state, const Report& n)
    : ui::Form(app, n.form),
      MonthCaption(Add<ui::Label>(n.monthCaption)),
      ComboBox1(Add<ui::ComboBox>("ComboBox1")),
      DisplayButton(Add<ui::Button>(n.display)),
      ExtentLabel(Add<ui::Label>(n.extent)),
      MonthLabel(Add<ui::Label>(n.month)),
      TitleLabel(Add<ui::Label>(n.title)),
      Grid(Add<ui::StringGrid>(n.grid)),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      Button3(GroupBox1.Add<ui::Button>("Button3")),
      MenuButton(Add<ui::Button>(n.menu)),
      state_(state),
      view_(Grid),
      report_(n),
      shown_(morvane::WholeYearChoice()) {
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    DisplayButton.SetCaption(n.displayCaption);
    Button3.SetEnabled(false);
    OnShow = [this](ui::Control&) { FormShow(); };
    ComboBox1.OnChange = [this](ui::Control&) { MonthChanged(); };
    ComboBox1.OnKeyPress = [this](ui::Control&, char32_t&) { MonthChanged(); };
    DisplayButton.OnClick = [this](ui::Control&) { DisplayClick(); };
    Button3.OnClick = [this](ui::Control&) { CsvClick(); };
}

void MonthReportScreen::PlaceTopRow(int top) {
    Place(MonthCaption, "表示月：", 16, top + 4, 64, 20);
    reports::PlaceMonthBox(ComboBox1, 80, top);
    DisplayButton.SetBounds(180, top - 3, 90, 30);
    Place(MonthLabel, "表示月", 16, top + 34, 80, 20);
    MonthLabel.SetBold(true);
    Place(ExtentLabel, "仕訳日記帳の記入はxx月分までです", 100, top + 34, 320, 20);
}

void MonthReportScreen::PlaceBottomRow(int top, int csvLeft, int menuLeft) {
    Place(GroupBox1, " 印刷用 ", csvLeft, top, 140, 58);
    GroupBox1.SetColor(reports::kGroupColor);
    Place(Button3, "ＣＳＶ出力", 12, 20, 116, 30);
    Place(MenuButton, "メニューへ", menuLeft, top + 16, 110, 34);
}

void MonthReportScreen::FitForm(int right, int bottom) {
    SetWidth(right);
    SetHeight(bottom);
}

void MonthReportScreen::FormShow() {
    morvane::Books& books = state_.books;
    SetLeft(state_.app.LargeScreen ? 120 : 40);
    SetTop(30);
    SetCaption(report_.caption + books.YearTitle);
    ShowStartGrid();
    Button3.SetEnabled(false);
    FocusControl(ComboBox1);
    reports::ShowSwkExtent(books, ExtentLabel);
    DisplayButton.SetEnabled(books.SwkCount > 0);
    AfterShow();
    Grid.ParkSelection();
}

void MonthReportScreen::ShowStartGrid() {
    view_.Show(report_.start(state_.books));
}

void MonthReportScreen::MonthChanged() {
    MonthChangedGrid();
    Button3.SetEnabled(false);
    MonthLabel.SetCaption(ComboBox1.Text());
    if (DisplayButton.CanFocus())
        FocusControl(DisplayButton);
}

void MonthReportScreen::DisplayClick() {
    const std::optional<morvane::MonthChoice> month = morvane::ParseMonthChoice(ComboBox1.Text());
    if (!month)
        return;
    DialogMessages messages(App().dialogs());
    std::optional<morvane::ReportGrid> grid = report_.build(state_.books, messages, *month);
    if (!grid)
        return;
    MonthLabel.SetCaption(month->label);
    state_.app.ReportMonth = ReportMonthOf(*month);
    view_.Show(std::move(*grid));
    shown_ = *month;
    Button3.SetEnabled(true);
    AfterDisplay();
}

void MonthReportScreen::CsvClick() {
    DialogMessages messages(App().dialogs());
    const morvane::ExportResult result = morvane::ExportPrintFile(
        messages, morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()),
        report_.file(state_.books, view_.Shown(), shown_));
    if (result.disableButton)
        Button3.SetEnabled(false);
}

}  // namespace screens
