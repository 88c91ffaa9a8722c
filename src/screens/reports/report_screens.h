#pragma once
// The report screens in the program: the ledger lives for the whole run, the
// statements are created when opened and destroyed when closed, the trial
// balance and the monthly list are created for one modal run.

#include <functional>
#include <memory>
#include <optional>

#include "screens/common/menu_links.h"
#include "screens/common/program_state.h"
#include "screens/reports/balance_sheet_screen.h"
#include "screens/reports/depreciation_screen.h"
#include "screens/reports/ledger_screen.h"
#include "screens/reports/profit_loss_screen.h"
#include "screens/reports/rent_roll_screen.h"
#include "screens/reports/tax_return_screen.h"

namespace screens {

class ReportScreens {
  public:
    ReportScreens(ui::Application& app, ProgramState& state);
    ~ReportScreens();

    // Set by the shell.
    std::function<void()> ShowMenu;
    std::function<void()> ShowJournal;
    // 決算書ＰＤＦ＋台帳 of the rent roll; unset when the program cannot print.
    std::function<void()> PrintStatementWithRentRoll;
    // Puts the tax return's or the depreciation's entry into the journal's input row.
    std::function<void(const morvane::TSwkArray&)> TransferToJournal;

    // The menu's buttons 勘定元帳, 損益計算書, 貸借対照表, 合計残高試算表, 月別残高一覧表,
    // 収入の内訳, 家賃台帳 and 消費税.
    void AddLinks(MenuLinks& links);
    void ShowLedger() { ledger_->Show(); }
    // Before the program ends.
    void Free();

    LedgerScreen& Ledger() { return *ledger_; }
    // The statement screens while they exist.
    ProfitLossScreen* ProfitLoss() { return profit_loss_.get(); }
    BalanceSheetScreen* BalanceSheet() { return balance_sheet_.get(); }
    TaxReturnScreen* TaxReturn() { return tax_.get(); }
    DepreciationScreen* Depreciation() { return depreciation_.get(); }
    RentRollScreen* RentRoll() { return rent_roll_.get(); }

  private:
    void OpenStatement(int handover);
    void OpenTaxReturn();
    void OpenDepreciation();
    void OpenRentRoll();
    void AfterLeaving(bool toMenu, const std::optional<morvane::TSwkArray>& row);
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
    std::unique_ptr<TaxReturnScreen> tax_;
    std::unique_ptr<TaxReturnScreen> closed_tax_;
    std::unique_ptr<DepreciationScreen> depreciation_;
    std::unique_ptr<DepreciationScreen> closed_depreciation_;
    std::unique_ptr<RentRollScreen> rent_roll_;
    std::unique_ptr<RentRollScreen> closed_rent_roll_;
};

}  // namespace screens
