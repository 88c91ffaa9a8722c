// import YEAR FILE --account CODE [--rules FILE] [--dry-run] on the demo year.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "core/books/encoding.h"
#include "core/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using cli::testing::Quote;
using cli::testing::RunCli;
using cli::testing::RunCliOn;
using morvane::testing::ReadBytes;

// The MORVANE_FIXTURES macro names the fixture directory, and the bank statements sit in its bank
// subfolder.
std::string Fixture(const std::string& name) {
    return std::string(MORVANE_FIXTURES) + "/bank/" + name;
}

class ImportCliTest : public ::testing::Test {
  protected:
    // The rules file is written after demo, in the data root. The traces below show how a rule
    // works: a line whose bank text matches is booked to the account code. {月} becomes the line's
    // month (4 for an April line) and {借主} becomes the rule's last field.
    void SetUp() override {
        root = (dir.path() / "ZEMTARw").string();
        swk = (fs::path(root) / "Y2016" / "Siwake.txt").string();
        ASSERT_EQ(Run("demo").exit, 0);
        morvane::testing::WriteCp932Lines(
            (fs::path(root) / "BankRules.txt").string(),
            {"# 家賃と税", "ﾔﾏﾀﾞ ﾀﾛｳ,in,700,{月}分家賃 {借主},山田太郎",
             "ｺﾃｲｼｻﾝｾﾞｲ,out,740,固定資産税"});
    }
    cli::testing::Result Run(const std::string& args) { return RunCliOn(root, args); }
    // The journal is stored in CP932, so the UTF-8 text is converted before searching the raw
    // bytes.
    bool JournalHas(const std::string& text) {
        return ReadBytes(swk).find(morvane::Utf8ToCp932(text)) != std::string::npos;
    }

    morvane::testing::TempDir dir;
    std::string root, swk;
};

// The books are sound; only the statement tells that the rent imported
// belongs to no tenant of the year.
void ExpectOnlyRentOfNoTenant(const cli::testing::Result& check, const std::string& row) {
    // Exit 1 with every line carrying the statement prefix means check found nothing wrong in the
    // books themselves.
    EXPECT_EQ(check.exit, 1);
    std::istringstream lines(check.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("決算書: ")) << line;
    EXPECT_NE(check.out.find(row), std::string::npos) << check.out;
}

TEST_F(ImportCliTest, DryRunPrintsTheTableAndChangesNothing) {
    const std::string before = ReadBytes(swk);
    const auto r =
        Run("import 2016 " + Quote(Fixture("in_out_western.csv")) + " --account 110 --dry-run");
    // Even a dry run exits 1 while any line is left unmatched.
    EXPECT_EQ(r.exit, 1) << r.err;  // lines left unmatched
    EXPECT_NE(r.out.find("取込\t行\t日付\t銀行の摘要\t入金\t出金\t借方\t借方科目\t貸方\t貸方科目\t"
                         "摘　要\t状態\n"),
              std::string::npos);
    // Columns follow the header above. The deposit of 80,000 goes to debit 110 and credit 700, and
    // the description comes from the rule's template.
    EXPECT_NE(r.out.find("○\t4\t2016/04/25\t振込 ﾔﾏﾀﾞ "
                         "ﾀﾛｳ\t80,000\t\t110\t普通預金\t700\t賃貸料\t4月分家賃 山田太郎\t照合\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\t10\t2017/01/04\t"), std::string::npos);
    EXPECT_NE(r.out.find("年度外\n"), std::string::npos);
    // A line whose date cannot be read is reported with its line number and the whole raw line.
    EXPECT_NE(r.out.find("9 行目: 日付を読めません: ５月末,利息,,12,\"1,339,402\"\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("5 行目: 規則がありません: ｽｲﾄﾞｳ, ﾄｳｷｮｳ\n"), std::string::npos);
    EXPECT_EQ(r.out.find("行を登録しました"), std::string::npos);
    // The journal bytes must be unchanged after the dry run.
    EXPECT_EQ(ReadBytes(swk), before);
}

TEST_F(ImportCliTest, BooksTheMatchedLinesSavesAndListsTheRest) {
    const std::string file = Quote(Fixture("in_out_western.csv"));
    const auto r = Run("import 2016 " + file + " --account 110");
    EXPECT_EQ(r.exit, 1) << r.err;
    // Three rows are booked even though the exit is 1, because unmatched lines remain.
    EXPECT_NE(r.out.find("3 行を登録しました\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("8 行目: 規則がありません: ｶﾝﾘﾋ ﾐﾄﾞﾘｶﾝﾘ\n"), std::string::npos);
    EXPECT_TRUE(JournalHas(",04/25,110,普通預金,80000,700,賃貸料,80000,\"4月分家賃 山田太郎\","));
    EXPECT_TRUE(JournalHas(",05/06,740,租税公課,12000,110,普通預金,12000,\"固定資産税\","));
    // The backup may be named by appending .BAK or by replacing the extension, and either passes.
    EXPECT_TRUE(fs::exists(swk + ".BAK") || fs::exists(fs::path(swk).replace_extension(".BAK")));
    ExpectOnlyRentOfNoTenant(Run("check 2016"), "04/25 4月分家賃 山田太郎 80,000円");
    // A second import finds the rows in the journal and books nothing.
    const auto again = Run("import 2016 " + file + " --account 110");
    // The rows booked by the first import are recognised in the journal and shown with their
    // already-booked status.
    EXPECT_NE(again.out.find("0 行を登録しました\n"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("5月分家賃 山田太郎\t仕訳済\n"), std::string::npos);
}

TEST_F(ImportCliTest, EveryLineMatchedExitsZeroWithTheFormulaDisarmed) {
    // A rule whose template is {摘要} copies the bank text. The HYPERLINK rule makes such text reach
    // the journal, where it must be stored disarmed.
    morvane::testing::WriteCp932Lines(
        (dir.path() / "rules.txt").string(),
        {"ﾔﾏﾀﾞ,in,700,{月}分家賃", "HYPERLINK,out,860,{摘要}", "ﾃﾞﾝｷ,out,860,電気代"});
    const auto r = Run("import 2016 " + Quote(Fixture("utf8_bom.csv")) + " --account 110 --rules " +
                       Quote((dir.path() / "rules.txt").string()));
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("3 行を登録しました\n"), std::string::npos);
    EXPECT_TRUE(JournalHas(",05/02,860,"));
    // The formula is kept as text: it gets a leading apostrophe, and its double quotes become
    // full-width.
    EXPECT_TRUE(JournalHas(",\"'=HYPERLINK(＂x＂)\","));
    ExpectOnlyRentOfNoTenant(Run("check 2016"), "04/25 4月分家賃 80,000円");
}

TEST_F(ImportCliTest, CharactersTheJournalCannotHoldAreToldAndEraYearsPastTheirEndRefused) {
    const std::string statement = (dir.path() / "st.csv").string();
    // The statement holds a character that CP932 cannot encode and era years past the era's last
    // year.
    morvane::testing::WriteBytes(statement,
                                 "日付,摘要,出金,入金\n2016/04/26,𠮷野家 ﾖｼﾉﾔ,1200,\n"
                                 "S91.4.1,ﾖｼﾉﾔ,300,\n平成99年1月5日,ﾖｼﾉﾔ,400,\n");
    morvane::testing::WriteCp932Lines((dir.path() / "rules.txt").string(), {"ﾖｼﾉﾔ,out,860,{摘要}"});
    const auto r = Run("import 2016 " + Quote(statement) + " --account 110 --rules " +
                       Quote((dir.path() / "rules.txt").string()));
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    // The character is reported on stderr with its line number and replaced by ?, and the row is
    // still booked with the replacement.
    EXPECT_NE(r.err.find("2 行目: 摘要の 𠮷 は保存できないため ? になります\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("\t?野家 ﾖｼﾉﾔ\t照合　𠮷→?\n"), std::string::npos) << r.out;
    // Shōwa ended in its 64th year and Heisei in its 31st, so these dates are refused line by
    // line.
    EXPECT_NE(r.out.find("3 行目: 昭和は64年までです: S91.4.1,ﾖｼﾉﾔ,300,\n"), std::string::npos);
    EXPECT_NE(r.out.find("4 行目: 平成は31年までです: "), std::string::npos);
    EXPECT_TRUE(JournalHas(",\"?野家 ﾖｼﾉﾔ\","));
}

// ESC bytes from the statement must come out as the literal text \x1B, so the statement's text
// cannot send control sequences to the terminal.
TEST_F(ImportCliTest, UnreadLinesArePrintedWithoutTheirTerminalEscapes) {
    const std::string statement = (dir.path() / "st.csv").string();
    morvane::testing::WriteBytes(statement,
                                 "日付,摘要,出金,入金\n\x1B[2J2016/04/26,x,1200,\n"
                                 "2016/04/27,ｶﾞｽ\x1B[31m料金,300,\n");
    const auto r = Run("import 2016 " + Quote(statement) + " --account 110 --dry-run");
    // No raw ESC byte may appear anywhere in stdout.
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_NE(r.out.find("2 行目: 日付を読めません: \\x1B[2J2016/04/26,x,1200,\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("3 行目: 規則がありません: ｶﾞｽ\\x1B[31m料金\n"), std::string::npos);
}

TEST_F(ImportCliTest, OpeningTheYearForChangesRemovesTheTemporaryFilesOfACrashedSave) {
    const fs::path year = fs::path(root) / "Y2016";
    // The leftovers are stale temporary files of the asset register. The kept names are a number
    // the comment marks as a running process, a temporary file of the memo file, and a name not in
    // the stale form.
    const std::string dead = "99999990_Ab12Cd";
    const std::vector<std::string> leftovers = {
        "固定資産台帳.txt.tmp" + dead, "固定資産台帳.BAK.tmp" + dead, "固定資産台帳.txt.tmpXy34Zw"};
    const std::vector<std::string> kept = {"固定資産台帳.txt.tmp1_Ab12Cd",  // a running process
                                           "メモ.txt.tmp" + dead, "固定資産台帳.txt.tmp_x"};
    for (const std::string& name : leftovers)
        morvane::testing::WriteBytes((year / name).string(), "x");
    for (const std::string& name : kept) morvane::testing::WriteBytes((year / name).string(), "x");
    const std::string outside = (dir.path() / "outside.txt").string();
    morvane::testing::WriteBytes(outside, "x");
    // A link with a leftover-style name points outside the year. Both the link and its target must
    // survive, so cleanup must not follow or remove links.
    fs::create_symlink(outside, year / ("固定資産台帳.BAK.tmp" + dead.substr(0, 9) + "Zz99Yy"));

    EXPECT_EQ(
        Run("import 2016 " + Quote(Fixture("utf8_bom.csv")) + " --account 110 --dry-run").exit, 1);
    EXPECT_TRUE(fs::exists(year / leftovers[0]));  // a reader removes nothing
    // Rebuild opens the year for changes, which is what removes the leftovers. The dry-run import
    // before it only reads.
    ASSERT_EQ(Run("rebuild 2016").exit, 0);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(year / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(year / name)) << name;
    EXPECT_TRUE(fs::is_symlink(year / ("固定資産台帳.BAK.tmp" + dead.substr(0, 9) + "Zz99Yy")));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(ImportCliTest, ColumnsRememberedForAnotherLayoutListTheLinesTheyCannotPlace) {
    // Remembered for a statement whose header is on line 3; this one has it on line 1.
    morvane::testing::WriteCp932Lines((fs::path(root) / "BankColumns.txt").string(),
                                      {"110,3,1,2,3,4,0,5"});
    const auto r = Run("import 2016 " + Quote(Fixture("utf8_bom.csv")) + " --account 110");
    EXPECT_EQ(r.exit, 1) << r.err;
    EXPECT_NE(r.out.find("0 行を登録しました\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2 行目: 見出しの行より前に明細があります: "
                         "20160425,振込　ヤマダ　タロウ,,80000,1280000\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("3 行目: 見出しの行に明細があります: "), std::string::npos);
    EXPECT_NE(r.out.find("4 行目: 規則がありません: ﾃﾞﾝｷﾀﾞｲ ﾄｳﾃﾞﾝ\n"), std::string::npos);
}

TEST_F(ImportCliTest, WrongCommandLinesAreUsageErrors) {
    const std::string file = Quote(Fixture("utf8_bom.csv"));
    // In order: no --account, an unknown account, no file, --dry-run on export, and --month on
    // import. Each must exit 2.
    for (const std::string& args :
         {"import 2016 " + file, "import 2016 " + file + " --account 9999",
          std::string("import 2016 --account 110"), std::string("export 2016 pl --dry-run"),
          "import 2016 " + file + " --account 110 --month 4"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(args).exit, 2);
    }
    EXPECT_NE(RunCli("--help").out.find(
                  "morvane-cli [--data-root DIR] import YEAR FILE --account CODE [--rules FILE] "
                  "[--dry-run]"),
              std::string::npos);
}

}  // namespace
