/*
 * Owns the report screens reached from the menu and decides what shows after each one closes. The
 * ledger is built once in the constructor. The statement, tax-return, depreciation and rent-roll
 * screens are built on first open. When one of them leaves, its unique_ptr is moved into a closed_
 * slot, so the object outlives the handler still running inside it. That slot is reset when the
 * menu opens the same kind again, or in Free. The trial balance, the monthly list and the income
 * breakdown live on the stack for one modal run.
 */
#include "screens/reports/report_screens.h"

#include "screens/reports/income_breakdown_screen.h"
#include "screens/reports/monthly_list_screen.h"
#include "screens/reports/trial_balance_screen.h"

namespace screens {

ReportScreens::ReportScreens(ui::Application& app, ProgramState& state)
    : app_(app), state_(state), ledger_(std::make_unique<LedgerScreen>(app, state)) {
    // Wrapping the calls in lambdas reads the shell's ShowMenu and ShowJournal when the ledger
    // fires, so the shell may set them after construction.
    ledger_->ShowMenu = [this] {
        if (ShowMenu)
            ShowMenu();
    };
    ledger_->ShowJournal = [this] {
        if (ShowJournal)
            ShowJournal();
    };
}

ReportScreens::~ReportScreens() = default;

void ReportScreens::AddLinks(MenuLinks& links) {
    links.ledger = [this] { ledger_->Show(); };
    // The menu's event: no statement screen is running its own.
    links.profitLoss = [this] {
        // A menu click does not run inside a statement screen's own event, so the screen parked in
        // closed_ can be destroyed here.
        closed_.reset();
        OpenStatement(StatementScreen::kProfitLoss);
    };
    links.balanceSheet = [this] {
        closed_.reset();
        OpenStatement(StatementScreen::kBalanceSheet);
    };
    links.trialBalance = [this] { RunModal<TrialBalanceScreen>(); };
    links.monthlyList = [this] { RunModal<MonthlyListScreen>(); };
    links.incomeBreakdown = [this] { RunModal<IncomeBreakdownScreen>(); };
    links.consumptionTax = [this] {
        closed_tax_.reset();
        OpenTaxReturn();
    };
    links.depreciation = [this] {
        closed_depreciation_.reset();
        OpenDepreciation();
    };
    links.rentRoll = [this] {
        closed_rent_roll_.reset();
        OpenRentRoll();
    };
}

// A screen that may hand a journal row over was left: to the menu, or to the
// journal with the row in its input row.
void ReportScreens::AfterLeaving(bool toMenu, const std::optional<morvane::TSwkArray>& row) {
    if (toMenu) {
        if (ShowMenu)
            ShowMenu();
        return;
    }
    if (row && TransferToJournal)
        TransferToJournal(*row);
    if (ShowJournal)
        ShowJournal();
}

void ReportScreens::OpenDepreciation() {
    using Leaving = DepreciationScreen::Leaving;
    if (!depreciation_) {
        depreciation_ = std::make_unique<DepreciationScreen>(app_, state_);
        depreciation_->OnLeave = [this](Leaving where, std::optional<morvane::TSwkArray> row) {
            // Moving the pointer keeps the screen alive while this lambda, which the screen itself
            // holds, finishes. depreciation_ becomes null, so the next open builds a fresh screen.
            closed_depreciation_ = std::move(depreciation_);
            AfterLeaving(where == Leaving::ToMenu, row);
        };
    }
    depreciation_->Show();
}

// The roll stays open beside the journal: it follows the journal's changes.
void ReportScreens::OpenRentRoll() {
    if (!rent_roll_) {
        rent_roll_ = std::make_unique<RentRollScreen>(app_, state_);
        rent_roll_->OnLeave = [this] {
            closed_rent_roll_ = std::move(rent_roll_);
            // The roll hands no journal row over, so leaving it always goes to the menu.
            AfterLeaving(true, std::nullopt);
        };
        rent_roll_->ShowJournal = [this] {
            if (ShowJournal)
                ShowJournal();
        };
        // Copied at creation: a PrintStatementWithRentRoll set while the roll is open reaches it
        // only when the roll is next created.
        rent_roll_->PrintStatementPdf = PrintStatementWithRentRoll;
        rent_roll_->pdfButton.SetEnabled(static_cast<bool>(PrintStatementWithRentRoll));
    }
    rent_roll_->Show();
}

void ReportScreens::OpenTaxReturn() {
    using Leaving = TaxReturnScreen::Leaving;
    if (!tax_) {
        tax_ = std::make_unique<TaxReturnScreen>(app_, state_);
        tax_->OnLeave = [this](Leaving where, std::optional<morvane::TSwkArray> row) {
            closed_tax_ = std::move(tax_);
            AfterLeaving(where == Leaving::ToMenu, row);
        };
    }
    tax_->Show();
}

// kMenu, like any code other than the two statements, shows the menu.
void ReportScreens::OpenStatement(int handover) {
    if (handover == StatementScreen::kProfitLoss)
        Open(profit_loss_);
    else if (handover == StatementScreen::kBalanceSheet)
        Open(balance_sheet_);
    else if (ShowMenu)
        ShowMenu();
}

template <class Screen>
void ReportScreens::Open(std::unique_ptr<Screen>& screen) {
    if (!screen) {
        screen = std::make_unique<Screen>(app_, state_);
        // Switching from one statement to the other parks the leaving one in closed_ and opens the
        // other. Whatever closed_ held before is destroyed at that moment, after its own event has
        // already returned.
        screen->OnLeave = [this, &screen](int handover) {
            closed_ = std::move(screen);
            OpenStatement(handover);
        };
    }
    screen->Show();
}

template <class Screen>
void ReportScreens::RunModal() {
    {
        Screen screen(app_, state_);
        screen.ShowModal();
    }
    if (ShowMenu)
        ShowMenu();
}

// The ledger is only hidden, since it lives as long as this object. Each closed slot is reset
// before the open screen of the same kind.
void ReportScreens::Free() {
    ledger_->Hide();
    closed_.reset();
    profit_loss_.reset();
    balance_sheet_.reset();
    closed_tax_.reset();
    tax_.reset();
    closed_depreciation_.reset();
    depreciation_.reset();
    closed_rent_roll_.reset();
    rent_roll_.reset();
}

}  // namespace screens
