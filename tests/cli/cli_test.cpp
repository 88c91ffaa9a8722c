// morvane-cli run as a process: output, exit codes and the files it writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"
#include "core/engine/open_year.h"
#include "core/engine/openings.h"
#include "core/reports/balance_sheet.h"
#include "core/reports/journal_file.h"
#include "core/reports/print_file.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;

using cli::testing::Quote;
using cli::testing::Result;
using cli::testing::RunCli;

// Each test gets its own temporary data root, quoted once here for every command line.
class CliTest : public ::testing::Test {
  protected:
    std::string Root() const { return Quote(root.path().string()); }
    Result Cli(const std::string& args) { return RunCli("--data-root " + Root() + " " + args); }
    // Asserts that the demo command succeeds, which leaves 2015 and 2016 under the root.
    void Demo() { ASSERT_EQ(Cli("demo").exit, 0); }
    // The tool ends with exit, tells err on stderr and nothing on stdout.
    void ExpectRefused(const std::string& args, int exit, const std::string& err) {
        // Output is compared whole, so err must carry the tool's prefix and the final newline.
        SCOPED_TRACE(args);
        const Result r = Cli(args);
        EXPECT_EQ(r.exit, exit);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, err);
    }
    std::string Year(const std::string& file) const {
        return (root.path() / "Y2016" / file).string();
    }
    TempDir root;
};

TEST_F(CliTest, DemoMakesTwoCleanYears) {
    Demo();
    // The demo registers exactly 2015 and 2016, and years prints each with its era name.
    EXPECT_EQ(Cli("years").out, "2015 平成27\n2016 平成28\n");
    for (const char* year : {"2015", "2016"}) {
        // On a clean year, check is silent and exits with 0.
        Result r = Cli(std::string("check ") + year);
        EXPECT_EQ(r.exit, 0) << year << r.out;
        EXPECT_EQ(r.out, "");
    }
    // The demo is realistic enough to carry every kind of row.
    morvane::Books books;
    morvane::testing::RecordingMessages messages;
    // The books are loaded in-process to count row kinds that the CLI does not print.
    morvane::LoadYearBooks(books, root.path().string(), "2016", false, messages);
    int comments = 0, singleSided = 0, marked = 0;
    for (const auto& row : books.SwkArray) {
        // A comment row has no month/day; a single-sided row has exactly one of its two codes
        // empty, found as the != of two bools; a marked row has Fusen "v".
        comments += row.MonDay.empty();
        singleSided += row.KariCode.empty() != row.KasiCode.empty();
        marked += row.Fusen == "v";
    }
    EXPECT_GT(books.SwkCount, 250);
    EXPECT_GT(comments, 10);
    EXPECT_GT(singleSided, 20);
    EXPECT_GT(marked, 3);
    EXPECT_EQ(books.TenantCount, 3);
    EXPECT_GT(books.SwkMdlCount, 3);
    // The journal's last row has "13" as its month part.
    EXPECT_EQ(books.SwkArray.back().MonDay.substr(0, 2), "13");

    // A second demo over the same root is refused with exit 2 and a single-line error.
    Result again = Cli("demo");
    EXPECT_EQ(again.exit, 2);
    EXPECT_EQ(std::count(again.err.begin(), again.err.end(), '\n'), 1) << again.err;
}

TEST_F(CliTest, CheckReportsDateOrderAndUnbalancedGroups) {
    // Row 2, dated 03/31, follows row 1, dated 04/01, which check reports by its serial number;
    // rows 2 and 3 form one entry with debit 5,000 and credit 4,000, so the credit is 1,000 short.
    morvane::testing::WriteCp932Lines(Year("Control.txt"), {"Z,2,2,Y,"});
    morvane::testing::WriteCp932Lines(
        Year("Siwake.txt"),
        {",1,,2016,04/01,100,現金,5000,700,賃貸料,5000,\"\",",
         ",2,,2016,03/31,100,現金,5000,,,,\"\",", ",3,,2016,04/02,,,,700,賃貸料,4000,\"\","});
    // check only reads: the journal bytes stay as they were.
    const std::string before = ReadBytes(Year("Siwake.txt"));
    Result r = Cli("check 2016");
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out,
              "月/日の順序ｴﾗｰです\n\n 連番:2  月/日:03/31\n\n仕訳日記帳に戻り訂正\nをしてください\n"
              "　2-3行：貸方が 1,000 少ない\n");
    EXPECT_EQ(ReadBytes(Year("Siwake.txt")), before);
}

TEST_F(CliTest, CheckTellsOpeningsThatNoLongerBalanceWithTheAmounts) {
    Demo();
    morvane::Books books;
    morvane::testing::RecordingMessages messages;
    morvane::LoadYearBooks(books, root.path().string(), "2016", false, messages);
    // Returns a reference into CtrlArray, so changes made through it reach what WriteCtrlFile
    // writes.
    const auto at = [&books](const char* code) -> morvane::TCtrlArray& {
        return books
            .CtrlArray[morvane::FindCtrlCode(books, morvane::SearchDir::Fwd, code, -1).index];
    };
    // Copied before the change so the expected message can show the capital as it was.
    const morvane::Extended capital = at("620").KisyuZanF;
    at("111").KisyuZanF += 60000;  // a sub-account's opening, 元入金 left as it was
    morvane::SumKisyuZan(books);
    morvane::WriteCtrlFile(books);
    Result r = Cli("check 2016");
    EXPECT_EQ(r.exit, 1);
    // The demo balanced before: assets less liabilities are now 元入金 + 60,000.
    EXPECT_NE(r.out.find("期首残高の資産と負債の差が元入金と合いません\n資産 "), std::string::npos)
        << r.out;
    // With a capital of 5,000,000, say, the message reads "＝ 5,060,000", then "元入金 5,000,000（差額
    // 60,000）".
    EXPECT_NE(r.out.find(" ＝ " + morvane::FormatComma(capital + 60000) + "\n元入金 " +
                         morvane::FormatComma(capital) + "（差額 60,000）\n"),
              std::string::npos)
        << r.out;
}

// Each account's TotKin[0] and CnoUseSu are zeroed, so the written control file differs from the
// demo's; rebuild must recompute them from the journal to give back the demo bytes.
TEST_F(CliTest, RebuildRestoresTheTotalsAndKeepsABackup) {
    Demo();
    const std::string good = ReadBytes(Year("Control.txt"));
    // Totals out of step with the journal: every account's totals zeroed.
    morvane::Books books;
    morvane::testing::RecordingMessages messages;
    morvane::LoadYearBooks(books, root.path().string(), "2016", false, messages);
    for (auto& a : books.CtrlArray) a.TotKin[0] = {0, 0, 0}, a.CnoUseSu = 0;
    morvane::WriteCtrlFile(books);
    const std::string broken = ReadBytes(Year("Control.txt"));
    ASSERT_NE(broken, good);
    Result r = Cli("rebuild 2016");
    EXPECT_EQ(r.exit, 0);
    EXPECT_NE(r.out.find("変更ﾌｧｲﾙの保存がおわりました"), std::string::npos) << r.out;
    EXPECT_EQ(ReadBytes(Year("Control.txt")), good);
    // The file that rebuild replaced is kept as Control.BAK.
    EXPECT_EQ(ReadBytes(Year("Control.BAK")), broken);
}

TEST_F(CliTest, ExportWritesEveryReportForTheYearAndAMonth) {
    Demo();
    struct Case {
        const char* report;
        const char* options;
        const char* file;
    } cases[] = {
        {"journal", "", "ExcelInp/000 仕訳日記帳.txt"},
        {"pl", "", "ExcelInp/001 損益計算書00.txt"},
        {"pl", "--month 3", "ExcelInp/001 損益計算書03.txt"},
        {"bs", "", "ExcelInp/002 貸借対照表00.txt"},
        {"bs", "--month 2", "ExcelInp/002 貸借対照表02.txt"},
        {"monthly", "", "ExcelInp/003 月別残高一覧表00.txt"},
        {"monthly", "--month 3", "ExcelInp/003 月別残高一覧表03.txt"},
        {"trial", "", "ExcelInp/004 合計残高試算表00.txt"},
        {"trial", "--month 11", "ExcelInp/004 合計残高試算表11.txt"},
        {"ledger", "--account 111", "ExcelInp/009 111 みなと銀行.txt"},
        {"ledger", "--account 7411", "ExcelInp/009 7411固定資産税 ひまわり荘.txt"},
        {"accounts", "", "勘定科目一覧.txt"},
        {"depreciation", "", "ExcelInp/007 減価償却費の計算.txt"},
    };
    // For each report, stdout is the written path and a newline, and the decoded file holds the
    // date line, ends with an EOCSVR record and finishes with a comma and CRLF.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.options);
        Result r =
            Cli(std::string("export 2016 ") + c.report + " " + c.options + " --date 2016/12/31");
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(r.out, Year(c.file) + "\n");
        const std::string bytes = ReadBytes(Year(c.file));
        std::string text;
        ASSERT_TRUE(morvane::Cp932ToUtf8(bytes, text));
        EXPECT_NE(text.find(",2016/12/31,\r\n"), std::string::npos);
        // rfind finds the last CRLF before EOCSVR; after skipping its 2 bytes, the next 7 must be
        // "EOCSVR,".
        EXPECT_EQ(text.substr(text.rfind("\r\nEOCSVR,") + 2, 7), "EOCSVR,");
        EXPECT_EQ(text.substr(text.size() - 3), ",\r\n");
    }
    // The same bytes as the core writers give for the same books and choice.
    morvane::Books books;
    morvane::testing::RecordingMessages messages;
    // Loading the same year in-process lets the CLI's bytes be compared with PrintFileBytes for
    // the same report and date.
    morvane::LoadYearBooks(books, root.path().string(), "2016", false, messages);
    EXPECT_EQ(ReadBytes(Year("ExcelInp/000 仕訳日記帳.txt")),
              morvane::PrintFileBytes(morvane::JournalPrintFile(books), "2016/12/31"));
    // "2月" is the choice that --month 2 makes, and its file ends in 02.
    auto march = *morvane::ParseMonthChoice("2月");
    EXPECT_EQ(ReadBytes(Year("ExcelInp/002 貸借対照表02.txt")),
              morvane::PrintFileBytes(morvane::TaisyakuPrintFile(
                                          books, morvane::BuildTaisyakuReport(books, march), march),
                                      "2016/12/31"));
}

TEST_F(CliTest, DemoRegistersMatchTheBalanceSheetsAndTheirDepreciationRows) {
    Demo();
    morvane::testing::RecordingMessages messages;
    // Both years are checked, since the register and the balance sheet must agree in each.
    for (const char* year : {"2015", "2016"}) {
        SCOPED_TRACE(year);
        morvane::Books books;
        morvane::LoadYearBooks(books, root.path().string(), year, false, messages);
        // Each demo year's register has five assets.
        ASSERT_EQ(books.Assets.assets.size(), 5u);
        for (const char* code : {"200", "210", "280"}) {
            SCOPED_TRACE(code);
            long long opening = 0, closing = 0, journal = 0;
            // For the assets credited to the code, their openings are summed, and so are their
            // closings after DepreciateAsset.
            for (const morvane::FixedAsset& a : books.Assets.assets)
                if (a.creditCode == code) {
                    opening += a.openingBook;
                    closing += morvane::DepreciateAsset(a).closingBook;
                }
            // Journal rows from 770 to the code, with amounts read from KariKin.
            for (const auto& row : books.SwkArray)
                if (morvane::Trim(row.KariCode) == "770" && morvane::Trim(row.KasiCode) == code)
                    journal += static_cast<long long>(
                        morvane::ParseAmount(morvane::RightAlignPlain(row.KariKin, 0)));
            const auto at = morvane::FindCtrlCode(books, morvane::SearchDir::Fwd, code, -1).index;
            // The control file's opening must equal the register's, and the drop over the year
            // must equal the journal rows.
            EXPECT_EQ(static_cast<long long>(books.CtrlArray[at].KisyuZanF), opening);
            EXPECT_EQ(opening - closing, journal);
        }
    }
    Result r = Cli("export 2016 depreciation --date 2016/12/31");
    EXPECT_EQ(r.exit, 0) << r.err;
    std::string text;
    // The depreciation report is decoded so the tank's row can be found as written.
    ASSERT_TRUE(morvane::Cp932ToUtf8(ReadBytes(Year("ExcelInp/007 減価償却費の計算.txt")), text));
    // 2016: the old-method tank is past 95 % and spreads (60,000 − 1) / 5.
    EXPECT_NE(
        text.find("\"ひまわり荘 受水槽\",\"1基\",\"1999/05\",1200000,59999,\"旧定額法\",\"15\","
                  "\"1/5\",\"12/12\",11999,,11999,\"100%\",11999,48001,"),
        std::string::npos)
        << text;

    // A register that does not follow from the previous year's is told by check.
    std::string bytes = ReadBytes(Year("固定資産台帳.txt"));
    // One asset's opening is bumped from 7355000 to 7355001, so it no longer follows last year's
    // closing; check names the asset and both amounts.
    bytes.replace(bytes.find(",7355000,"), 9, ",7355001,");
    WriteBytes(Year("固定資産台帳.txt"), bytes);
    Result check = Cli("check 2016");
    EXPECT_EQ(check.exit, 1);
    EXPECT_EQ(check.out, "固定資産台帳: ひまわり荘 建物: 期首 7355001, 前年の期末 7355000\n");
}

// A register line the law does not allow is told as the year opens, naming the
// file, the line and the field, and check exits with 1.
TEST_F(CliTest, CheckTellsARegisterLineTheLawDoesNotAllow) {
    Demo();
    const std::string path = Year("固定資産台帳.txt");
    const std::string bytes = ReadBytes(path);
    // Every existing line ends in a newline, so the appended line is number lines + 1.
    const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
    // Its opening value 0 leaves page 3 agreeing with the journal: only the rule is told.
    WriteBytes(path, bytes + morvane::Utf8ToCp932("\"エアコン\",\"2台\",2016/08,250000,一括償却,0,"
                                                  "0.000,12,100,0,770,210,\"\"\r\n"));
    // The appended asset costs 250,000, over the 200,000 limit that the message names for its
    // method, so check reports it; its fifth field is that method.
    Result r = Cli("check 2016");
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out,
              path + " の " + std::to_string(lines + 1) +
                  " 行目、5 番目の項目: 一括償却は20万円未満の資産です（所得税法施行令139条）\n");
}

// The statement's details are read with the year: a good file passes, a damaged
// line is told as any damaged file of the year is, naming the file and the line.
TEST_F(CliTest, CheckTellsADamagedDetailsFileWithItsLine) {
    Demo();
    const std::string details = Year("決算書明細.txt");
    WriteBytes(details,
               morvane::Utf8ToCp932("O,\"ヤマダ　ハナコ\",\"不動産賃貸業\",0\r\n"
                                    "P,1,\"アパート\",\"住宅用\",\"横浜市\",\"\",1,6\r\n"));
    // A use of "住宅用" is one of the two uses the message names, so check passes silently.
    Result good = Cli("check 2016");
    EXPECT_EQ(good.exit, 0) << good.err;
    EXPECT_EQ(good.out, "");
    WriteBytes(details, morvane::Utf8ToCp932("O,\"ヤマダ　ハナコ\",\"不動産賃貸業\",0\r\n"
                                             "P,1,\"アパート\",\"住居\",\"横浜市\",\"\",1,6\r\n"));
    Result r = Cli("check 2016");
    // A damaged file stops the year from opening: exit 2, nothing on stdout and one prefixed line
    // on stderr, unlike check's findings, which exit with 1.
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        r.err,
        "morvane-cli: " + details +
            " の 2 行目、4 番目の項目: \"住居\" は用途（住宅用 か 住宅用以外）ではありません\n");
}

TEST_F(CliTest, LedgerOfEveryAccountWritesOneFileEach) {
    Demo();
    // Without --account, every account gets its own file and its path on a line of stdout.
    Result r = Cli("export 2016 ledger --date 2016/12/31");
    EXPECT_EQ(r.exit, 0);
    const auto lines = std::count(r.out.begin(), r.out.end(), '\n');
    std::size_t files = 0;
    // Only regular files are counted, and the count must equal the lines printed.
    for (auto& e : fs::directory_iterator(root.path() / "Y2016" / "ExcelInp"))
        files += e.is_regular_file();
    EXPECT_EQ(files, static_cast<std::size_t>(lines));
    EXPECT_GT(files, 20u);
}

// A refusal is told on stderr, in the screen's words; stdout stays empty.
TEST_F(CliTest, RefusalsPrintTheScreensMessageOnStderr) {
    Demo();
    // Y2017 exists as a folder but holds no journal, which gives the second and third refusals.
    fs::create_directories(root.path() / "Y2017");
    const struct {
        const char* args;
        const char* err;
    } cases[] = {
        {"export 2016 ledger --account 999", "ｺｰﾄﾞが見つかりません\n確認してください\n"},
        {"export 2017 journal", "仕訳日記帳は登録されていません\nＣＳＶの書き出しは中止します\n"},
        {"export 2017 pl", "仕訳日記帳の記入はありません\n"},
    };
    for (const auto& c : cases) ExpectRefused(c.args, 1, c.err);
    // None of the refusals creates an output folder for 2017.
    EXPECT_FALSE(fs::exists(root.path() / "Y2017" / "ExcelInp"));
}

TEST_F(CliTest, BadArgumentsAndUnreadableFilesExitWithTwoAndOneLine) {
    Demo();
    // A two-digit year, a year not in the demo and an unknown report each exit with 2 and one
    // prefixed line.
    const std::string badArgs[] = {"check 16", "check 2019", "export 2016 nosuch"};
    for (const std::string& args : badArgs) {
        SCOPED_TRACE(args);
        Result r = Cli(args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("morvane-cli: ", 0), 0u) << r.err;
    }
    std::string swk = ReadBytes(Year("Siwake.txt"));
    // "80000" becomes "8O000" with a letter O, an amount the reader cannot parse; the error names
    // the file and a line, and no ExcelInp folder is made.
    swk.replace(swk.find("80000"), 5, "8O000");
    WriteBytes(Year("Siwake.txt"), swk);
    Result r = Cli("export 2016 pl");
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(Year("Siwake.txt")), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("行目"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(root.path() / "Y2016" / "ExcelInp"));
}

// A command line the tool cannot act on: the misplaced option is told before the
// unknown command or the wrong count of words.
TEST_F(CliTest, UsageErrorsSayWhatIsWrong) {
    // For example, "frobnicate --month 3" is reported as an export-only option rather than as an
    // unknown command.
    const struct {
        const char* args;
        const char* err;
    } cases[] = {
        {"", "コマンドがありません (morvane-cli --help を参照)"},
        {"frobnicate", "知らないコマンドです: frobnicate"},
        {"frobnicate --month 3", "--month と --account は export だけのオプションです"},
        {"frobnicate --dry-run", "--rules と --dry-run は import だけのオプションです"},
        {"check", "引数の数が違います (morvane-cli --help を参照)"},
        {"years 2016", "引数の数が違います (morvane-cli --help を参照)"},
        {"restore 2016", "引数の数が違います (morvane-cli --help を参照)"},
        {"export 2016 --account 100", "引数の数が違います (morvane-cli --help を参照)"},
        {"years --month 3", "--month と --account は export だけのオプションです"},
        {"carry-over 2016 --account 100", "--month と --account は export だけのオプションです"},
        {"export 2016 pl --rules r.txt", "--rules と --dry-run は import だけのオプションです"},
        {"import 2016 --month 4", "import のオプションは --account --rules --dry-run です"},
        {"import 2016 f.csv --account 110 --set 3=1",
         "import のオプションは --account --rules --dry-run です"},
        {"export 2016 pl --account 100", "--account は ledger だけのオプションです"},
        {"export 2016 statement --month 3",
         "--month は PDF の帳票には使えません (年分を印刷します)"},
        {"export 2016 statement-xtx --month 3",
         "--month は e-Tax の決算書には使えません (年分を作ります)"},
        {"export 2016 tax-xtx --month 3",
         "--month は e-Tax の申告データには使えません (年分を作ります)"},
        {"export 2016 pl --set 3=1", "--set は tax と tax-xtx だけのオプションです"},
        {"export 2016 pl --method 2wari", "--method は tax と tax-xtx だけのオプションです"},
        {"export 2016 pl --month 13", "--month は 1 から 12 で指定してください: 13"},
        {"export 2016 pl --date", "--date の値がありません"},
        {"export 2016 pl --colour", "知らないオプションです: --colour"},
        {"arrears", "引数の数が違います (morvane-cli --help を参照)"},
        {"arrears 2016 --account 100", "arrears のオプションは --month だけです"},
        {"arrears 2016 --rent-roll", "arrears のオプションは --month だけです"},
        {"export 2016 pl --rent-roll", "--rent-roll は statement だけのオプションです"},
        {"arrears 2016 --month 0", "--month は 1 から 12 で指定してください: 0"},
    };
    // Every usage error exits with 2, and stderr holds the prefix, the message and a newline.
    for (const auto& c : cases)
        ExpectRefused(c.args, 2, std::string("morvane-cli: ") + c.err + "\n");
}

TEST(CliHelpTest, HelpAndVersion) {
    Result help = RunCli("--help");
    EXPECT_EQ(help.exit, 0);
    // Help must list the export usage line, and version prints exactly the tool name and number.
    EXPECT_NE(help.out.find("morvane-cli [--data-root DIR] export YEAR REPORT"), std::string::npos);
    Result version = RunCli("--version");
    EXPECT_EQ(version.exit, 0);
    EXPECT_EQ(version.out, "morvane-cli 1.10\n");
}

}  // namespace
