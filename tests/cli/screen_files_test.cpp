// The files the screens write equal byte for byte those morvane-cli writes for
// the same year, choice and date.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "cli/cli_run.h"
#include "core/support/test_support.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace {

namespace fs = std::filesystem;
using namespace ui::testing;
using cli::testing::Quote;
using cli::testing::RunCli;
using Files = std::map<std::string, std::string>;

// Drives each report screen of a test application through choosing a month, showing the report and
// pressing ＣＳＶ出力, and collects the files written to the print folder. It then runs the CLI export
// for the same report and date and compares the two sets of files byte for byte. TakeFiles reads
// the print folder and then deletes it, so the screen run and the CLI run after it each start from
// an empty folder. Expected dialogs are queued before the click that shows them, and TearDown
// checks that every queued dialog and modal was shown. The same date is the application's today
// and the CLI's --date, so printed dates agree.
constexpr const char* kDate = "2016/12/31";

void ChooseMonth(ui::ComboBox& box, const std::string& month) {
    const auto& items = box.Items();
    // The index is the position of the item whose text equals month exactly, such as 3月 or 年次.
    SelectItem(box, static_cast<int>(std::find(items.begin(), items.end(), month) - items.begin()));
}

class ScreenFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(RunCli("--data-root " + Quote(Root()) + " demo").exit, 0);
        app.SetToday(kDate);
        // Set before Start, so the shell comes up on 2016, the year the CLI export later names.
        screens::testing::ExpectYearChosen(app, "2016");
        shell.Start();
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    fs::path PrintFolder() const { return root.path() / "ZEMTARw" / "Y2016" / "ExcelInp"; }

    // Every file of the print folder, which is removed afterwards.
    Files TakeFiles() {
        Files files;
        if (fs::exists(PrintFolder()))
            for (const auto& e : fs::directory_iterator(PrintFolder()))
                files[e.path().filename().string()] =
                    morvane::testing::ReadBytes(e.path().string());
        // Called even when the folder did not exist, so the next run always starts from an empty
        // folder.
        fs::remove_all(PrintFolder());
        return files;
    }
    void ExpectExport() {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        // Only the start of the message is matched: the finished line followed by the print
        // folder's path.
        app.Dialogs().ExpectInfoStartingWith("ＣＳＶ出力が終わりました\n" + PrintFolder().string());
    }

    // A statement or list screen: the month chosen, 表示, ＣＳＶ出力, メニューへ.
    void MonthReport(screens::MonthReportScreen& s, const std::string& month) {
        ChooseMonth(s.monthBox, month);
        Click(s.displayButton);
        // Queued before the click on csvButton, which shows the confirm and then the info.
        ExpectExport();
        Click(s.csvButton);
        Click(s.menuButton);
    }
    void Statement(ui::Button& menuButton, const std::string& month) {
        Click(menuButton);
        screens::ReportScreens& r = shell.Reports();
        // The menu button opens one of the two statement screens; ProfitLoss is tried first, and
        // BalanceSheet is used when it returns null.
        screens::MonthReportScreen* s = r.ProfitLoss();
        if (!s)
            s = r.BalanceSheet();
        ASSERT_NE(s, nullptr);
        MonthReport(*s, month);
    }
    void List(ui::Button& menuButton, const char* form, const std::string& month) {
        // These list screens open as modals, so the steps are registered for the named form before
        // the click that opens it, and they run when it is shown.
        app.ExpectModal(form, [this, month](ui::Form& f) {
            MonthReport(dynamic_cast<screens::MonthReportScreen&>(f), month);
        });
        Click(menuButton);
    }
    void Ledger(ui::RadioButton& (*choice)(screens::LedgerScreen&), const std::string& code) {
        Click(shell.Menu().ledgerButton);
        screens::LedgerScreen& l = shell.Reports().Ledger();
        const auto& items = l.accountList.Items();
        // Every item containing the code followed by a space is selected in turn, so the last such
        // item stays selected.
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i].find(code + " ") != std::string::npos)
                SelectItem(l.accountList, i);
        // choice picks the radio button to click, either one account or all accounts.
        Click(choice(l));
        ExpectExport();
        Click(l.csvButton);
        Click(l.menuButton);
    }

    morvane::testing::TempDir root;
    TestApplication app;
    screens::ProgramShell shell{app, Root()};
};

TEST_F(ScreenFilesTest, EveryReportFileEqualsTheCliFile) {
    screens::MenuScreen& menu = shell.Menu();
    struct Case {
        const char* name;
        std::function<void()> screen;
        std::string cli;
    } cases[] = {
        {"journal",
         [&] {
             Click(menu.journalButton);
             ExpectExport();
             Click(shell.Journal().csvButton);
             Click(shell.Journal().menuButton);
         },
         "journal"},
        {"pl year", [&] { Statement(menu.profitLossButton, "年次"); }, "pl"},
        {"pl March", [&] { Statement(menu.profitLossButton, "3月"); }, "pl --month 3"},
        {"bs year", [&] { Statement(menu.balanceSheetButton, "年次"); }, "bs"},
        {"bs February", [&] { Statement(menu.balanceSheetButton, "2月"); }, "bs --month 2"},
        {"trial year", [&] { List(menu.trialBalanceButton, "trialBalance", "年次"); }, "trial"},
        {"trial June", [&] { List(menu.trialBalanceButton, "trialBalance", "6月"); },
         "trial --month 6"},
        {"monthly year", [&] { List(menu.monthlyListButton, "monthlyList", "年次"); }, "monthly"},
        {"monthly March", [&] { List(menu.monthlyListButton, "monthlyList", "3月"); },
         "monthly --month 3"},
        {"ledger one",
         [&] {
             Ledger([](screens::LedgerScreen& l) -> ui::RadioButton& { return l.oneAccountRadio; },
                    "700");
         },
         "ledger --account 700"},
        {"ledger all",
         [&] {
             Ledger([](screens::LedgerScreen& l) -> ui::RadioButton& { return l.allAccountsRadio; },
                    "700");
         },
         "ledger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.screen();
        const Files fromScreen = TakeFiles();
        // An empty set would make the comparison pass with nothing checked, so the screen must
        // have written at least one file.
        ASSERT_FALSE(fromScreen.empty());
        const auto r =
            RunCli("--data-root " + Quote(Root()) + " export 2016 " + c.cli + " --date " + kDate);
        ASSERT_EQ(r.exit, 0) << r.out << r.err;
        const Files fromCli = TakeFiles();
        // Comparing the sizes and looking up each screen file in the CLI set means no file may be
        // missing or extra on either side.
        EXPECT_EQ(fromScreen.size(), fromCli.size());
        for (const auto& [name, bytes] : fromScreen) {
            ASSERT_TRUE(fromCli.count(name)) << name;
            EXPECT_TRUE(bytes == fromCli.at(name)) << name;
        }
        // Each case must end back on the menu, which is where the next case starts.
        EXPECT_TRUE(shell.Menu().Visible());
    }
}

}  // namespace
