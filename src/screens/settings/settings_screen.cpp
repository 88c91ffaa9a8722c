/*
 * Builds the settings form and moves data between the books and its controls. The constructor
 * creates each control as a child of its group, lays the controls out in four steps, sizes the
 * form around the chart group and then connects the events to member handlers. FormShow runs on
 * each showing: it places the form, refreshes the grid and the undo buttons and focuses the
 * company name. FillCtrlGrid, ShowCompanyToSettings and Refill copy the books into the grid and
 * the fields; loading_ is set while the company data is written. CloseToMenu checks the opening
 * balances before handing control back to the menu.
 */
#include "screens/settings/settings_screen.h"

#include "core/books/account_codes.h"
#include "core/engine/openings.h"
#include "core/reports/account_list.h"

namespace screens {

namespace {

// Grid column indexes that match the widths in settings_layout.cpp: column 2 holds the code and
// column 4 the opening balance.
constexpr int kCodeColumn = 2;
constexpr int kOpeningColumn = 4;
constexpr ui::Color kCream = ui::Rgb(255, 251, 240);

}  // namespace

// The references are initialized in the order the header declares them, with each group before its
// children, so the Add calls on a group never run before that group exists.
SettingsScreen::SettingsScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "settings"),
      companyGroup(Add<ui::GroupBox>("companyGroup")),
      companyName(companyGroup.Add<ui::Edit>("companyName")),
      address1(companyGroup.Add<ui::Edit>("address1")),
      address2(companyGroup.Add<ui::Edit>("address2")),
      address3(companyGroup.Add<ui::Edit>("address3")),
      phone(companyGroup.Add<ui::Edit>("phone")),
      fax(companyGroup.Add<ui::Edit>("fax")),
      owner(companyGroup.Add<ui::Edit>("owner")),
      deductionGroup(Add<ui::GroupBox>("deductionGroup")),
      deductionLabel(deductionGroup.Add<ui::Label>("deductionLabel")),
      deductionBox(deductionGroup.Add<ui::ComboBox>("deductionBox")),
      taxGroup(Add<ui::GroupBox>("taxGroup")),
      yearLabel(taxGroup.Add<ui::Label>("yearLabel")),
      yearPanel(taxGroup.Add<ui::Panel>("yearPanel")),
      taxModePanel(taxGroup.Add<ui::Panel>("taxModePanel")),
      taxLabel(taxGroup.Add<ui::Label>("taxLabel")),
      exemptTax(taxGroup.Add<ui::RadioButton>("exemptTax")),
      simplifiedTax(taxGroup.Add<ui::RadioButton>("simplifiedTax")),
      tenantGroup(Add<ui::GroupBox>("tenantGroup")),
      tenantButton(tenantGroup.Add<ui::Button>("tenantButton")),
      detailsGroup(Add<ui::GroupBox>("detailsGroup")),
      detailsButton(detailsGroup.Add<ui::Button>("detailsButton")),
      menuButton(Add<ui::Button>("menuButton")),
      accountGroup(Add<ui::GroupBox>("accountGroup")),
      instructionPanel(accountGroup.Add<ui::Panel>("instructionPanel")),
      instructionLabel(instructionPanel.Add<ui::Label>("instructionLabel")),
      listLabel(accountGroup.Add<ui::Label>("listLabel")),
      firstRowButton(accountGroup.Add<ui::Button>("firstRowButton")),
      lastRowButton(accountGroup.Add<ui::Button>("lastRowButton")),
      candidatesButton(accountGroup.Add<ui::Button>("candidatesButton")),
      undoButton(accountGroup.Add<ui::Button>("undoButton")),
      redoButton(accountGroup.Add<ui::Button>("redoButton")),
      accountGrid(accountGroup.Add<ui::StringGrid>("accountGrid")),
      actionGroup(accountGroup.Add<ui::GroupBox>("actionGroup")),
      newAction(actionGroup.Add<ui::RadioButton>("newAction")),
      correctAction(actionGroup.Add<ui::RadioButton>("correctAction")),
      correctNote(actionGroup.Add<ui::Label>("correctNote")),
      deleteAction(actionGroup.Add<ui::RadioButton>("deleteAction")),
      inputGroup(accountGroup.Add<ui::GroupBox>("inputGroup")),
      codeLabel(inputGroup.Add<ui::Label>("codeLabel")),
      code(inputGroup.Add<ui::Edit>("code")),
      nameLabel(inputGroup.Add<ui::Label>("nameLabel")),
      name(inputGroup.Add<ui::Edit>("name")),
      openingLabel(inputGroup.Add<ui::Label>("openingLabel")),
      opening(inputGroup.Add<ui::Edit>("opening")),
      memoLabel(inputGroup.Add<ui::Label>("memoLabel")),
      memo(inputGroup.Add<ui::Edit>("memo")),
      actionButton(accountGroup.Add<ui::Button>("actionButton")),
      cancelButton(accountGroup.Add<ui::Button>("cancelButton")),
      saveArrow(accountGroup.Add<ui::Label>("saveArrow")),
      saveListButton(accountGroup.Add<ui::Button>("saveListButton")),
      state_(state),
      books_(state.books) {
    // This order is required: LayoutInput reads the bounds that LayoutChart gave the grid, and the
    // form's size below reads the accountGroup size that LayoutInput set last.
    LayoutCompany();
    LayoutSettings();
    LayoutChart();
    LayoutInput();
    // The form reaches 8 beyond the right and bottom edges of accountGroup.
    SetWidth(accountGroup.Left() + accountGroup.Width() + 8);
    SetHeight(accountGroup.Top() + accountGroup.Height() + 8);
    WireEvents();
}

void SettingsScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    // All company fields share one set of handlers. The casts back to Edit hold because
    // CompanyFields returns only Edit pointers.
    for (ui::Edit* e : CompanyFields()) {
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            CompanyKeyPress(static_cast<ui::Edit&>(c), ch);
        };
        e->OnChange = [this](ui::Control& c) { CompanyChange(static_cast<ui::Edit&>(c)); };
        e->OnExit = [this](ui::Control& c) { CompanyExit(static_cast<ui::Edit&>(c)); };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            CompanyKeyDown(c, k, m);
        };
    }
    // The deduction is taken on OnChange and again on every key release while the box has focus.
    deductionBox.OnChange = [this](ui::Control&) { TakeDeduction(); };
    // A pick list is not painted as focused by itself: the box shows it here.
    deductionBox.OnEnter = [this](ui::Control&) { deductionBox.SetColor(FocusColor()); };
    deductionBox.OnExit = [this](ui::Control&) { deductionBox.SetColor(kCream); };
    // The deduction box uses the same key-down handler as the company fields; that handler takes a
    // plain Control rather than an Edit.
    deductionBox.OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
        CompanyKeyDown(c, k, m);
    };
    deductionBox.OnKeyUp = [this](ui::Control&, ui::Key&, ui::Modifiers) {
        if (deductionBox.Focused())
            TakeDeduction();
    };
    exemptTax.OnClick = [this](ui::Control&) { ChooseTaxMode(false); };
    simplifiedTax.OnClick = [this](ui::Control&) { ChooseTaxMode(true); };
    tenantButton.OnClick = [this](ui::Control&) { OpenTenants(); };
    detailsButton.OnClick = [this](ui::Control&) { OpenDetails(); };
    menuButton.OnClick = [this](ui::Control&) { CloseToMenu(); };

    // The header row and column 0 are centered and the opening balance is right-aligned. A code
    // cell turns yellow when the marks_ entry for its data row is "*". marks_ is indexed from the
    // first data row, so grid row 3 reads marks_[2], and rows past the end of marks_ stay plain.
    accountGrid.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        ui::CellStyle style;
        if (row == 0 || col == 0)
            style.align = ui::Alignment::Center;
        else if (col == kOpeningColumn)
            style.align = ui::Alignment::Right;
        if (row > 0 && col == kCodeColumn && row - 1 < static_cast<int>(marks_.size()) &&
            marks_[row - 1] == "*")
            style.background = ui::colors::Yellow;
        return style;
    };
    accountGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { GridMouseUp(m); };
    accountGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        GridWheel(notches, handled);
    };
    // Left in column 1 moves the cursor to the code column, and the key is set to None so the grid
    // does not also act on it.
    accountGrid.OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers) {
        if (k == ui::Key::Left && accountGrid.Col() == 1) {
            accountGrid.SetCol(kCodeColumn);
            k = ui::Key::None;
        }
    };
    // Row 1 is the first data row, because row 0 is the fixed header.
    firstRowButton.OnClick = [this](ui::Control&) { accountGrid.SetTopRow(1); };
    lastRowButton.OnClick = [this](ui::Control&) { ShowLastRows(); };
    candidatesButton.OnClick = [this](ui::Control&) { OpenCandidates(); };

    for (ui::Edit* e : InputFields()) {
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            InputKeyPress(static_cast<ui::Edit&>(c), ch);
        };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            InputKeyDown(static_cast<ui::Edit&>(c), k, m);
        };
    }
    // Each radio button's tag was set to its AccountAction in LayoutInput.
    for (ui::RadioButton* rb : {&newAction, &correctAction, &deleteAction})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(static_cast<AccountAction>(c.Tag())); };
    actionButton.OnClick = [this](ui::Control&) { OnActionClick(); };
    cancelButton.OnClick = [this](ui::Control&) { ClearInput(); };
    saveListButton.OnClick = [this](ui::Control&) { OnSaveListClick(); };
}

void SettingsScreen::FormShow() {
    SetLeft(25);
    SetTop(105);
    // The caption is rebuilt on each showing, so it follows the year title of the books that are
    // open.
    SetCaption("初期設定：" + books_.YearTitle);
    SetCloseBoxEnabled(false);
    FillCtrlGrid();
    undo_.ShowState();
    // Any remembered top row is dropped on each showing.
    top_row_ = 0;
    accountGrid.ParkSelection();
    FocusControl(companyName);
}

void SettingsScreen::CloseToMenu() {
    // Told when the openings are done, not after each of the accounts they take.
    const morvane::OpeningBalance openings = morvane::CheckOpeningBalance(books_);
    if (!openings.Balanced())
        App().dialogs().Warning(morvane::OpeningImbalanceText(openings));
    // A year opened with a rebuild is fully usable once its settings were seen.
    state_.app.StartChoice = 0;
    // ShowMenu is called only when the shell has set it; the form hides either way.
    if (ShowMenu)
        ShowMenu();
    Hide();
}

void SettingsScreen::FillCtrlGrid() {
    const morvane::ReportGrid rows = morvane::CtrlGridRows(books_);
    // The marks are rebuilt in the same call as the rows, so the yellow code cells in OnDrawCell
    // match the grid that is shown.
    marks_ = morvane::BuildPickMarks(books_, morvane::PickMode::KamoZ);
    // Held until the function returns, while the rows are rewritten.
    ui::UpdateBlock block(accountGrid);
    // The top row is saved here and restored at the end, so a refill keeps the scroll position.
    const int top = accountGrid.TopRow();
    // At least 2 rows: the fixed header plus one data row. An empty chart gives 2 rows with row 1
    // cleared, so no old row is left showing.
    accountGrid.SetRowCount(std::max(2, rows.RowCount()));
    if (rows.rows.empty())
        accountGrid.ClearRow(1);
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        accountGrid.SetRowCells(static_cast<int>(r) + 1, rows.rows[r]);
    accountGrid.SetTopRow(top);
}

void SettingsScreen::ShowCompanyToSettings() {
    // loading_ stays true for the whole fill, so the company change handlers see these writes as
    // coming from the books.
    loading_ = true;
    const std::pair<ui::Edit*, const std::string*> fields[] = {{&companyName, &books_.CompanyName},
                                                               {&address1, &books_.Address1},
                                                               {&address2, &books_.Address2},
                                                               {&address3, &books_.Address3},
                                                               {&phone, &books_.Phone},
                                                               {&fax, &books_.Fax},
                                                               {&owner, &books_.Owner}};
    for (auto [edit, value] : fields) edit->SetText(*value);
    yearPanel.SetCaption(books_.TargetYear);
    ShowDeduction();
    (books_.TaxSimplified == 1 ? simplifiedTax : exemptTax).SetChecked(true);
    taxModePanel.SetCaption(books_.TaxSimplified == 1 ? "簡易課税" : "免 税");
    loading_ = false;
}

void SettingsScreen::Refill() {
    // A chart read or carried over is not the one the steps were taken on.
    state_.histories.chart.Clear();
    // The history is cleared first, so the undo buttons are redrawn as empty.
    undo_.ShowState();
    FillCtrlGrid();
    // After the refill restores the old top row, this puts the grid back at its first data row.
    accountGrid.SetTopRow(1);
    ShowCompanyToSettings();
}

}  // namespace screens
