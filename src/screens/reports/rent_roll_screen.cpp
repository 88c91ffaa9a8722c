/*
 * Rent roll screen. It shows a grid of tenants by month, each cell holding the received amount
 * over the due amount and coloured by payment state, with arrears counted up to the month chosen
 * in the box. Clicking a cell lists that month's receipts below the grid. Refresh rebuilds the
 * roll from the books, the chosen month and carry_, and keeps the clicked tenant and month when
 * they are still in range. A change listener reloads carry_ on Reloaded and refreshes while the
 * screen is visible. Closing frees the form, and MarksClick writes the roll's marks back into each
 * tenant's row.
 */
#include "screens/reports/rent_roll_screen.h"

#include "core/books/tenant_rules.h"
#include "core/books/text_fields.h"
#include "core/reports/csv_export.h"
#include "core/reports/rent_carry.h"
#include "core/reports/rent_roll_file.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/place.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(236, 244, 252);
constexpr ui::Color kPaid = ui::Rgb(200, 240, 200);
constexpr ui::Color kPartly = ui::Rgb(255, 236, 160);
constexpr ui::Color kUnpaid = ui::Rgb(255, 190, 190);
constexpr ui::Color kNotDue = ui::Rgb(236, 236, 236);
constexpr int kCellHeight = 34;  // two lines: received over due
constexpr int kRowsInView = 8;
constexpr int kMonthWidth = 64;
constexpr int kReceiptRows = 5;

std::vector<int> RollWidths(bool closingUsed) {
    // Column 0 is not seen, column 1 is 24 pixels and column 2 is 110. The month columns run up to
    // kRentArrearsCol, so the arrears column pushed last gets exactly that index.
    std::vector<int> widths = {0, 24, 110};
    widths.resize(morvane::kRentArrearsCol, kMonthWidth);
    // The closing month's column gets width 0 when the roll does not use it, so it is not seen.
    widths[morvane::kRentFirstMonthCol + morvane::kRentClosingMonth - 1] =
        closingUsed ? kMonthWidth : 0;
    widths.push_back(76);
    return widths;
}

ui::Color StateColor(morvane::RentState state) {
    switch (state) {
        case morvane::RentState::Paid:
            return kPaid;
        case morvane::RentState::Partly:
            return kPartly;
        case morvane::RentState::Unpaid:
            return kUnpaid;
        case morvane::RentState::NotDue:
            break;
    }
    // NotDue, and any value not named in the switch, are drawn grey.
    return kNotDue;
}

// The arrears carried in, coloured as a month is.
morvane::RentState OpeningState(const morvane::RentRollTenant& t) {
    // No opening arrears gives NotDue, and nothing left to pay gives Paid. If some amount is left,
    // Partly applies when anything was paid and Unpaid otherwise. For example, opening 50000 with
    // 20000 paid and some still left gives Partly.
    if (t.opening <= 0)
        return morvane::RentState::NotDue;
    if (t.OpeningLeft() <= 0)
        return morvane::RentState::Paid;
    return t.openingPaid > 0 ? morvane::RentState::Partly : morvane::RentState::Unpaid;
}

std::string MonthTitle(int month) {
    // Month 0 stands for the arrears carried in from earlier years, and the closing month gets its
    // own title.
    return month == 0                            ? "前年分"
           : month == morvane::kRentClosingMonth ? "決算"
                                                 : std::to_string(month) + "月分";
}

// The month box's choice at showing: this month in this year, else December.
int StartMonth(const morvane::Books& books, const std::string& today) {
    // When the first four characters of today equal TargetYear, the two characters at offsets 5
    // and 6 are read as the month.
    if (today.substr(0, 4) == books.TargetYear)
        return morvane::ParseInt(today.substr(5, 2));
    return 12;
}

}  // namespace

RentRollScreen::RentRollScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "rentRoll"),
      titleLabel(Add<ui::Label>("titleLabel")),
      monthCaption(Add<ui::Label>("monthCaption")),
      monthBox(Add<ui::ComboBox>("monthBox")),
      cellHelp(Add<ui::Label>("cellHelp")),
      paidLegend(Add<ui::Panel>("paidLegend")),
      partlyLegend(Add<ui::Panel>("partlyLegend")),
      unpaidLegend(Add<ui::Panel>("unpaidLegend")),
      notDueLegend(Add<ui::Panel>("notDueLegend")),
      rollGrid(Add<ui::StringGrid>("rollGrid")),
      receiptLabel(Add<ui::Label>("receiptLabel")),
      receiptGrid(Add<ui::StringGrid>("receiptGrid")),
      marksButton(Add<ui::Button>("marksButton")),
      printBox(Add<ui::GroupBox>("printBox")),
      csvButton(printBox.Add<ui::Button>("csvButton")),
      pdfButton(printBox.Add<ui::Button>("pdfButton")),
      journalButton(Add<ui::Button>("journalButton")),
      menuButton(Add<ui::Button>("menuButton")),
      state_(state),
      view_(rollGrid) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    // The form is freed when it closes.
    OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    rollGrid.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState& cell) {
        // The selection flag goes to Style, so a selected cell is drawn without the state colours.
        return Style(col, row, cell.selected);
    };
    receiptGrid.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return ReceiptStyle(col, row);
    };
    rollGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& mouse) {
        CellClicked(mouse.col, mouse.row);
    };
    // A new month rebuilds the roll at once, since the screen has no display button.
    monthBox.OnChange = [this](ui::Control&) { Refresh(); };
    marksButton.OnClick = [this](ui::Control&) { MarksClick(); };
    csvButton.OnClick = [this](ui::Control&) { CsvClick(); };
    pdfButton.OnClick = [this](ui::Control&) {
        if (PrintStatementPdf)
            PrintStatementPdf();
    };
    journalButton.OnClick = [this](ui::Control&) {
        if (ShowJournal)
            ShowJournal();
    };
    menuButton.OnClick = [this](ui::Control&) { Leave(); };
    using morvane::Changed;
    listener_ = std::make_unique<ChangeListener>(
        state_.books, Changed::Rows | Changed::Tenants | Changed::Details,
        [this](morvane::ChangeSet what) {
            // Previous years' carry is recomputed only on Reloaded; other changes reuse carry_.
            // While hidden, the next FormShow reloads and refreshes anyway.
            if (what.Has(Changed::Reloaded))
                carry_ = morvane::PreviousYearsCarry(state_.app.DataRoot, state_.books);
            if (Visible())
                Refresh();
        });
}

void RentRollScreen::Layout() {
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    reports::Heading(titleLabel, "家 賃 台 帳", 16, 8, 200);
    Place(monthCaption, "滞納額は何月分まで：", 240, 14, 150, 20);
    monthBox.SetBounds(392, 10, 80, 24);
    monthBox.SetStyle(ui::ComboStyle::DropDownList);
    monthBox.SetDropDownCount(12);
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(m) + "月");
    monthBox.SetItems(months);
    // Index 11 is 12月 until FormShow sets the start month.
    monthBox.SetItemIndex(11);
    Place(cellHelp, "各月：上段 入金額／下段 予定額", 16, 44, 220, 20);
    PlaceLegends(42);
    reports::PlaceGrid(
        rollGrid, {kRowsInView + 1, 3, RollWidths(false), ui::ScrollBars::Vertical, kRowsInView},
        16, 70);
    // The data rows are two lines tall and the header stays at normal height. The grid grows by 8
    // × (34 − kRowHeight), so eight tall rows still fit.
    rollGrid.SetDefaultRowHeight(kCellHeight);
    rollGrid.SetRowHeight(0, reports::kRowHeight);
    rollGrid.SetHeight(rollGrid.Height() + kRowsInView * (kCellHeight - reports::kRowHeight));
    const int below = rollGrid.Top() + rollGrid.Height() + 8;
    Place(receiptLabel, "セルをクリックすると、その月の入金の仕訳を表示します", 16, below, 600, 20);
    reports::PlaceGrid(
        receiptGrid,
        {kReceiptRows + 1, 0, {0, 56, 50, 360, 90}, ui::ScrollBars::Vertical, kReceiptRows}, 16,
        below + 22);
    // The header of the receipt grid; column 0 has width 0 and is not seen.
    receiptGrid.SetRowCells(0, {"", "年", "月日", "摘要", "金額"});
    const int right = rollGrid.Left() + rollGrid.Width();
    const int buttons = receiptGrid.Top();
    Place(marksButton, "経過欄に記入", right - 360, buttons, 110, 30);
    marksButton.SetHint("賃借人設定の月経過(参考)の欄に、この台帳の入金を記入します");
    marksButton.SetShowHint(true);
    Place(journalButton, "仕訳日記帳", right - 240, buttons, 110, 30);
    Place(menuButton, "メニューへ", right - 120, buttons, 110, 30);
    Place(printBox, " 印刷用 ", right - 360, buttons + 44, 280, 64);
    printBox.SetColor(reports::kGroupColor);
    Place(csvButton, "ＣＳＶ出力", 12, 20, 116, 30);
    Place(pdfButton, "決算書ＰＤＦ＋台帳", 136, 20, 132, 30);
    // ＰＤＦ出力 starts disabled here.
    pdfButton.SetEnabled(false);
    SetWidth(right + 16 + 8);
    // The form reaches below whichever is lower, the receipt grid or the print group (top + 44 +
    // 64 = buttons + 108), plus 48.
    SetHeight(std::max(receiptGrid.Top() + receiptGrid.Height(), buttons + 108) + 48);
}

void RentRollScreen::PlaceLegends(int top) {
    struct Legend {
        ui::Panel& panel;
        const char* caption;
        ui::Color color;
    } legends[] = {{paidLegend, "入金済", kPaid},
                   {partlyLegend, "一部入金", kPartly},
                   {unpaidLegend, "未入金", kUnpaid},
                   {notDueLegend, "予定なし・期日前", kNotDue}};
    int left = 250;
    for (Legend& l : legends) {
        // The last legend is wider for its longer caption. Each legend starts 6 pixels after the
        // previous one, so the left edges are 250, 328, 406 and 484.
        const int width = l.panel.Name() == "notDueLegend" ? 120 : 72;
        Place(l.panel, l.caption, left, top, width, 22);
        l.panel.SetColor(l.color);
        l.panel.SetBevelOuter(ui::Bevel::Lowered);
        left += width + 6;
    }
}

void RentRollScreen::FormShow() {
    SetCloseBoxEnabled(false);
    // Box items are months 1..12, so the index is the month minus 1.
    monthBox.SetItemIndex(StartMonth(state_.books, App().Today()) - 1);
    // Previous years' carry is loaded at every showing.
    carry_ = morvane::PreviousYearsCarry(state_.app.DataRoot, state_.books);
    Refresh();
    FocusControl(monthBox);
}

// Also after another year was opened beside the open roll.
void RentRollScreen::Refresh() {
    SetCaption("家賃台帳：" + state_.books.YearTitle);
    // The box index plus 1 gives the month up to which arrears are counted.
    roll_ = morvane::BuildRentRoll(state_.books, monthBox.ItemIndex() + 1, carry_);
    // The widths are set again because the closing column is seen only when the roll uses it.
    rollGrid.SetColWidths(RollWidths(roll_.closingUsed));
    view_.Show(morvane::RentRollGrid(roll_));
    // The row heights are set again after the new content is shown, so data rows stay two lines
    // tall.
    rollGrid.SetDefaultRowHeight(kCellHeight);
    rollGrid.SetRowHeight(0, reports::kRowHeight);
    rollGrid.ParkSelection();
    csvButton.SetEnabled(true);
    marksButton.SetEnabled(state_.books.TenantCount > 0);
    // If the roll now has fewer tenants, the receipt list is emptied. shownMonth_ is kept for the
    // next click.
    if (shownTenant_ >= static_cast<int>(roll_.tenants.size()))
        shownTenant_ = -1;
    ShowReceipts(shownTenant_, shownMonth_);
}

void RentRollScreen::CellClicked(int col, int row) {
    const int month = morvane::RentMonthOfColumn(col);
    // Header clicks, clicks on the total row and clicks on columns that are not months (negative
    // month) do nothing.
    if (row < 1 || row > static_cast<int>(roll_.tenants.size()) || month < 0)
        return;
    ShowReceipts(row - 1, month);
}

void RentRollScreen::ShowReceipts(int tenant, int month) {
    shownTenant_ = tenant;
    shownMonth_ = month;
    // A negative tenant puts the grid back to five empty rows under the header.
    if (tenant < 0) {
        receiptGrid.SetRowCount(kReceiptRows + 1);
        for (int r = 1; r <= kReceiptRows; ++r) receiptGrid.ClearRow(r);
        return;
    }
    const morvane::RentRollTenant& t = roll_.tenants[static_cast<std::size_t>(tenant)];
    // Month 0 lists the receipts against the carried-in arrears.
    const std::vector<morvane::RentReceipt>& receipts =
        month == 0 ? t.openingReceipts : t.Month(month).receipts;
    receiptLabel.SetCaption(t.name + "　" + MonthTitle(month) + "の入金：" +
                            std::to_string(receipts.size()) + " 件");
    // At least five data rows are kept; more receipts add rows, for example 7 receipts give 8 rows
    // with the header.
    receiptGrid.SetRowCount(std::max<int>(kReceiptRows, static_cast<int>(receipts.size())) + 1);
    // All rows are cleared first, so a longer earlier list leaves nothing behind.
    for (int r = 1; r < receiptGrid.RowCount(); ++r) receiptGrid.ClearRow(r);
    for (std::size_t i = 0; i < receipts.size(); ++i) {
        const morvane::RentReceipt& receipt = receipts[i];
        receiptGrid.SetRowCells(static_cast<int>(i) + 1,
                                {"", std::to_string(receipt.year) + "年", receipt.monDay,
                                 receipt.comnt, morvane::FormatComma(receipt.amount)});
    }
    receiptGrid.SetTopRow(1);
    receiptGrid.ParkSelection();
}

void RentRollScreen::MarksClick() {
    // Only a Yes answer changes the books.
    if (App().dialogs().Confirm(kRentMarksQuestion) != ui::Answer::Yes)
        return;
    // Tenant row i is paired with roll tenant i by position. The row is copied, its TSKeika
    // replaced and written back through ReplaceTenantRow.
    for (int i = 0; i < state_.books.TenantCount; ++i) {
        morvane::TTenantSyuArray tenant = state_.books.TenantSyuArray[i];
        tenant.TSKeika = morvane::RentMarks(roll_.tenants[static_cast<std::size_t>(i)]);
        morvane::ReplaceTenantRow(state_.books, i, tenant);
    }
    App().dialogs().Info(RentMarksDone(state_.books.TenantCount, monthBox.Text()));
}

void RentRollScreen::CsvClick() {
    DialogMessages messages(App().dialogs());
    // The export result is not used here, so ＣＳＶ出力 stays enabled.
    morvane::ExportPrintFile(
        messages, morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()),
        morvane::RentRollPrintFile(state_.books, roll_));
}

void RentRollScreen::Leave() {
    Close();
    // OnLeave runs only after the close, and only when a release was requested.
    if (ReleaseRequested() && OnLeave)
        OnLeave();
}

ui::CellStyle RentRollScreen::Style(int col, int row, bool selected) const {
    ui::CellStyle style = view_.Style(col, row);
    // Header cells are only centred and get no state colour.
    if (row == 0) {
        style.align = ui::Alignment::Center;
        return style;
    }
    const int month = morvane::RentMonthOfColumn(col);
    // Month cells are right-aligned and multi-line, so the received and due amounts stack.
    if (month >= 0) {
        style.align = ui::Alignment::Right;
        style.multiLine = true;
    }
    // The chosen cell is drawn as the grid's selection: the selection's white text
    // on a state's pale colour could not be read.
    if (selected) {
        style.background.reset();
        style.text.reset();
        return style;
    }
    if (row > static_cast<int>(roll_.tenants.size()))
        return style;  // the total row
    const morvane::RentRollTenant& t = roll_.tenants[static_cast<std::size_t>(row - 1)];
    // Month 0 uses the opening state and later months their own state. In other columns, only the
    // arrears column changes, to red text when arrears are above 0.
    if (month == 0)
        style.background = StateColor(OpeningState(t));
    else if (month > 0)
        style.background = StateColor(t.Month(month).state);
    else if (col == morvane::kRentArrearsCol && t.arrears > 0)
        style.text = ui::colors::Red;
    return style;
}

ui::CellStyle RentRollScreen::ReceiptStyle(int col, int row) const {
    ui::CellStyle style;
    // In the receipt grid, the header is centred, the amount in column 4 is right-aligned and the
    // other columns are left-aligned.
    style.align = row == 0   ? ui::Alignment::Center
                  : col == 4 ? ui::Alignment::Right
                             : ui::Alignment::Left;
    return style;
}

}  // namespace screens
