/*
 * Consumption-tax return screen. Two grids show the national and the local lines, filled by a
 * step-by-step calculation that prompts for the amounts the books do not hold. On show it loads
 * the year's rate rows: one row gives one calculation, while two rows give a before and an after
 * calculation. These are kept in saved_ and summed by 合計消費税表示. working_ holds the lines on
 * display. CSV, e-Tax and the journal transfer are enabled only once working_ is a finished single
 * calculation or the sum. Choosing a method or starting a calculation clears the figures and
 * disables them again.
 */
#include "screens/reports/tax_return_screen.h"

#include <algorithm>

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "core/reports/csv_export.h"
#include "core/reports/etax_tax_return.h"
#include "core/reports/taxable_sales.h"
#include "screens/common/dialog_messages.h"
#include "screens/reports/report_layout.h"
#include "screens/reports/tax_amount_prompt.h"

namespace screens {

namespace {

using morvane::kTaxLineCount;
using morvane::kTaxNationalLines;

constexpr ui::Color kFormColor = ui::Rgb(236, 244, 255);
constexpr ui::Color kMarkColor = ui::colors::Yellow;
constexpr ui::Point kQuestionAt = {650, 200};
// Column 0 has width 0 and stays hidden; column 1 carries the "*" mark, column 2 the line's text
// and column 3 its amount.
constexpr int kMarkCol = 1;
constexpr int kTextCol = 2;
constexpr int kAmountCol = 3;
constexpr std::string_view kEtaxTaxWritten = "e-Tax の消費税申告データを作成しました\n";

// These grids have no fixed header. Row 0 holds a heading written as ordinary text, and the height
// is exactly rows * (row height + line) plus the frame, with no scroll bars.
void PlaceLineGrid(ui::StringGrid& grid, int rows, int left, int top) {
    const std::vector<int> widths = {0, 15, 227, 96};
    grid.SetSize(4, rows);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColWidths(widths);
    grid.SetDefaultRowHeight(reports::kRowHeight);
    grid.SetScrollBars(ui::ScrollBars::None);
    grid.SetParkOnExit(true);
    int width = 2 * ui::kGridFrame;
    for (int w : widths) width += w + grid.GridLineWidth();
    grid.SetBounds(left, top, width,
                   2 * ui::kGridFrame + rows * (reports::kRowHeight + grid.GridLineWidth()));
}

}  // namespace

TaxReturnScreen::TaxReturnScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "consumptionTax"),
      titleLabel(Add<ui::Label>("titleLabel")),
      headingLabel(Add<ui::Label>("headingLabel")),
      rateLabel(Add<ui::Label>("rateLabel")),
      firstCalcButton(Add<ui::Button>("firstCalcButton")),
      secondCalcButton(Add<ui::Button>("secondCalcButton")),
      combinedButton(Add<ui::Button>("combinedButton")),
      journalButton(Add<ui::Button>("journalButton")),
      journalNote(Add<ui::Label>("journalNote")),
      methodBox(Add<ui::GroupBox>("methodBox")),
      simplifiedChoice(methodBox.Add<ui::RadioButton>("simplifiedChoice")),
      twoTenthsChoice(methodBox.Add<ui::RadioButton>("twoTenthsChoice")),
      threeTenthsChoice(methodBox.Add<ui::RadioButton>("threeTenthsChoice")),
      cheaperLabel(methodBox.Add<ui::Label>("cheaperLabel")),
      printBox(Add<ui::GroupBox>("printBox")),
      csvButton(printBox.Add<ui::Button>("csvButton")),
      etaxButton(printBox.Add<ui::Button>("etaxButton")),
      menuButton(Add<ui::Button>("menuButton")),
      nationalGrid(Add<ui::StringGrid>("nationalGrid")),
      localGrid(Add<ui::StringGrid>("localGrid")),
      state_(state) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    firstCalcButton.OnClick = [this](ui::Control&) { Calculate(1); };
    secondCalcButton.OnClick = [this](ui::Control&) { Calculate(2); };
    combinedButton.OnClick = [this](ui::Control&) { CombinedClick(); };
    csvButton.OnClick = [this](ui::Control&) { CsvClick(); };
    etaxButton.OnClick = [this](ui::Control&) { EtaxClick(); };
    simplifiedChoice.OnClick = [this](ui::Control&) {
        ChooseMethod(morvane::TaxMethod::Simplified);
    };
    twoTenthsChoice.OnClick = [this](ui::Control&) { ChooseMethod(morvane::TaxMethod::TwoTenths); };
    threeTenthsChoice.OnClick = [this](ui::Control&) {
        ChooseMethod(morvane::TaxMethod::ThreeTenths);
    };
    journalButton.OnClick = [this](ui::Control&) { JournalClick(); };
    menuButton.OnClick = [this](ui::Control&) { Leave(Leaving::ToMenu); };
    // Each grid gets its own handler that captures the grid, so Style reads the mark cells of the
    // grid being drawn.
    for (ui::StringGrid* g : {&nationalGrid, &localGrid})
        g->OnDrawCell = [this, g](ui::StringGrid&, int col, int row, const ui::CellState&) {
            return Style(*g, col, row);
        };
}

void TaxReturnScreen::Layout() {
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    SetColor(kFormColor);
    reports::Heading(titleLabel, "消費税の申告書", 16, 8, 220);
    Place(headingLabel, "", 250, 12, 200, 22);
    headingLabel.SetBold(true);
    Place(rateLabel, "", 16, 44, 720, 36);
    // The national grid has one row per national line plus the heading row, so line n sits at row
    // n.
    PlaceLineGrid(nationalGrid, kTaxNationalLines + 1, 16, 84);
    // The local grid holds the lines after kTaxNationalLines. Line kTaxNationalLines + 1 lands at
    // its row 1, as RowOf computes.
    PlaceLineGrid(localGrid, kTaxLineCount - kTaxNationalLines + 1, 386, 84);
    nationalGrid.SetCell(kTextCol, 0, morvane::TaxNationalHeading());
    localGrid.SetCell(kTextCol, 0, morvane::TaxLocalHeading());
    for (int line = 1; line <= kTaxLineCount; ++line)
        GridOf(line).SetCell(kTextCol, RowOf(line), morvane::TaxLineLabel(line));
    const int below = localGrid.Top() + localGrid.Height() + 16;
    Place(firstCalcButton, "消費税の計算", 386, below, 150, 32);
    firstCalcButton.SetTag(1);
    Place(secondCalcButton, "改正後の計算", 544, below, 150, 32);
    secondCalcButton.SetTag(2);
    // The second calculation and the sum stay hidden until FormShow finds two rate rows.
    secondCalcButton.SetVisible(false);
    Place(combinedButton, "合計消費税表示", 386, below + 40, 150, 32);
    combinedButton.SetVisible(false);
    Place(journalButton, "仕訳日記帳へ", 386, below + 90, 130, 34);
    // The journal button stays disabled until EnableOutput(true).
    journalButton.SetEnabled(false);
    Place(journalNote, "消費税額が仕訳日記\n帳に転送されてから\n仕訳日記帳に行きま\nす", 526,
          below + 84, 170, 72);
    Place(printBox, " 印刷用 ", 386, below + 160, 206, 58);
    printBox.SetColor(reports::kGroupColor);
    Place(csvButton, "ＣＳＶ出力", 12, 20, 104, 30);
    csvButton.SetEnabled(false);
    Place(etaxButton, "e-Tax", 124, 20, 70, 30);
    etaxButton.SetEnabled(false);
    const int methodTop = nationalGrid.Top() + nationalGrid.Height() + 12;
    Place(methodBox, " 計算の方法 ", 16, methodTop, 356, 104);
    methodBox.SetColor(reports::kGroupColor);
    Place(simplifiedChoice, "簡易課税", 12, 22, 110, 22);
    simplifiedChoice.SetChecked(true);
    Place(twoTenthsChoice, "2割特例", 124, 22, 100, 22);
    Place(threeTenthsChoice, "3割特例", 236, 22, 100, 22);
    Place(cheaperLabel, "", 12, 50, 336, 46);
    Place(menuButton, "メニューへ", 610, below + 176, 110, 34);
    SetWidth(750);
    // The form is as tall as the taller of the two columns: the buttons and print group on the
    // right, or the method box on the left.
    SetHeight(std::max(below + 250, methodTop + 150));
}

void TaxReturnScreen::FormShow() {
    SetCaption("消費税申告書：" + state_.books.YearTitle);
    SetLeft(state_.app.LargeScreen ? 120 : 40);
    SetTop(30);
    // No calculation from an earlier showing counts.
    saved_ = {};
    if (state_.books.SwkCount == 0)
        return StopShowing(std::string(morvane::kTaxNoJournal), false);
    if (!LoadRates())
        return;
    // One rate row shows a single calculation button. Two rows relabel it as the before-revision
    // calculation and show the after-revision and sum buttons.
    const bool single = rates_.size() == 1;
    firstCalcButton.SetCaption(single ? "消費税の計算" : "改正前の計算");
    secondCalcButton.SetVisible(!single);
    combinedButton.SetVisible(!single);
    simplifiedChoice.SetChecked(true);
    // Re-applies the default method through ChooseMethod, which also clears the figures and writes
    // the rate text.
    ChooseMethod(morvane::TaxMethod::Simplified);
    const int year = morvane::ParseInt(state_.books.TargetYear);
    const morvane::SpecialTaxRule* rule = morvane::SpecialRuleOfYear(year);
    // In a year with a special rule, the line compares the tax under Simplified with the tax under
    // the rule's method. Otherwise it names the years of 2割特例 before the first 3割特例 year, and
    // those of 3割特例 from then on.
    cheaperLabel.SetCaption(
        rule ? morvane::CheaperMethodLine(
                   morvane::TaxFromBooks(state_.books, rates_, morvane::TaxMethod::Simplified),
                   morvane::TaxFromBooks(state_.books, rates_, rule->method), rule->method)
        : year < morvane::SpecialRuleOf(morvane::TaxMethod::ThreeTenths)->firstYear
            ? "2割特例は2023年から2026年までの年分です"
            : "3割特例は2027年と2028年の年分です");
    nationalGrid.ParkSelection();
    localGrid.ParkSelection();
}

// The table of the year; a rate file that cannot be used stops the screen, it
// is never passed over for the built-in rows.
bool TaxReturnScreen::LoadRates() {
    try {
        // A rate file that cannot be converted or read gives an error dialog and stops the screen,
        // with rates_ cleared by StopShowing.
        const morvane::TaxRateTable table = morvane::LoadTaxRateTable(state_.app.DataRoot);
        rates_ = morvane::TaxRateRowsOf(table, state_.books.TargetYear);
        // True only when the first row's year comes from the user's table; TaxRateDescription
        // words the rate text by this flag.
        rates_from_user_ =
            !rates_.empty() && std::find(table.userYears.begin(), table.userYears.end(),
                                         rates_.front().year) != table.userYears.end();
    } catch (const morvane::ConversionError& e) {
        StopShowing(e.what(), true);
        return false;
    } catch (const morvane::IoError& e) {
        StopShowing(e.what(), true);
        return false;
    }
    // A table with no row for the year is reported as information, not as an error.
    if (rates_.empty()) {
        StopShowing(std::string(morvane::kTaxNoRate), false);
        return false;
    }
    return true;
}

void TaxReturnScreen::ShowRates() {
    const bool single = rates_.size() == 1;
    std::string text;
    // With two rows, each line starts with its part and months, for example "改正前 1～9月：", and a
    // newline separates the rows but does not follow the last.
    for (std::size_t i = 0; i < rates_.size(); ++i) {
        const morvane::TaxRateRow r = morvane::RateForBooks(state_.books, rates_[i], method_);
        if (!single)
            text += std::string(i == 0 ? "改正前" : "改正後") + " " + std::to_string(r.firstMonth) +
                    "～" + std::to_string(r.lastMonth) + "月：";
        text +=
            morvane::TaxRateDescription(r, rates_from_user_) + (i + 1 < rates_.size() ? "\n" : "");
    }
    if (method_ == morvane::TaxMethod::TwoTenths)
        text += "\n2割特例（付表6）：売上げの税額の80％を控除します";
    if (method_ == morvane::TaxMethod::ThreeTenths)
        text += "\n3割特例：売上げの税額の70％を控除します";
    // Only a single-row year gets the period text, appended after a full-width space when it is
    // not empty.
    if (single) {
        morvane::TaxLines period;
        const morvane::TaxRateRow r = morvane::RateForBooks(state_.books, rates_[0], method_);
        period.periodFirstMonth = r.firstMonth;
        period.periodFirstDay = r.firstDay;
        if (const std::string cut = morvane::TaxPeriodText(period, r.year); !cut.empty())
            text += "　" + cut;
    }
    rateLabel.SetCaption(text);
}

// Another method makes the figures shown those of no finished calculation.
void TaxReturnScreen::ChooseMethod(morvane::TaxMethod method) {
    // The click has already checked the new radio button. A refused method re-checks the button of
    // method_, so the display matches the method in force.
    if (!morvane::MethodAllowedInYear(method, morvane::ParseInt(state_.books.TargetYear))) {
        App().dialogs().Info(std::string(morvane::MethodYearRefusal(method)));
        // The method chosen before stays, with its figures.
        (method_ == morvane::TaxMethod::TwoTenths     ? twoTenthsChoice
         : method_ == morvane::TaxMethod::ThreeTenths ? threeTenthsChoice
                                                      : simplifiedChoice)
            .SetChecked(true);
        return;
    }
    // Even a method allowed in the year is refused when the specified period of the books and data
    // rules it out; the same restore follows.
    if (const auto refusal = morvane::SpecifiedPeriodRefusal(
            method, morvane::SpecifiedPeriodOf(state_.books, state_.app.DataRoot))) {
        App().dialogs().Info(*refusal);
        (method_ == morvane::TaxMethod::TwoTenths     ? twoTenthsChoice
         : method_ == morvane::TaxMethod::ThreeTenths ? threeTenthsChoice
                                                      : simplifiedChoice)
            .SetChecked(true);
        return;
    }
    // An accepted method drops every figure and saved part, rewrites the national heading for the
    // method, and disables output until a calculation finishes.
    method_ = method;
    saved_ = {};
    working_ = {};
    ShowLines(working_);
    headingLabel.SetCaption("");
    nationalGrid.SetCell(kTextCol, 0, morvane::TaxNationalHeading(method_));
    EnableOutput(false);
    ShowRates();
}

void TaxReturnScreen::StopShowing(const std::string& message, bool error) {
    if (error)
        App().dialogs().Error(message);
    else
        App().dialogs().Info(message);
    // With rates_ empty, Calculate returns at once for either tag, since tag 1 > 0.
    rates_.clear();
    firstCalcButton.SetEnabled(false);
    journalButton.SetEnabled(false);
    FocusControl(menuButton);
}

namespace {

std::string SalesBreakdownText(const morvane::SalesBreakdown& sales) {
    const bool land = std::any_of(
        sales.parts.begin(), sales.parts.end(),
        [](const morvane::SalesPart& p) { return p.why == morvane::ExemptLease::Land; });
    std::string text = land ? "課税売上高の内訳（住宅と土地の貸付けは非課税）\n"
                            : "課税売上高の内訳（住宅の貸付けは非課税）\n";
    for (const std::string& line : morvane::SalesBreakdownLines(sales)) text += "\n" + line;
    return text;
}

}  // namespace

void TaxReturnScreen::Calculate(int tag) {
    // Tag 1 or 2 picks rates_[tag - 1]; a tag beyond the loaded rows does nothing.
    if (tag > static_cast<int>(rates_.size()))
        return;
    const morvane::TaxRateRow rate = morvane::RateForBooks(state_.books, rates_[tag - 1], method_);
    const bool single = rates_.size() == 1;
    headingLabel.SetCaption(morvane::TaxHeading(rate, single, tag));
    // The figures shown are no longer those of a finished calculation: no file
    // and no transfer until this one (or the sum) is complete.
    EnableOutput(false);
    working_ = {};
    ShowLines(working_);
    const morvane::SalesBreakdown sales = morvane::TaxableSalesBreakdown(
        state_.books, rate.firstMonth, rate.lastMonth, rate.firstDay);
    // Books without housing let give the return as before, without a further box.
    if (sales.exempt != 0)
        App().dialogs().Info(SalesBreakdownText(sales));
    const morvane::TaxPromptEntry computed = morvane::TaxSalesEntry(sales.taxable);
    ShowAmount(morvane::kTaxSalesLine, computed.text);
    Mark(morvane::kTaxSalesLine, true);
    // Yes takes the computed sales, No asks for them in the prompt, and Cancel removes the amount,
    // mark and heading, leaving no figures.
    const ui::Answer answer = App().dialogs().Confirm(morvane::TaxSalesQuestion(computed.text),
                                                      ui::Buttons::YesNoCancel, kQuestionAt);
    if (answer == ui::Answer::Cancel) {
        ShowAmount(morvane::kTaxSalesLine, "");
        Mark(morvane::kTaxSalesLine, false);
        headingLabel.SetCaption("");
        return;
    }
    // One prompt form serves every line asked during this calculation.
    TaxAmountPrompt prompt(App());
    const morvane::TaxPromptEntry salesEntry =
        answer == ui::Answer::Yes ? computed
                                  : prompt.Ask(*morvane::TaxPromptFor(morvane::kTaxSalesLine));
    Mark(morvane::kTaxSalesLine, false);
    morvane::TaxCalculation calc(rate, salesEntry);
    ShowLines(calc.Lines());
    // Each line the calculation still needs is marked with "*" while it is asked, then entered,
    // and the grids are redrawn after each entry.
    while (const std::optional<morvane::TaxPrompt> next = calc.NextPrompt()) {
        Mark(next->line, true);
        const morvane::TaxPromptEntry entry = prompt.Ask(*next);
        Mark(next->line, false);
        // Line (16) decides whether the method may be used (消費税法37条 and the
        // special rules' own condition): a refused method leaves no figures.
        if (next->line == 16 && entry.kind == morvane::TaxPromptEntry::Kind::Amount)
            if (const auto refusal = morvane::MethodBaseRefusal(method_, entry.value)) {
                working_ = {};
                ShowLines(working_);
                headingLabel.SetCaption("");
                App().dialogs().Info(*refusal);
                return;
            }
        calc.Enter(entry);
        ShowLines(calc.Lines());
    }
    // The finished lines are kept for the sum. Output opens at once only for the single-row case;
    // with two rows it waits for CombinedClick.
    working_ = calc.Lines();
    saved_[tag - 1] = working_;
    if (tag == 1 && single)
        EnableOutput(true);
}

void TaxReturnScreen::CombinedClick() {
    // Both parts must have finished before their lines are summed.
    if (!saved_[0]) {
        App().dialogs().Info("改正前の計算がされていません");
        return;
    }
    if (!saved_[1]) {
        App().dialogs().Info("改正後の計算がされていません");
        return;
    }
    headingLabel.SetCaption("(合計)");
    working_ = morvane::CombinedTaxLines(*saved_[0], *saved_[1]);
    ShowLines(working_);
    EnableOutput(true);
}

void TaxReturnScreen::CsvClick() {
    DialogMessages messages(App().dialogs());
    // The file is written from working_, that is, the lines on display with the chosen method.
    const morvane::ExportResult result = morvane::ExportPrintFile(
        messages, morvane::MakePrintTarget(state_.app.DataRoot, state_.books, App().Today()),
        morvane::TaxReturnPrintFile(state_.books, working_, method_));
    // The export may ask for the button to be disabled after it runs.
    if (result.disableButton)
        csvButton.SetEnabled(false);
}

void TaxReturnScreen::EtaxClick() {
    // Refusals are checked first. Only the first rate row goes into the e-Tax data.
    if (const auto refusal = morvane::EtaxTaxRefusal(state_.books, rates_, method_)) {
        App().dialogs().Info(std::string(*refusal));
        return;
    }
    try {
        const std::string path = morvane::WriteEtaxTaxReturn(
            state_.books,
            {morvane::RateForBooks(state_.books, rates_[0], method_), method_, working_},
            morvane::PrintFolder(state_.app.DataRoot, state_.books), App().Today());
        App().dialogs().Info(std::string(kEtaxTaxWritten) + path);
    } catch (const morvane::IoError& e) {
        App().dialogs().Error(e.what());
    }
}

void TaxReturnScreen::JournalClick() {
    Leave(Leaving::ToJournal);
}

void TaxReturnScreen::Leave(Leaving where) {
    // Only a leave to the journal carries a row, built from working_; leaving to the menu passes
    // none.
    const std::optional<morvane::TSwkArray> row =
        where == Leaving::ToJournal ? morvane::TaxJournalRow(working_) : std::nullopt;
    Close();
    if (ReleaseRequested() && OnLeave)
        OnLeave(where, row);
}

// Lines up to kTaxNationalLines belong to the national grid, the rest to the local one.
ui::StringGrid& TaxReturnScreen::GridOf(int line) {
    return line <= kTaxNationalLines ? nationalGrid : localGrid;
}

int TaxReturnScreen::RowOf(int line) const {
    return line <= kTaxNationalLines ? line : line - kTaxNationalLines;
}

void TaxReturnScreen::ShowLines(const morvane::TaxLines& lines) {
    for (int line = 1; line <= kTaxLineCount; ++line)
        ShowAmount(line, morvane::TaxAmountText(lines, line));
}

void TaxReturnScreen::ShowAmount(int line, const std::string& text) {
    GridOf(line).SetCell(kAmountCol, RowOf(line), text);
}

void TaxReturnScreen::Mark(int line, bool on) {
    // Style draws a "*" in the mark column centred on yellow.
    GridOf(line).SetCell(kMarkCol, RowOf(line), on ? "*" : "");
}

void TaxReturnScreen::EnableOutput(bool on) {
    csvButton.SetEnabled(on);
    etaxButton.SetEnabled(on);
    journalButton.SetEnabled(on);
}

ui::CellStyle TaxReturnScreen::Style(const ui::StringGrid& grid, int col, int row) const {
    ui::CellStyle style;
    // Row 0 is the heading and keeps the default style.
    if (row == 0)
        return style;
    if (col == kMarkCol && grid.Cell(col, row) == "*") {
        style.align = ui::Alignment::Center;
        style.background = kMarkColor;
    } else if (col == kAmountCol) {
        style.align = ui::Alignment::Right;
    }
    return style;
}

}  // namespace screens
