// 収入の内訳 and 消費税 inside the program: the menu's buttons, and the tax
// total handed to the journal's input row.

#include "core/reports/tax_return.h"
#include "screens/reports/income_breakdown_screen.h"
#include "screens/reports/program_fixture.h"

namespace screens {
namespace {

using namespace ui::testing;

// The fixture runs the whole program shell, and menu() reaches its menu screen.
class IncomeTaxShellTest : public testing::ProgramTest {
  protected:
    MenuScreen& menu() { return shell.Menu(); }
};

TEST_F(IncomeTaxShellTest, TheMenuButtonsFollowTheTenantsAndTheTaxMode) {
    EXPECT_TRUE(menu().incomeBreakdownButton.Enabled());  // two tenants
    EXPECT_TRUE(menu().consumptionTaxButton.Enabled());   // 簡易課税
    morvane::Books& books = shell.State().books;
    books.SwkArray[0].Comnt = "佐藤　一郎 1月分家賃";
    // The breakdown opens as a modal with the menu hidden. The callback runs while it is open and
    // leaves through its menu button, after which the menu is visible again.
    app.ExpectModal("incomeBreakdown", [this](ui::Form& f) {
        EXPECT_FALSE(menu().Visible());
        auto& s = dynamic_cast<IncomeBreakdownScreen&>(f);
        Click(s.displayButton);
        EXPECT_EQ(s.reportGrid.Cell(2, 1), "佐藤　一郎");
        EXPECT_EQ(s.reportGrid.Cell(5, 1), "80,000");
        EXPECT_EQ(s.reportGrid.Cell(8, 1), "160,000");  // agreed, nothing booked
        EXPECT_EQ(s.reportGrid.Cell(8, 2), "0");        // no period
        Click(s.menuButton);
    });
    Click(menu().incomeBreakdownButton);
    EXPECT_TRUE(menu().Visible());
    // Emptying the tenants and setting TaxSimplified to 0 disables both buttons only after the
    // refresh is called explicitly.
    books.TenantSyuArray.clear();
    books.TenantCount = 0;
    books.TaxSimplified = 0;
    menu().RefreshTenantAndTaxButtons();
    EXPECT_FALSE(menu().incomeBreakdownButton.Enabled());
    EXPECT_FALSE(menu().consumptionTaxButton.Enabled());
}

TEST_F(IncomeTaxShellTest, TheTaxTotalArrivesInTheJournalsInputRow) {
    // A transfer of models still pending is ended by the tax entry.
    shell.State().app.TensoZan = 2;
    // A pending transfer of kind 'M' with 2 left; the tax entry has to bring TensoZan to 0.
    shell.State().app.TensoKind = 'M';
    Click(menu().consumptionTaxButton);
    TaxReturnScreen* tax = shell.Reports().TaxReturn();
    ASSERT_NE(tax, nullptr);
    EXPECT_TRUE(tax->Visible());
    EXPECT_FALSE(menu().Visible());
    // Sales of 210,000 are confirmed once, and then six amount prompts are each accepted with
    // Enter, in that order.
    app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("210,000"), ui::Answer::Yes);
    for (int i = 0; i < 6; ++i)
        app.ExpectModal("taxAmountPrompt",
                        [](ui::Form& f) { PressEnter(f.Get<ui::Edit>("amountEdit")); });
    Click(tax->firstCalcButton);
    // Reads item 26 of what the tax screen shows, formatted as text, for comparison with the
    // journal's input row.
    const std::string total = morvane::TaxAmountText(tax->Shown(), 26);
    // 210,000 at 8 %: (1) 194,000, (2) 12,222, (4) 6,111, (9) and (11) 6,100;
    // (20) 6,100 × 17 ÷ 63 = 1,646 → 1,600.
    EXPECT_EQ(total, "7,700");
    // Going to the journal destroys the tax screen, so TaxReturn() becomes null. The journal's
    // input row then gets debit 740 and credit 410 carrying the same total, description 消費税, and
    // blank date, voucher and transfer.
    Click(tax->journalButton);
    EXPECT_EQ(shell.Reports().TaxReturn(), nullptr);
    JournalScreen& j = shell.Journal();
    EXPECT_TRUE(j.Visible());
    EXPECT_EQ((std::vector<std::string>{
                  j.debitCode.Text(), j.debitName.Text(), j.debitAmount.Text(), j.creditCode.Text(),
                  j.creditName.Text(), j.creditAmount.Text(), j.description.Text(),
                  j.monthDay.Text(), j.voucherNumber.Text(), j.transferLeft.Text()}),
              (std::vector<std::string>{"740", "租税公課", total, "410", "未払金", total, "消費税",
                                        "", "", ""}));
    EXPECT_EQ(shell.State().app.TensoZan, 0);
    // Back to the menu from a new tax screen.
    Click(j.menuButton);
    // Opening the tax screen again builds a new one whose national grid starts empty.
    Click(menu().consumptionTaxButton);
    ASSERT_NE(shell.Reports().TaxReturn(), nullptr);
    EXPECT_EQ(shell.Reports().TaxReturn()->nationalGrid.Cell(3, 1), "");
    Click(shell.Reports().TaxReturn()->menuButton);
    EXPECT_TRUE(menu().Visible());
}

}  // namespace
}  // namespace screens
