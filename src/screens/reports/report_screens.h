#pragma once
// The report screens in the program: the ledger lives for the whole run, the
// statements are created when opened and destroyed when closed, the trial
// balance and the monthly list are created for one modal run.

#include <functional>
#include <memory>

#include "screens/common/menu_links.h"
#include "screens/common/program_state.h"
#include "screens/reports/balance_sheet_screen.h"
#include "screens/reports/ledger_screen.h"
#include "screens/reports/profit_loss_screen.h"

namespace screens {

class ReportScreens {
  public:
    ReportScreens(ui::Application& app, ProgramState& state);
    ~ReportScreens();

    // Set by the shell.
    std::function<void()> ShowMenu;
    std::function<void()> ShowJournal;

    // The menu's buttons 勘定元帳, 損益計算書, 貸借対照表, 合計残高試算表, 月別残高一覧表.
    void AddLinks(MenuLinks& links);
    void ShowLedger() { ledger_->Show(); }
    // Before the program ends.
    void Free();

    LedgerScreen& Ledger() { return *ledger_; }
    // The statement screens while they exist.
    ProfitLossScreen* ProfitLoss() { return profit_loss_.get(); }
    BalanceSheetScreen* BalanceSheet() { return balance_sheet_.get(); }

  private:
    void OpenStatement(int handover);
    template <class Screen>
    void Open(std::unique_ptr<Screen>& screen);
    template <class Screen>
    void RunModal();

    ui::Application& app_;
    ProgramState& state_;
    std::unique_ptr<LedgerScreen> ledger_;
    std::unique_ptr<ProfitLossScreen> profit_loss_;
    std::unique_ptr<BalanceSheetScreen> balance_sheet_;
    // A statement screen that closed itself: it goes once its own event is over.
    std::unique_ptr<StatementScreen> closed_;
};

}  // namespace screens
