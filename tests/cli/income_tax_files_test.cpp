// export income and export tax: the same bytes as the screens, the deposit
// differences told on stderr, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "core/books/encoding.h"
#include "core/books/notebook_file.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"
#include "core/reports/etax_tax_return.h"
#include "core/reports/taxable_sales.h"
#include "core/support/test_support.h"
#include "screens/reports/income_breakdown_screen.h"
#include "screens/reports/tax_amount_prompt.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace {

namespace fs = std::filesystem;
using namespace ui::testing;
using cli::testing::Quote;
using cli::testing::RunCli;
using cli::testing::RunCliOn;

constexpr const char* kDate = "2016/12/31";

// The demo's 2016 with an agreed deposit that differs from the one booked.
void AgreeAnotherDeposit(const std::string& root) {
    morvane::Books books;
    morvane::testing::RecordingMessages quiet;
    morvane::LoadYearBooks(books, root, "2016", false, quiet);
    books.TenantSyuArray[1].TSSikikin = "120000";
    books.CtrlChanged = 1;
    morvane::Notebook notebook;
    ASSERT_TRUE(morvane::SaveYearFiles(books, notebook, books.MemoFile, quiet));
}

class IncomeTaxFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Cli("demo").exit, 0);
        AgreeAnotherDeposit(Root());
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }
    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    cli::testing::Result Cli(const std::string& args) { return RunCliOn(Root(), args); }
    fs::path PrintFile(const std::string& name) const {
        return root.path() / "ZEMTARw" / "Y2016" / "ExcelInp" / name;
    }
    // The file's bytes, and the file removed.
    std::string Take(const std::string& name) {
        const std::string bytes = morvane::testing::ReadBytes(PrintFile(name).string());
        fs::remove(PrintFile(name));
        return bytes;
    }
    void StartProgram() {
        app.SetToday(kDate);
        screens::testing::ExpectYearChosen(app, "2016");
        shell.Start();
    }
    void ExpectExport() {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfoStartingWith("ＣＳＶ出力が終わりました\n" + PrintFile("").string());
    }
    void Income(int monthItem, bool depositAsked) {
        app.ExpectModal("incomeBreakdown", [this, monthItem, depositAsked](ui::Form& f) {
            auto& s = dynamic_cast<screens::IncomeBreakdownScreen&>(f);
            SelectItem(s.monthBox, monthItem);
            if (depositAsked)
                app.Dialogs().ExpectConfirm(
                    "敷金が 71 "
                    "仕訳日記帳の金額と\n一致しません。\n仕訳日記帳を優先して続行しますか",
                    ui::Answer::Yes);
            Click(s.displayButton);
            ExpectExport();
            Click(s.csvButton);
            Click(s.menuButton);
        });
        Click(shell.Menu().incomeBreakdownButton);
    }
    void Prompt(const std::string& typed) {
        app.ExpectModal("taxAmountPrompt", [typed](ui::Form& f) {
            auto& p = dynamic_cast<screens::TaxAmountPrompt&>(f);
            Type(p.amountEdit, typed);
            PressEnter(p.amountEdit);
            if (p.ModalResult() == ui::ModalResult::None)
                Click(p.backButton);
        });
    }

    morvane::testing::TempDir root;
    TestApplication app;
    screens::ProgramShell shell{app, Root()};
};

TEST_F(IncomeTaxFilesTest, TheIncomeFilesOfTheScreenAndOfTheCliAreTheSame) {
    StartProgram();
    Income(0, true);
    Income(3, false);
    const std::string year = Take("006 収入内訳00.txt");
    const std::string march = Take("006 収入内訳03.txt");
    EXPECT_NE(
        year.find(morvane::Utf8ToCp932("\"鈴木　花子\",\"04/01--12/31\",75000,675000,150000,")),
        std::string::npos);

    const auto y = Cli(std::string("export 2016 income --date ") + kDate);
    ASSERT_EQ(y.exit, 0) << y.out << y.err;
    // Told after the notice that the program has the year open.
    EXPECT_TRUE(y.err.ends_with(
        "\n敷金が 71 仕訳日記帳の金額と一致しません。仕訳日記帳を優先して続行しますか: はい\n"))
        << y.err;
    EXPECT_TRUE(Take("006 収入内訳00.txt") == year);
    const auto m = Cli(std::string("export 2016 income --month 3 --date ") + kDate);
    ASSERT_EQ(m.exit, 0) << m.out << m.err;
    EXPECT_EQ(m.err.find("敷金"), std::string::npos);
    EXPECT_TRUE(Take("006 収入内訳03.txt") == march);
}

TEST_F(IncomeTaxFilesTest, TheTaxFileOfTheScreenAndOfTheCliAreTheSame) {
    StartProgram();
    Click(shell.Menu().consumptionTaxButton);
    screens::TaxReturnScreen* tax = shell.Reports().TaxReturn();
    ASSERT_NE(tax, nullptr);
    // The demo's flats are housing: their rent, 共益費 and 礼金 are exempt, the shop's
    // rent and the parking taxable.
    const morvane::SalesBreakdown sales =
        morvane::TaxableSalesBreakdown(shell.State().books, 1, 13);
    EXPECT_EQ(sales.exempt, 960000 + 60000 + 675000 + 45000 + 150000);
    std::string breakdown = "課税売上高の内訳（住宅の貸付けは非課税）\n";
    for (const std::string& line : morvane::SalesBreakdownLines(sales)) breakdown += "\n" + line;
    app.Dialogs().ExpectInfo(breakdown);
    app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("1,656,000"), ui::Answer::No);
    for (const char* typed : {"4,000,000", "", "1,500", "", "12,345", "5000000", "3,333"})
        Prompt(typed);
    Click(tax->firstCalcButton);
    ExpectExport();
    Click(tax->csvButton);
    Click(tax->menuButton);
    const std::string screen = Take("005 消費税申告書.txt");

    const auto r =
        Cli(std::string("export 2016 tax --set 15=4,000,000 --set 5=1500 --set 10=12345 ") +
            "--set 16=5,000,000 --set 21=3333 --date " + kDate);
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_TRUE(Take("005 消費税申告書.txt") == screen);
    EXPECT_NE(screen.find(morvane::Utf8ToCp932("\"(10) 中間納付税額\",12300,")), std::string::npos);
    EXPECT_NE(screen.find(morvane::Utf8ToCp932("\"(21) 中間納付譲渡割額\",3300,")),
              std::string::npos);
}

// The demo's year at 10 % by the user's rate file: the e-Tax data asks the
// registration, then is written and its path printed.
TEST_F(IncomeTaxFilesTest, TheReturnAsETaxData) {
    morvane::testing::WriteCp932Lines(Root() + "/消費税率.txt",
                                      {"L,2016,01-13,10.0, 7.8, 2.2, 40,"});
    const auto unregistered = Cli("export 2016 tax-xtx");
    EXPECT_EQ(unregistered.exit, 1);
    EXPECT_EQ(unregistered.err, std::string(morvane::kEtaxTaxNoRegistration) + "\n");
    const fs::path details = root.path() / "ZEMTARw" / "Y2016" / "決算書明細.txt";
    std::ofstream(details, std::ios::app | std::ios::binary)
        << "E,\"01101\",\"1234567890123456\"\r\n";
    const auto r = Cli(std::string("export 2016 tax-xtx --set 10=1000 --date ") + kDate);
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, PrintFile("005 消費税申告書.xtx").string() + "\n");
    const std::string xml = Take("005 消費税申告書.xtx");
    // 1,656,000 of the shop and parking: (15) 1,505,454, (9) 70,400 less the interim 1,000.
    EXPECT_NE(xml.find("<ABI00170>1505454</ABI00170>"), std::string::npos);
    EXPECT_NE(xml.find("<ABI00120>69400</ABI00120>"), std::string::npos);
    EXPECT_NE(xml.find("sakuseiDay=\"2016-12-31\""), std::string::npos);
}

TEST_F(IncomeTaxFilesTest, RefusalsAndBadArguments) {
    const struct {
        std::string args;
        int exit;
        std::string out, err;
    } cases[] = {
        {"export 2015 tax", 1, "",
         "消費税の設定が免税です。消費税申告書は簡易課税の年次で作ります\n"},
        {"export 2016 tax --set 4=100", 2, "",
         "morvane-cli: --set の行は 3 5 6 10 15 16 21 のどれかです: 4=100\n"},
        {"export 2016 tax --set 10=1O0", 2, "", "morvane-cli: 数字を入力してください: 10=1O0\n"},
        {"export 2016 tax --set 2:10=100", 2, "",
         "morvane-cli: この年次の税率の期間は一つです: --set 2:10\n"},
        {"export 2016 income --set 10=100", 2, "",
         "morvane-cli: --set は tax と tax-xtx だけのオプションです\n"},
        {"export 2016 tax --method general", 2, "",
         "morvane-cli: --method は simplified か 2wari です: general\n"},
        {"export 2016 tax --method 2wari", 1, "",
         "2割特例は2023年から2026年までの年分に限られます。\n簡易課税で計算してください\n"},
        {"export 2016 tax-xtx", 1, "",
         "e-Tax の消費税申告データは税率10％だけの年分（2020年以降）で作ります\n"},
    };
    for (const auto& c : cases) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
    }
    EXPECT_FALSE(fs::exists(PrintFile("005 消費税申告書.txt")));
    EXPECT_FALSE(fs::exists(PrintFile("005 消費税申告書.xtx")));
    morvane::testing::WriteCp932Lines(Root() + "/消費税率.txt", {"L,2016,01-13, 8.0, 6.3, 1.7,"});
    const auto bad = Cli("export 2016 tax");
    EXPECT_EQ(bad.exit, 2);
    EXPECT_EQ(bad.err, "morvane-cli: " + Root() +
                           "/消費税率.txt の 1 行目: 7 番目の項目はみなし仕入率 0 から 100 です: " +
                           "L,2016,01-13, 8.0, 6.3, 1.7,\n");
}

}  // namespace
