/*
 * Builds the screens that last for the whole run and links their callbacks to each other. All of
 * them share the one ProgramState the shell owns. Start shows a splash and has CreateScreens make
 * the screens group by group, advancing the splash's progress bar after each group. It then drops
 * the splash and shows the menu. The callbacks capture this and reach each screen through its
 * unique_ptr at call time, so every screen must exist before any callback runs. Links gathers the
 * menu's entries only after every screen has been made.
 */
#include "screens/shell/program_shell.h"

#include "screens/shell/splash_screen.h"

namespace screens {

ProgramShell::ProgramShell(ui::Application& app, std::string dataRoot) : app_(app) {
    state_.app.DataRoot = std::move(dataRoot);
}

ProgramShell::~ProgramShell() = default;

void ProgramShell::Start() {
    {
        // The inner block ends the splash's life before the menu is shown. ProcessEvents after
        // Show and after each step lets the window repaint while the screens are being built.
        SplashScreen splash(app_);
        splash.Show();
        app_.ProcessEvents();
        CreateScreens([&](int step) {
            splash.progressBar.StepBy(step);
            app_.ProcessEvents();
        });
        splash.Hide();
    }
    menu_->Show();
}

void ProgramShell::CreateScreens(const std::function<void(int)>& advance) {
    // The notebook is created before the menu, which loads and saves it.
    notebook_ = std::make_unique<NotebookScreen>(app_, state_);
    menu_ = std::make_unique<MenuScreen>(app_, state_, *notebook_);
    // OnQuit is checked when the menu quits, not here, so the shell's OnQuit may be assigned after
    // Start.
    menu_->OnQuit = [this] {
        if (OnQuit)
            OnQuit();
    };
    // The steps are 12 four times, then 12, 12, 12 and 16, which add up to 100, the splash bar's
    // maximum.
    advance(12);
    // Settings, journal, account help, ledger, notebook, model display, other-year journal.
    settings_ = std::make_unique<SettingsScreen>(app_, state_);
    settings_->ShowMenu = [this] { menu_->Show(); };
    settings_->TaxModeChanged = [this] { menu_->RefreshTaxButton(); };
    advance(12);
    journal_ = std::make_unique<JournalScreen>(app_, state_);
    journal_->ShowMenu = [this] { menu_->Show(); };
    advance(12);
    // The model screens take the journal by reference, so they are made after it.
    models_ = std::make_unique<ModelScreens>(app_, state_, *journal_);
    advance(12);
    reports_ = std::make_unique<ReportScreens>(app_, state_);
    reports_->ShowMenu = [this] { menu_->Show(); };
    reports_->ShowJournal = [this] { journal_->Show(); };
    reports_->TransferToJournal = [this](const morvane::TSwkArray& row) {
        journal_->StartTaxTransfer(row);
    };
    journal_->ShowLedger = [this] { reports_->ShowLedger(); };
    // 帳簿間の相互関連性: a journal row and its ledger line lead to each other.
    journal_->ShowLedgerRow = [this](const std::string& code, int row) {
        reports_->Ledger().ShowAccountRow(code, row);
    };
    reports_->Ledger().ShowJournalRow = [this](int row) { journal_->ShowRow(row); };
    other_year_ = std::make_unique<OtherYearScreen>(app_, state_);
    LinkOtherYear();
    LinkPrinting();
    for (int step : {12, 12, 12, 16}) advance(step);
    // This comes last because Links reads print.write and the entries that reports_ and models_
    // add once they are fully linked.
    menu_->SetLinks(Links());
}

MenuLinks ProgramShell::Links() {
    MenuLinks links;
    links.journal = [this] { journal_->Show(); };
    links.journalMarksChanged = [this] { journal_->ShowCompoundMarks(); };
    links.settings = [this] { settings_->Show(); };
    links.refillSettings = [this] { settings_->Refill(); };
    // The histories are cleared before the journal and settings reload, so nothing from the
    // previous year is left when the new one opens.
    links.yearOpened = [this] {
        state_.histories.Clear();
        journal_->YearOpened();
        settings_->Refill();
    };
    links.carryOver = [this] { menu_->CarryOver(); };
    reports_->AddLinks(links);
    // Hides every screen except the menu; the report screens are freed instead.
    links.freeScreens = [this] {
        reports_->Free();
        journal_->Hide();
        other_year_->Hide();
        settings_->Hide();
        notebook_->Hide();
    };
    models_->AddLinks(links);
    // Without print.write the menu gets no statement PDF or e-Tax entry.
    if (print.write) {
        links.statementPdf = [this] { PrintPdf(app_, state_, print, PrintDocument::Statement); };
        links.statementEtax = [this] { WriteEtaxFile(app_, state_, print); };
    }
    return links;
}

// The other-year journal sends its marked rows into the journal's input row.
void ProgramShell::LinkOtherYear() {
    journal_->ShowOtherYear = [this] { other_year_->Show(); };
    journal_->otherYearButton.SetEnabled(true);
    other_year_->Transfer = [this](std::vector<morvane::TSwkArray> rows) {
        journal_->StartOtherYearTransfer(std::move(rows));
    };
    other_year_->BackToJournal = [this] {
        if (journal_->voucherNumber.CanFocus())
            journal_->FocusControl(journal_->voucherNumber);
    };
}

// ＰＤＦ出力 of the journal and the ledger, when the program can print.
void ProgramShell::LinkPrinting() {
    // When printing is off, the PDF buttons are left as they are.
    if (!print.write)
        return;
    journal_->PrintPdf = [this] { PrintPdf(app_, state_, print, PrintDocument::Journal); };
    journal_->pdfButton.SetEnabled(true);
    LedgerScreen& ledger = reports_->Ledger();
    ledger.PrintPdf = [this] { PrintPdf(app_, state_, print, PrintDocument::Ledger); };
    ledger.pdfButton.SetEnabled(true);
    reports_->PrintStatementWithRentRoll = [this] {
        PrintPdf(app_, state_, print, PrintDocument::StatementWithRentRoll);
    };
}

}  // namespace screens
