/*
 * These tests check the ledger report built on a small chart and journal: the lines BuildMoto
 * returns for an account code, the grid MotoGrid makes from them, MotoFullName, the account list
 * from BuildCnoNameArray, and the CSV files ExportMotoCsv writes. The Ledger fixture opens the
 * same books in SetUp before every test, and Moto wraps BuildMoto so a missing result fails the
 * expectation and yields an empty vector. LedgerExport rebuilds the list entries from the current
 * books on each export. Its tests queue one entry in messages.answers for each confirm question
 * they expect.
 */
#include "core/reports/ledger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/reports/ledger_file.h"
#include "core/reports/ledger_list.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

// Cash (100) has sub-accounts 101 > 1011 and 102; 740 has 7401.
class Ledger : public ReportTest {
  protected:
    void SetUp() override {
        // Rows get serial numbers 1 to 6 in this order, which the expected lines show in their
        // first column. The 13/31 row falls under the closing total, and a blank side shows as 999
        // 諸口 in the other ledger.
        Open({"101", "1011", "102", "7401"},
             {Named(Row("04/01", "100", "50,000", "700", "50,000", "4月家賃"), "現　金", "賃貸料"),
              Named(Row("04/10", "1011", "20,000", "102", "20,000", "振替"), "金庫", "レジ"),
              Named(Row("04/20", "740", "5,000", "", "", "固定資産税"), "租税公課", ""),
              Named(Row("04/20", "", "", "100", "5,000", "支払"), "", "現　金"),
              Named(Row("05/01", "100", "10,000", "700", "9,000", "入金"), "現　金", "賃貸料"),
              Named(Row("13/31", "7401", "1,000", "1011", "1,000", "決算"), "固定資産税", "金庫")});
        // These names come from the chart, not from the journal rows. Expected ledger lines, full
        // names, the list and the file names all read them.
        Acc(books, "101").Name = "小口現金";
        Acc(books, "1011").Name = "金庫";
        Acc(books, "102").Name = "レジ";
        Acc(books, "7401").Name = "固定資産税";
        // 100 opens at 300000. 400 opens at 100000 and has no journal rows, so its ledger is only
        // the opening line and the no-transactions line.
        Acc(books, "100").KisyuZanF = 300000;
        Acc(books, "400").KisyuZanF = 100000;
    }

    // A nullopt result fails the EXPECT_TRUE and returns an empty vector, so the test's EXPECT_EQ
    // still runs and shows the whole expected ledger.
    std::vector<TMotoArray> Moto(const std::string& code) {
        std::optional<std::vector<TMotoArray>> moto = BuildMoto(books, messages, code);
        EXPECT_TRUE(moto.has_value());
        return moto.value_or(std::vector<TMotoArray>{});
    }
};

// The blank line the ledger puts after each month's total, except after the last one.
const TMotoArray kEmpty{};

// Worked balance: 300000 + 50000 = 350000. Row 2 moves 20000 inside the family, credit first:
// 330000, then 350000. Row 4 credits 5000: 345000. April totals are 50000 + 20000 = 70000 and
// 20000 + 5000 = 25000. May adds 10000 (355000), and the closing row credits 1011 with 1000
// (354000). The grand totals are 80000 and 26000.
TEST_F(Ledger, SummaryAccountTakesItsFamilyWithMonthAndGrandTotals) {
    const std::vector<TMotoArray> expected = {
        {"", "", "", "", " * * 期首残高 * *", "", "", "300000"},
        {"1", "", "04/01", "700 賃貸料", "4月家賃", "50000", "0", "350000"},
        // Both sides in the family: the credit line first.
        {"2", "", "04/10", "1011 金庫", "振替", "0", "20000", "330000"},
        {"2", "", "04/10", "102 レジ", "振替", "20000", "0", "350000"},
        {"4", "", "04/20", "999 諸口", "支払", "0", "5000", "345000"},
        {"", "", "", "", " * * 4月分の合計 * *", "70000", "25000", "345000"},
        kEmpty,
        {"5", "", "05/01", "999 諸口", "入金", "10000", "0", "355000"},
        {"", "", "", "", " * * 5月分の合計 * *", "10000", "0", "355000"},
        kEmpty,
        {"6", "", "13/31", "7401 固定資産税", "決算", "0", "1000", "354000"},
        {"", "", "", "", " * * 決算の合計 * *", "0", "1000", "354000"},
        {"", "", "", "", " * * ここまでの総合計 * *", "80000", "26000", "354000"},
    };
    EXPECT_EQ(Moto("100"), expected);
}

// A credit raises this balance: 50000, then 59000. No opening line appears here, while 100, 101,
// 102 and 400 all get one. Row 5 has unequal sides, 10,000 against 9,000, so both its ledgers show
// 999 諸口.
TEST_F(Ledger, RevenueAccountWithoutOpeningBalance) {
    const std::vector<TMotoArray> expected = {
        {"1", "", "04/01", "100 現　金", "4月家賃", "0", "50000", "50000"},
        {"", "", "", "", " * * 4月分の合計 * *", "0", "50000", "50000"},
        kEmpty,
        {"5", "", "05/01", "999 諸口", "入金", "0", "9000", "59000"},
        {"", "", "", "", " * * 5月分の合計 * *", "0", "9000", "59000"},
        {"", "", "", "", " * * ここまでの総合計 * *", "0", "59000", "59000"},
    };
    EXPECT_EQ(Moto("700"), expected);
}

// In 101's ledger, row 2 debits 1011, showing 102 as the other side (20000). The closing row
// credits 1011 with 1000, leaving 19000; 102's own lines stay out. 740 takes 7401's closing debit
// as well: 5000 + 1000 = 6000.
TEST_F(Ledger, OtherLevels) {
    struct Case {
        const char* code;
        std::vector<TMotoArray> lines;
    } const cases[] = {
        {"400",
         {{"", "", "", "", " * * 期首残高 * *", "", "", "100000"},
          {"", "", "", "", " * * 取引なし。現在日までの合計 * *", "", "", "100000"}}},
        // A level-2 account with sub-accounts takes the codes that begin with its own.
        {"101",
         {{"", "", "", "", " * * 期首残高 * *", "", "", "0"},
          {"2", "", "04/10", "102 レジ", "振替", "20000", "0", "20000"},
          {"", "", "", "", " * * 4月分の合計 * *", "20000", "0", "20000"},
          kEmpty,
          {"6", "", "13/31", "7401 固定資産税", "決算", "0", "1000", "19000"},
          {"", "", "", "", " * * 決算の合計 * *", "0", "1000", "19000"},
          {"", "", "", "", " * * ここまでの総合計 * *", "20000", "1000", "19000"}}},
        // The other side has no code: 諸口.
        {"740",
         {{"3", "", "04/20", "999 諸口", "固定資産税", "5000", "0", "5000"},
          {"", "", "", "", " * * 4月分の合計 * *", "5000", "0", "5000"},
          kEmpty,
          {"6", "", "13/31", "1011 金庫", "決算", "1000", "0", "6000"},
          {"", "", "", "", " * * 決算の合計 * *", "1000", "0", "6000"},
          {"", "", "", "", " * * ここまでの総合計 * *", "6000", "0", "6000"}}},
        // A credit to an asset lowers it below zero.
        {"102",
         {{"", "", "", "", " * * 期首残高 * *", "", "", "0"},
          {"2", "", "04/10", "1011 金庫", "振替", "0", "20000", "-20000"},
          {"", "", "", "", " * * 4月分の合計 * *", "0", "20000", "-20000"},
          {"", "", "", "", " * * ここまでの総合計 * *", "0", "20000", "-20000"}}},
    };
    // SCOPED_TRACE tags each failure with the account code of its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Moto(c.code), c.lines);
    }
}

// 750 has no rows and no opening balance, so the one line it gets carries "0" in the balance
// column.
TEST_F(Ledger, UnusedAccountWithoutOpeningBalanceShowsZeroNotTheMarker) {
    const std::vector<TMotoArray> expected = {
        {"", "", "", "", " * * 取引なし。現在日までの合計 * *", "", "", "0"}};
    EXPECT_EQ(Moto("750"), expected);
}

// With a use count of 3 and no journal rows, the result matches the unused case. The
// no-transactions line follows the journal, not CnoUseSu.
TEST_F(Ledger, UseCountWithoutJournalLinesReadsAsNoTransactions) {
    Acc(books, "750").CnoUseSu = 3;
    const std::vector<TMotoArray> expected = {
        {"", "", "", "", " * * 取引なし。現在日までの合計 * *", "", "", "0"}};
    EXPECT_EQ(Moto("750"), expected);
}

// moto starts as {kEmpty} and is replaced only when a result comes back. Its unchanged value shows
// a missing code gives no ledger, only the one info message.
TEST_F(Ledger, MissingCodeIsToldAndLeavesTheLedger) {
    std::vector<TMotoArray> moto = {kEmpty};
    const std::optional<std::vector<TMotoArray>> built = BuildMoto(books, messages, "999");
    EXPECT_FALSE(built.has_value());
    if (built)
        moto = *built;
    EXPECT_EQ(moto, std::vector<TMotoArray>{kEmpty});
    EXPECT_EQ(messages.infos,
              std::vector<std::string>{"** 999が制御情報にありません。\n   終了してください"});
}

// The four ledger lines of 102 give RowCount 5. Each grid row starts with a blank column, amounts
// get grouping commas, and the opening line's empty debit stays "". Column 8 holds the balance,
// negative from the 04/10 line on, so only that cell is red: the positive credit in column 7 and
// the zero balance in row 0 are not.
TEST_F(Ledger, GridShowsGroupedAmountsAndRedNegatives) {
    const ReportGrid g = MotoGrid(Moto("102"));
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.headers,
              (std::vector<std::string>{"", "連番", "伝票", "月/日", "相手科目", "摘   　要",
                                        "借方金額", "貸方金額", "残高(累計)"}));
    EXPECT_EQ(g.rows[1], (std::vector<std::string>{"", "2", "", "04/10", "1011 金庫", "振替", "0",
                                                   "20,000", "-20,000"}));
    EXPECT_EQ(g.rows[0][6], "");
    EXPECT_TRUE(g.Red(8, 2));
    EXPECT_FALSE(g.Red(7, 2));
    EXPECT_FALSE(g.Red(8, 0));
    EXPECT_EQ(EmptyMotoGrid().RowCount(), 26);
}

// A full name joins the parent names with the full-width "＞", yet the third level is joined with
// ASCII ">". An unknown code gives "", and "760 " with a trailing space still finds 760.
TEST_F(Ledger, FullNames) {
    Acc(books, "760").Name = "修繕費";
    struct Case {
        const char* code;
        const char* name;
    } const cases[] = {
        {"100", "現　金"},
        {"101", "現　金＞小口現金"},
        {"1011", "現　金＞小口現金>金庫"},
        {"102", "現　金＞レジ"},
        {"7401", "租税公課＞固定資産税"},
        {"999", ""},
        {"760 ", "修繕費"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MotoFullName(books, c.code), c.name);
    }
}

// The chart keeps level-one codes with a trailing space, as "750 " shows. With 750 gone and the
// chart re-sorted and re-set, 7501 gets "" rather than its own name.
TEST_F(Ledger, FullNameNeedsTheLevelOneParent) {
    books.CtrlArray.push_back(Account("7501", "地震保険"));
    std::erase_if(books.CtrlArray, [](const TCtrlArray& a) { return a.Code == "750 "; });
    std::sort(books.CtrlArray.begin(), books.CtrlArray.end(),
              [](const TCtrlArray& a, const TCtrlArray& b) { return a.Code < b.Code; });
    SetChart(books, books.CtrlArray);
    EXPECT_EQ(MotoFullName(books, "7501"), "");
}

// Items start with the all-in-turn entry and indent each code one space per level below the top.
// In each entry, the last field counts the position within the top account's family: 0 to 3 under
// 100, 0 and 1 under 740.
TEST_F(Ledger, AccountList) {
    const LedgerList list = BuildCnoNameArray(books);
    EXPECT_EQ(list.items,
              (std::vector<std::string>{"**** すべてを順に表示", "100 現　金", " 101 小口現金",
                                        "  1011 金庫", " 102 レジ", "400 借入金", "700 賃貸料",
                                        "740 租税公課", " 7401 固定資産税"}));
    EXPECT_EQ(list.entries, (std::vector<TCnoNameArray>{
                                {"100", "100", "現　金", 0},
                                {"100", "101", "小口現金", 1},
                                {"100", "1011", "金庫", 2},
                                {"100", "102", "レジ", 3},
                                {"400", "400", "借入金", 0},
                                {"700", "700", "賃貸料", 0},
                                {"740", "740", "租税公課", 0},
                                {"740", "7401", "固定資産税", 1},
                            }));
}

TEST_F(Ledger, EmptyBooksGiveNoAllInTurnItem) {
    // With every CnoUseSu and KisyuZanF at zero nothing is listed, and the all-in-turn item is
    // left out too.
    for (TCtrlArray& a : books.CtrlArray) a.CnoUseSu = 0, a.KisyuZanF = 0;
    const LedgerList list = BuildCnoNameArray(books);
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(list.entries.empty());
}

class LedgerExport : public Ledger {
  protected:
    // The entries are built fresh from books on each call, so changes a test makes to the chart
    // before exporting are seen.
    ExportResult Export(MotoCsvChoice choice, const std::string& code) {
        return ExportMotoCsv(books, messages, Target(), BuildCnoNameArray(books).entries, choice,
                             code);
    }
    // Sorted so comparisons don't depend on directory order. A folder that was never created reads
    // as no files.
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> names;
        if (!fs::exists(Folder()))
            return names;
        for (const auto& e : fs::directory_iterator(Folder()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LedgerExport, OneAccountFileByteForByte) {
    messages.answers = {true};
    // Spaces around the code are accepted. A three-digit code gets a space before the name in the
    // file name, and Kobetsu leaves disableButton false.
    const ExportResult r = Export(MotoCsvChoice::Kobetsu, " 700 ");
    EXPECT_TRUE(r.written);
    EXPECT_FALSE(r.disableButton);
    // EOCSVR,8 counts the title, the header and six data lines. Amounts lose their grouping
    // commas, text fields are quoted, and the blank month separator becomes ",,,\"\",\"\",,,,".
    EXPECT_EQ(ReadBytes(PrintPath("009 700 賃貸料.txt")),
              FileOf({
                  "勘定元帳：賃貸料     2016年,2016/01/30,",
                  "連番,伝票,月日,相手科目,摘　要,借方金額,貸方金額,残高(累計),",
                  "1,,04/01,\"100 現　金\",\"4月家賃\",0,50000,50000,",
                  ",,,\"\",\" * * 4月分の合計 * *\",0,50000,50000,",
                  ",,,\"\",\"\",,,,",
                  "5,,05/01,\"999 諸口\",\"入金\",0,9000,59000,",
                  ",,,\"\",\" * * 5月分の合計 * *\",0,9000,59000,",
                  ",,,\"\",\" * * ここまでの総合計 * *\",0,59000,59000,",
                  "EOCSVR,8,",
              }));
    EXPECT_EQ(messages.infos, std::vector<std::string>{"ＣＳＶ出力が終わりました\n" +
                                                       PrintPath("009 700 賃貸料.txt")});
}

TEST_F(LedgerExport, FileNamesAndTitlesOfSubAccounts) {
    messages.answers = {true};
    // A four-digit code has no space before its name. The title uses the full name, with the same
    // mixed "＞" and ">" separators as MotoFullName.
    Export(MotoCsvChoice::Kobetsu, "1011");
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{"009 1011金庫.txt"});
    const std::string bytes = ReadBytes(PrintPath("009 1011金庫.txt"));
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2),
              FileOf({"勘定元帳：現　金＞小口現金>金庫     2016年,2016/01/30,"}));
}

// A "No" answer, MotoCsvChoice::None and a blank code each end without a file. Only the last two
// post a message.
TEST_F(LedgerExport, Refusals) {
    struct Case {
        const char* name;
        MotoCsvChoice choice;
        const char* code;
        bool answer;
        std::vector<std::string> infos;
    } const cases[] = {
        {"No", MotoCsvChoice::Kobetsu, "100", false, {}},
        {"no choice",
         MotoCsvChoice::None,
         "100",
         true,
         {"「個別」か「すべて」かを指定してください"}},
        {"no account", MotoCsvChoice::Kobetsu, "  ", true, {"印刷する科目が選択されていません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages = RecordingMessages{};
        messages.answers = {c.answer};
        EXPECT_FALSE(Export(c.choice, c.code).written);
        EXPECT_EQ(messages.infos, c.infos);
        EXPECT_TRUE(FilesWritten().empty());
    }
}

TEST_F(LedgerExport, AllInTurnItemWritesTheFirstEntry) {
    messages.answers = {true};
    // The "****" code of the all-in-turn item exports the first entry's account, 100.
    Export(MotoCsvChoice::Kobetsu, "****");
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{"009 100 現　金.txt"});
}

TEST_F(LedgerExport, EveryAccountWithOneNoticeThenTheChosenOne) {
    // The second queued answer is left for the Kobetsu export after the folder is cleared.
    messages.answers = {true, true};
    EXPECT_TRUE(Export(MotoCsvChoice::Subete, "").written);
    EXPECT_EQ(FilesWritten(), (std::vector<std::string>{
                                  "009 100 現　金.txt", "009 101 小口現金.txt", "009 1011金庫.txt",
                                  "009 102 レジ.txt", "009 400 借入金.txt", "009 700 賃貸料.txt",
                                  "009 740 租税公課.txt", "009 7401固定資産税.txt"}));
    // A Subete export writes eight files, one per list entry, and posts a single notice naming the
    // folder, not each file.
    EXPECT_EQ(messages.infos, std::vector<std::string>{"ＣＳＶ出力が終わりました\n" + Folder()});

    // The folder is cleared so FilesWritten shows only what the next export adds.
    fs::remove_all(Folder());
    Export(MotoCsvChoice::Kobetsu, "400");
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{"009 400 借入金.txt"});
    // An account with no rows writes the opening and no-transactions lines, so EOCSVR counts 4.
    EXPECT_EQ(ReadBytes(PrintPath("009 400 借入金.txt")),
              FileOf({
                  "勘定元帳：借入金     2016年,2016/01/30,",
                  "連番,伝票,月日,相手科目,摘　要,借方金額,貸方金額,残高(累計),",
                  ",,,\"\",\" * * 期首残高 * *\",,,100000,",
                  ",,,\"\",\" * * 取引なし。現在日までの合計 * *\",,,100000,",
                  "EOCSVR,4,",
              }));
}

TEST_F(LedgerExport, AccountGoneSinceTheListWasBuiltStopsWithoutAFile) {
    // The entries are taken before 400 is removed, so the export works from a stale list entry.
    const std::vector<TCnoNameArray> entries = BuildCnoNameArray(books).entries;
    std::erase_if(books.CtrlArray, [](const TCtrlArray& a) { return a.Code == "400 "; });
    SetChart(books, books.CtrlArray);
    messages.answers = {true};
    EXPECT_FALSE(
        ExportMotoCsv(books, messages, Target(), entries, MotoCsvChoice::Kobetsu, "400").written);
    EXPECT_EQ(messages.infos,
              std::vector<std::string>{"** 400が制御情報にありません。\n   終了してください"});
    EXPECT_TRUE(FilesWritten().empty());
}

TEST_F(LedgerExport, AccountNameCannotLeaveThePrintFolder) {
    // SafeFileName turns each ".." and "/" and the ":" into "_": "../../賃貸料/本館:A" becomes
    // "____賃貸料_本館_A".
    Acc(books, "700").Name = "../../賃貸料/本館:A";
    messages.answers = {true};
    EXPECT_TRUE(Export(MotoCsvChoice::Subete, "").written);
    EXPECT_EQ(FilesWritten().size(), 8u);
    EXPECT_TRUE(fs::exists(PrintPath("009 700 ____賃貸料_本館_A.txt")));
    // Nothing beside the year folder or inside it apart from the print folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "Y2016"), fs::directory_iterator()),
              1);
}

}  // namespace
}  // namespace morvane::testing
