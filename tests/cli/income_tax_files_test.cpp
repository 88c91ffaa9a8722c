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
#include "core/reports/tax_method.h"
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

// This date is both the screen's today and the command line's --date, so both files carry the same
// date and can be compared byte for byte.
constexpr const char* kDate = "2016/12/31";

// The demo's 2016 with an agreed deposit that differs from the one booked.
void AgreeAnotherDeposit(const std::string& root) {
    morvane::Books books;
    morvane::testing::RecordingMessages quiet;
    morvane::LoadYearBooks(books, root, "2016", false, quiet);
    // Tenant 1's agreed deposit is set to 120000 so it differs from the booked amount. Both the
    // screen and the command line must then report the difference.
    books.TenantSyuArray[1].TSSikikin = "120000";
    // The control data is marked as changed, so the save writes it.
    books.CtrlChanged = 1;
    morvane::Notebook notebook;
    ASSERT_TRUE(morvane::SaveYearFiles(books, notebook, books.MemoFile, quiet));
}

// The GUI screens are driven through TestApplication, and the command line runs on the same root.
// TearDown fails the test if any queued dialog or modal was never shown.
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
        // The file is removed so the next producer's output is read fresh rather than from what
        // the screen left.
        fs::remove(PrintFile(name));
        return bytes;
    }
    // Today and the chosen year are queued before shell.Start, which asks for them.
    void StartProgram() {
        app.SetToday(kDate);
        screens::testing::ExpectYearChosen(app, "2016");
        shell.Start();
    }
    void ExpectExport() {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfoStartingWith("ＣＳＶ出力が終わりました\n" + PrintFile("").string());
    }
    // monthItem is the index in the month box. Item 0 gives the yearly file 00, and item 3 gives
    // file 03, which matches --month 3 below. Only the yearly breakdown asks about the deposit.
    void Income(int monthItem, bool depositAsked) {
        app.ExpectModal("incomeBreakdown", [this, monthItem, depositAsked](ui::Form& f) {
            auto& s = dynamic_cast<screens::IncomeBreakdownScreen&>(f);
            SelectItem(s.monthBox, monthItem);
            // The deposit question is queued before Display is clicked, because that click shows
            // it.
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
            // When Enter leaves the prompt open, Back is clicked so the modal still returns and
            // the next queued prompt can be met.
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

    // The command line run for the same year and date must write identical bytes, and it answers
    // the deposit question itself, printing it on stderr.
    const auto y = Cli(std::string("export 2016 income --date ") + kDate);
    ASSERT_EQ(y.exit, 0) << y.out << y.err;
    // Told after the notice that the program has the year open.
    EXPECT_TRUE(y.err.ends_with(
        "\n敷金が 71 仕訳日記帳の金額と一致しません。仕訳日記帳を優先して続行しますか: はい\n"))
        << y.err;
    // Comparing with == inside EXPECT_TRUE keeps a mismatch from printing both whole files.
    EXPECT_TRUE(Take("006 収入内訳00.txt") == year);
    const auto m = Cli(std::string("export 2016 income --month 3 --date ") + kDate);
    ASSERT_EQ(m.exit, 0) << m.out << m.err;
    // A single month has no deposit question, just as on the screen.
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
    // The exempt total is 960,000 + 60,000 + 675,000 + 45,000 + 150,000 = 1,890,000.
    EXPECT_EQ(sales.exempt, 960000 + 60000 + 675000 + 45000 + 150000);
    std::string breakdown = "課税売上高の内訳（住宅の貸付けは非課税）\n";
    for (const std::string& line : morvane::SalesBreakdownLines(sales)) breakdown += "\n" + line;
    app.Dialogs().ExpectInfo(breakdown);
    // Answering No to the proposed sales figure of 1,656,000 leads to the amount prompts that
    // follow.
    app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("1,656,000"), ui::Answer::No);
    // The non-empty entries match the --set values below in order: 15, 5, 10, 16 and 21. Empty
    // entries are passed over.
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
    // The interim amounts are cut down to hundreds: 12,345 becomes 12,300 and 3,333 becomes 3,300.
    EXPECT_NE(screen.find(morvane::Utf8ToCp932("\"(10) 中間納付税額\",12300,")), std::string::npos);
    EXPECT_NE(screen.find(morvane::Utf8ToCp932("\"(21) 中間納付譲渡割額\",3300,")),
              std::string::npos);
}

// The demo's year at 10 % by the user's rate file: the e-Tax data asks the
// registration, then is written and its path printed.
TEST_F(IncomeTaxFilesTest, TheReturnAsETaxData) {
    // This rate line has the year computed at 10 %, which tax-xtx requires.
    morvane::testing::WriteCp932Lines(Root() + "/消費税率.txt",
                                      {"L,2016,01-13,10.0, 7.8, 2.2, 40,"});
    const auto unregistered = Cli("export 2016 tax-xtx");
    // With no registration row, the export exits 1 and prints only the registration message.
    EXPECT_EQ(unregistered.exit, 1);
    EXPECT_EQ(unregistered.err, std::string(morvane::kEtaxTaxNoRegistration) + "\n");
    const fs::path details = root.path() / "ZEMTARw" / "Y2016" / "決算書明細.txt";
    // An E row appended in binary with CRLF, like the file's own rows, supplies the registration
    // number.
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

// Malformed arguments or settings exit 2 with a "morvane-cli:" prefix. Refusals caused by the
// year's data exit 1 with no prefix. Stdout stays empty in every case.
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
         "morvane-cli: --method は simplified、2wari か 3wari です: general\n"},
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
    // This is checked after all cases, so no refusal may have written a file.
    EXPECT_FALSE(fs::exists(PrintFile("005 消費税申告書.txt")));
    EXPECT_FALSE(fs::exists(PrintFile("005 消費税申告書.xtx")));
    // This rate line stops after its sixth field, so the seventh, the deemed purchase ratio, is
    // empty. The reader must refuse it, naming the file, line and field. The 10 % line above gives
    // 40 there.
    morvane::testing::WriteCp932Lines(Root() + "/消費税率.txt", {"L,2016,01-13, 8.0, 6.3, 1.7,"});
    const auto bad = Cli("export 2016 tax");
    EXPECT_EQ(bad.exit, 2);
    EXPECT_EQ(bad.err, "morvane-cli: " + Root() +
                           "/消費税率.txt の 1 行目: 7 番目の項目はみなし仕入率 0 から 100 です: " +
                           "L,2016,01-13, 8.0, 6.3, 1.7,\n");
}

// The demo's books as another year: the folder copied, the control file's year
// changed (with February's last day).
void CopyDemoYear(const std::string& root, int year, const std::string& registered = "") {
    const fs::path from = fs::path(root) / "Y2016";
    const fs::path to = fs::path(root) / ("Y" + std::to_string(year));
    fs::copy(from, to, fs::copy_options::recursive);
    // The register's rules go by the year; the return does not read it.
    fs::remove(to / "固定資産台帳.txt");
    std::string control = morvane::testing::ReadBytes((to / "Control.txt").string());
    // The leap year is judged by year % 4, so 2024 gets 29 and 2023, 2027 and 2029 get 28.
    const bool leap = year % 4 == 0;
    // The control row holds the year followed by February's last day, so 201629 becomes 202429 or
    // 202328.
    const std::string was = "A,8,対象年,201629,";
    const std::size_t at = control.find(morvane::Utf8ToCp932(was));
    ASSERT_NE(at, std::string::npos);
    control.replace(
        at, morvane::Utf8ToCp932(was).size(),
        morvane::Utf8ToCp932("A,8,対象年," + std::to_string(year) + (leap ? "29" : "28") + ","));
    // The file is written in binary so its CP932 bytes and CRLF line ends stay unchanged.
    std::ofstream(to / "Control.txt", std::ios::binary | std::ios::trunc) << control;
    // A registration day is given as a fourth field of the E row, and only when the caller passes
    // one.
    if (!registered.empty())
        std::ofstream(to / "決算書明細.txt", std::ios::app | std::ios::binary)
            << "E,\"01101\",\"1234567890123456\",\"" << registered << "\"\r\n";
}

// The demo's property 2 (田中商店's, 住宅用以外) let as land instead of a building.
void LetAsLand(const std::string& root, int year) {
    // Only the first quoted property kind in the file is replaced, which turns property 2 from a
    // building into land.
    const fs::path path = fs::path(root) / ("Y" + std::to_string(year)) / "決算書明細.txt";
    std::string bytes = morvane::testing::ReadBytes(path.string());
    const std::string was = morvane::Utf8ToCp932("\"店舗付住宅\"");
    const std::size_t at = bytes.find(was);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, was.size(), morvane::Utf8ToCp932("\"貸地\""));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Line (9) and (20) of sales with tax at 10 % when `ratio` percent of (2) is
// deducted, worked out apart from the program.
std::pair<long long, long long> NinthAndTwentieth(long long salesWithTax, int ratio) {
    // For 1,656,000, 1,656,000,000 / 1100 = 1,505,454, cut to thousands as 1,505,000. Then × 78 /
    // 1000 gives a tax of 117,390.
    const long long base = salesWithTax * 1000 / 1100 / 1000 * 1000;
    const long long tax = base * 78 / 1000;
    // At 40 %, 117,390 − 46,956 = 70,434, cut to hundreds as 70,400. Line (20) is then 70,400 × 22
    // / 78 = 19,856, cut to 19,800. At 70 %, the same steps give 35,200 and 9,900.
    const long long ninth = (tax - tax * ratio / 100) / 100 * 100;
    return {ninth, ninth * 22 / 78 / 100 * 100};
}

// What the return refused or got wrong, each through the command line: the
// method's condition on line (16), land let as exempt, the taxable period from
// the registration day, the years after the built-in rates and the 3割特例.
TEST_F(IncomeTaxFilesTest, WhoMayUseWhichMethodAndTheTaxablePeriod) {
    // 2024 and 2027 fall within the special methods' years and 2029 after them. The last three
    // refusals in the table below turn on this.
    for (int year : {2024, 2027, 2029}) CopyDemoYear(Root(), year);
    const std::string twoTenthsRefused =
        "基準期間の課税売上高 12,000,000円 が1,000万円を超えるため、2割特例は使えません"
        "（平成28年改正法附則51条の2）。\n簡易課税で計算してください\n";
    const std::string simplifiedRefused =
        "基準期間の課税売上高 60,000,000円 が5,000万円を超えるため、簡易課税は使えません"
        "（消費税法37条）。\n一般課税の計算はこのプログラムにはありません\n";
    const struct {
        std::string args;
        int exit;
        std::string err;
    } refusals[] = {
        {"export 2024 tax --method 2wari --set 16=12000000", 1, twoTenthsRefused},
        {"export 2024 tax --set 16=60000000", 1, simplifiedRefused},
        {"export 2027 tax-xtx --method 3wari", 1,
         std::string(morvane::kEtaxTaxThreeTenthsUnknown) + "\n"},
        {"export 2029 tax --method 3wari", 1, std::string(morvane::kThreeTenthsRefused) + "\n"},
    };
    for (const auto& c : refusals) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err, c.err) << c.args;
    }
    // Both sides of each limit are computed.
    for (const char* args :
         {"export 2024 tax --method 2wari --set 16=10000000", "export 2024 tax --set 16=50000000"})
        EXPECT_EQ(Cli(args).exit, 0) << args;

    // 2027: 10 % goes on; the 3割特例 deducts 70 %, the simplified method 40 %.
    auto fileOf = [this](int year) {
        const fs::path path = root.path() / "ZEMTARw" / ("Y" + std::to_string(year)) / "ExcelInp" /
                              "005 消費税申告書.txt";
        std::string text;
        EXPECT_TRUE(morvane::Cp932ToUtf8(morvane::testing::ReadBytes(path.string()), text));
        return text;
    };
    // With no --method the simplified method deducts 40 %, and 3wari deducts 70 %.
    for (const auto& [method, ratio] :
         std::vector<std::pair<std::string, int>>{{"", 40}, {" --method 3wari", 70}}) {
        const auto r = Cli("export 2027 tax" + method + " --date 2027/12/31");
        ASSERT_EQ(r.exit, 0) << method << r.err;
        const auto [ninth, twentieth] = NinthAndTwentieth(1656000, ratio);
        const std::string file = fileOf(2027);
        EXPECT_NE(file.find("\"(９) 差引税額\"," + std::to_string(ninth) + ","), std::string::npos)
            << file;
        EXPECT_NE(file.find("\"(20) 納税額\"," + std::to_string(twentieth) + ","),
                  std::string::npos)
            << file;
        // Only the 3wari run names the special rule in its file.
        EXPECT_EQ(file.find("3割特例") != std::string::npos, ratio == 70);
    }

    // Land let under 田中商店's shop is exempt; the parking booked for it is not.
    LetAsLand(Root(), 2024);
    // Land let under the shop makes its 1,440,000 exempt, and stderr lists each sale with its
    // treatment.
    const auto land = Cli("export 2024 tax");
    ASSERT_EQ(land.exit, 0) << land.err;
    EXPECT_NE(land.err.find("　1,440,000　非課税（土地の貸付け）\n"), std::string::npos)
        << land.err;
    EXPECT_NE(land.err.find("田中商店　その他の収入　120,000　課税\n"), std::string::npos)
        << land.err;

    // 2023 registered on 10/01: under every method the period and the sales start there.
    fs::remove_all(root.path() / "ZEMTARw" / "Y2023");
    // Y2023 is removed first, so the copy holds only the demo's files plus a registration dated
    // 10/01.
    CopyDemoYear(Root(), 2023, "2023/10/01");
    std::string sales;
    for (const char* method : {"simplified", "2wari"}) {
        const auto r = Cli(std::string("export 2023 tax --method ") + method);
        ASSERT_EQ(r.exit, 0) << method << r.err;
        const std::string file = fileOf(2023);
        EXPECT_NE(file.find("\"課税期間 2023年10月1日～2023年12月31日\",,"), std::string::npos)
            << file;
        const std::size_t at = file.find("\"(15) この課税期間の課税売上高\",");
        ASSERT_NE(at, std::string::npos);
        const std::string line = file.substr(at, file.find('\n', at) - at);
        // The first method's (15) line becomes the reference, and the second method must give the
        // same line.
        if (sales.empty())
            sales = line;
        EXPECT_EQ(line, sales) << method;
    }
    const auto whole = Cli("export 2024 tax --date 2024/12/31");
    ASSERT_EQ(whole.exit, 0);
    // The 2024 file covers the whole year, so the partial-period sales line must not appear in it.
    EXPECT_EQ(fileOf(2024).find(sales), std::string::npos) << sales;
    // 特定期間: 2023's January to June with over 10,000,000 yen of taxable sales
    // closes the 2割特例 of 2024 only when its salaries are over 10,000,000 too.
    const fs::path journal = root.path() / "ZEMTARw" / "Y2023" / "Siwake.txt";
    const std::string before = morvane::testing::ReadBytes(journal.string());
    // Two June rows are inserted: 13,200,000 of taxable rent and the salaries. Salaries of
    // 10,000,000 are not over the limit, so 2wari still runs. At 11,000,000 both figures are over,
    // and it is refused.
    for (const char* salaries : {"10000000", "11000000"}) {
        std::string bytes = before;
        const std::size_t july = bytes.find(",07/");
        ASSERT_NE(july, std::string::npos);
        // rfind from the first July date back to the previous CRLF gives the start of that row, so
        // the new rows land just before July.
        const std::size_t at = bytes.rfind("\r\n", july) + 2;
        bytes.insert(at,
                     morvane::Utf8ToCp932(
                         std::string(",990,,2023,06/30,100,現　金,13200000,702,つばき荘,13200000,"
                                     "\"倉庫 賃料 一括\",\r\n,991,,2023,06/30,800,給料賃金,") +
                         salaries + ",100,現　金," + salaries + ",\"給料\",\r\n"));
        std::ofstream(journal, std::ios::binary | std::ios::trunc) << bytes;
        const auto r = Cli("export 2024 tax --method 2wari");
        // Only the 11,000,000 run is expected to be refused.
        const bool over = std::string(salaries) == "11000000";
        EXPECT_EQ(r.exit, over ? 1 : 0) << salaries << r.err;
        EXPECT_EQ(r.err.starts_with("特定期間（2023年1月～6月）の課税売上高 "), over) << r.err;
        EXPECT_EQ(
            r.err.find(
                "と給与等の支払額 11,000,000円 がともに1,000万円を超えるため、2割特例は使えません"
                "（消費税法9条の2、平成28年改正法附則51条の2）。\n簡易課税で計算してください\n") !=
                std::string::npos,
            over)
            << r.err;
        // The run without --method uses the simplified method, which these salaries do not affect.
        EXPECT_EQ(Cli("export 2024 tax").exit, 0) << salaries;
    }
    // The original journal is restored so the tax-xtx export below reads the unchanged year.
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << before;

    const auto xtx = Cli("export 2023 tax-xtx");
    ASSERT_EQ(xtx.exit, 0) << xtx.err;
    const std::string xml = morvane::testing::ReadBytes(
        (root.path() / "ZEMTARw" / "Y2023" / "ExcelInp" / "005 消費税申告書.xtx").string());
    const std::size_t from = xml.find("<KAZEI_KIKAN_FROM");
    ASSERT_NE(from, std::string::npos);
    // The XML's period-start element must show month 10 within the next 200 bytes, which is the
    // registration month.
    EXPECT_NE(xml.substr(from, 200).find("<gen:mm>10</gen:mm>"), std::string::npos)
        << xml.substr(from, 200);
}

}  // namespace
