// The settings screen in the program: the menu's 初期設定, the tax button, the
// income-breakdown button at the next opening, the refill of a year.

#include <gtest/gtest.h>

#include "core/books/encoding.h"
#include "core/support/test_support.h"
#include "screens/reports/year_choice.h"
#include "screens/settings/details_screen.h"
#include "screens/settings/tenant_screen.h"
#include "screens/shell/program_shell.h"
#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {
namespace {

using namespace ui::testing;

// Drives the whole program from its start-up dialog, with the data root in a fresh temporary
// folder. The helpers register each dialog and modal answer before the click that raises it, and
// TearDown checks that every one was shown.
class SettingsShellTest : public ::testing::Test {
  protected:
    // A new year (nothing registered yet) chosen in the start-up dialog.
    void ExpectNewYear(const std::string& year) {
        // Enter on the year asks whether to go on with a new year. Answered No, the dialog stays,
        // and only after bookkeeping is chosen does OK ask again and get Yes.
        app.ExpectModal("startup", [this, year](ui::Form& form) {
            auto& d = dynamic_cast<StartDialog&>(form);
            Focus(d.yearEdit);
            Type(d.yearEdit, year);
            app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::No);
            PressEnter(d.yearEdit);
            Click(d.bookkeepingRadio);
            app.Dialogs().ExpectConfirm("新しい年次です。処理を続けますか", ui::Answer::Yes);
            Click(d.okButton);
        });
    }
    void StartNewYear() {
        ExpectNewYear("2016");
        shell.Start();
    }
    void ExpectYearChosen(const std::string& year) {
        screens::testing::ExpectYearChosen(app, year);
    }
    // 別の年次の処理 with saving, then the same year again.
    void ReopenWithSaving() {
        // Leaving the year asks to end it, asks to save the change file and reports the save. With
        // each answered yes, the year choice picks 2016 again.
        app.Dialogs().ExpectConfirm(
            "いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。",
            ui::Answer::Yes);
        app.Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
        app.Dialogs().ExpectInfo("変更ﾌｧｲﾙの保存がおわりました");
        ExpectYearChosen("2016");
        Click(shell.Menu().otherYearButton);
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramShell shell{app, (root.path() / "ZEMTARw").string()};
};

// The consumption tax button follows the tax mode: disabled while exempt, bold once simplified,
// and plain and disabled again on exempt.
TEST_F(SettingsShellTest, TheMenuOpensTheSettingsAndTheTaxModeDrivesItsButton) {
    StartNewYear();
    MenuScreen& menu = shell.Menu();
    SettingsScreen& settings = shell.Settings();
    ASSERT_TRUE(menu.settingsButton.Enabled());
    EXPECT_FALSE(menu.consumptionTaxButton.Enabled());
    Click(menu.settingsButton);
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(settings.Visible());
    // A new year's grid has three rows fewer than the fixture's grid.
    EXPECT_EQ(settings.accountGrid.RowCount(), 1 + 74 - 10);
    EXPECT_EQ(settings.yearPanel.Caption(), "2016");
    Click(settings.simplifiedTax);
    // Enabled as well once the tax return screen is linked.
    EXPECT_TRUE(menu.consumptionTaxButton.Font().bold);
    Click(settings.exemptTax);
    EXPECT_FALSE(menu.consumptionTaxButton.Enabled());
    EXPECT_FALSE(menu.consumptionTaxButton.Font().bold);
    Click(settings.menuButton);
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(settings.Visible());
}

// A new year starts with no deduction selected. Choosing 65万円 with no rooms recorded draws the
// message that 10万円 is computed, yet the text is stored. The new year 2017 then holds neither the
// text nor the amount.
TEST_F(SettingsShellTest, ANewYearHoldsAndShowsNoDeductionWhateverTheYearBeforeHad) {
    StartNewYear();
    SettingsScreen& settings = shell.Settings();
    const morvane::Books& books = shell.State().books;
    Click(shell.Menu().settingsButton);
    EXPECT_EQ(settings.deductionBox.ItemIndex(), -1);
    Focus(settings.deductionBox);
    // no rooms known: told that 10万円 is what is taken
    app.Dialogs().ExpectInfo(
        "青色申告特別控除の65万円は事業的規模（おおむね5棟10室以上）の貸付けに限られます。"
        "10万円で計算します。\n事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として"
        "申告する」に印を付けてください。");
    SelectItem(settings.deductionBox, 2);
    EXPECT_EQ(books.BlueDeduction, "65万円");
    Click(settings.menuButton);

    app.Dialogs().ExpectConfirm(
        "いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。",
        ui::Answer::Yes);
    app.Dialogs().ExpectConfirm("変更ﾌｧｲﾙを保存しますか", ui::Answer::Yes);
    app.Dialogs().ExpectInfo("変更ﾌｧｲﾙの保存がおわりました");
    ExpectNewYear("2017");
    Click(shell.Menu().otherYearButton);
    ASSERT_EQ(books.TargetYear, "2017");
    EXPECT_EQ(books.BlueDeduction, "");
    EXPECT_EQ(books.DeductionAmount, 0);
    Click(shell.Menu().settingsButton);
    EXPECT_EQ(settings.deductionBox.Text(), "");
    EXPECT_EQ(settings.deductionBox.ItemIndex(), -1);
}

// 新規 佐藤, 80,000 a month, no deposit.
void AddSato(TenantScreen& t) {
    // The fields are set directly, and the new action is confirmed with the action button.
    Click(t.newAction);
    t.tenantName.SetText("佐藤");
    t.rent.SetText("80,000");
    t.deposit.SetText("0");
    Click(t.actionButton);
}

// The tenant added through the settings is counted at once, but the income breakdown button turns
// bold only after the year is saved and opened again. The rent is read back without its comma.
TEST_F(SettingsShellTest, AFirstTenantEnablesTheIncomeBreakdownAtTheNextOpening) {
    StartNewYear();
    MenuScreen& menu = shell.Menu();
    SettingsScreen& settings = shell.Settings();
    Click(menu.settingsButton);
    app.ExpectModal("tenants", [](ui::Form& f) {
        auto& t = dynamic_cast<TenantScreen&>(f);
        AddSato(t);
        Click(t.closeButton);
    });
    Click(settings.tenantButton);
    EXPECT_EQ(shell.State().books.TenantCount, 1);
    Click(settings.menuButton);
    const bool enabledBefore = menu.incomeBreakdownButton.Font().bold;
    ReopenWithSaving();
    EXPECT_FALSE(enabledBefore);
    EXPECT_EQ(shell.State().books.TenantCount, 1);
    EXPECT_EQ(shell.State().books.TenantSyuArray[0].TSYachin, "80000");
    EXPECT_TRUE(menu.incomeBreakdownButton.Font().bold);
}

// Details entered in the tenant and details modals set Details.changed. Saving and reopening
// clears the flag and reads the values back.
TEST_F(SettingsShellTest, TheStatementsDetailsAreSavedWithTheYearAndReadAgain) {
    StartNewYear();
    MenuScreen& menu = shell.Menu();
    SettingsScreen& settings = shell.Settings();
    Click(menu.settingsButton);
    app.ExpectModal("tenants", [](ui::Form& f) {
        auto& t = dynamic_cast<TenantScreen&>(f);
        AddSato(t);
        Focus(t.detailAddress);
        Type(t.detailAddress, "横浜市港北区");
        Click(t.detailButton);
        Click(t.closeButton);
    });
    Click(settings.tenantButton);
    app.ExpectModal("statementDetails", [](ui::Form& f) {
        auto& d = dynamic_cast<DetailsScreen&>(f);
        Type(d.ownerKana, "サトウ");
        Click(d.scaleDeclared);
        Click(d.closeButton);
    });
    Click(settings.detailsButton);
    Click(settings.menuButton);
    const morvane::Books& books = shell.State().books;
    ASSERT_TRUE(books.Details.changed);
    ReopenWithSaving();
    EXPECT_FALSE(books.Details.changed);
    EXPECT_EQ(books.Details.ownerKana, "サトウ");
    EXPECT_TRUE(books.Details.scaleDeclared);
    ASSERT_EQ(books.Details.tenants.size(), 1u);
    EXPECT_EQ(books.Details.tenants[0].tenant, "佐藤");
    EXPECT_EQ(books.Details.tenants[0].address, "横浜市港北区");
    std::string text;
    ASSERT_TRUE(morvane::Cp932ToUtf8(morvane::testing::ReadBytes(books.DetailsFile), text));
    // The details file is CP932 with CRLF lines: an O line for the owner, with scaleDeclared as 1,
    // and a T line for the tenant, with its texts quoted.
    EXPECT_EQ(text, "O,\"サトウ\",\"\",1\r\nT,\"佐藤\",\"横浜市港北区\",0,,,0,0,\"\"\r\n");
}

// Confirming a new account 111 in the settings unchecks the journal's search by code and empties
// its search text. The books then hold 75 accounts.
TEST_F(SettingsShellTest, AnAccountActionEndsTheJournalsSearchByCode) {
    StartNewYear();
    JournalScreen& journal = shell.Journal();
    Click(journal.searchCode);
    ASSERT_TRUE(journal.searchCode.Checked());
    journal.searchText.SetText("100 現　金");
    SettingsScreen& settings = shell.Settings();
    Click(shell.Menu().settingsButton);
    Click(settings.newAction);
    settings.code.SetText("111");
    settings.name.SetText("みなと銀行");
    Focus(settings.memo);
    PressEnter(settings.memo);
    Click(settings.actionButton);
    EXPECT_FALSE(journal.searchCode.Checked());
    EXPECT_EQ(journal.searchText.Text(), "");
    EXPECT_EQ(shell.State().books.CtrlCount, 75);
}

// Values set on the books and marked by CtrlChanged are saved and read again on reopening. This
// refills the settings screen, makes the consumption tax button bold and leaves CtrlChanged at 0.
TEST_F(SettingsShellTest, OpeningAYearRefillsTheScreen) {
    StartNewYear();
    SettingsScreen& settings = shell.Settings();
    morvane::Books& books = shell.State().books;
    books.CompanyName = "港北アパート";
    books.BlueDeduction = "65万円";
    books.DeductionAmount = 650000;
    books.TaxSimplified = 1;
    books.CtrlChanged = 1;
    ReopenWithSaving();
    EXPECT_EQ(settings.companyName.Text(), "港北アパート");
    EXPECT_EQ(settings.deductionBox.Text(), "65万円");
    EXPECT_EQ(books.DeductionAmount, 650000);
    EXPECT_TRUE(settings.simplifiedTax.Checked());
    EXPECT_TRUE(shell.Menu().consumptionTaxButton.Font().bold);
    EXPECT_EQ(books.CtrlChanged, 0);
}

}  // namespace
}  // namespace screens::testing
