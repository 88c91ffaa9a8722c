/*
 * Checks CarryOverPreviousYear, which builds the open year's books in memory from the previous
 * year's files under one data root. Each test first writes a 2015 year, and sometimes a 2016 year,
 * with SaveYear. It then opens 2016 the way the menu does and carries over. The checks cover
 * opening balances from the closing balances, cleared totals, the open year's own journal posted
 * into the carried chart, and the journal history. They also cover running twice, the asset
 * register, the statement details, the tax-mode question, and that a read error leaves the open
 * year as it was.
 */
#include "core/engine/carry_over.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "core/books/asset_file.h"
#include "core/books/details_file.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/stored_log.h"
#include "core/books/swk_file.h"
#include "core/books/year_log.h"
#include "core/engine/journal_edits.h"
#include "core/engine/open_year.h"
#include "core/engine/openings.h"
#include "core/engine/recount.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

// Writes a year's files as a save leaves them: the journal, then the control file
// with the totals posted from it; without the journal, its file goes again.
void SaveYear(Books& b, bool withJournal) {
    // ForceFileDir makes the year's folder. Version "2" is the current journal layout. The journal
    // is written before RecountTotals, so the totals stored in the control file come from the rows
    // just written.
    ForceFileDir(b.CtrlFile);
    b.SwkFileVer = "2";
    WriteSwkFile(b);
    SilentMessages quiet;
    RecountTotals(b, quiet, RecountMode::AfterCarryOver);
    WriteCtrlFile(b);
    // Removing the journal after the control file is written leaves stored totals whose journal is
    // gone, the state that WithoutThePreviousJournalTheStoredTotalsCount needs.
    if (!withJournal)
        fs::remove(b.SwkFile);
}

std::string HistoryPath(const std::string& root, const std::string& year) {
    // The year's journal history file, kept in its Y folder beside the journal.
    return (fs::path(root) / ("Y" + year) / std::string(kJournalLogFileName)).string();
}

class CarryOverTest : public ::testing::Test {
  protected:
    std::string Root() const { return root.path().string(); }

    // 2015: opening 現金 300,000 and 元入金 300,000; rent 50,000 in cash and
    // 20,000 drawn by the owner.
    Books WorkedExampleYear() {
        Books b = MakeYearBooks(Root(), "2015");
        SetStandardChart(b);
        // Cash (100) and capital (620) open equal at 300,000. After the two rows, cash closes at
        // 300,000 + 50,000 − 20,000 = 330,000.
        Acc(b, "100").KisyuZanF = 300000;
        Acc(b, "620").KisyuZanF = 300000;
        b.CompanyName = "ひまわり荘";
        b.TaxSimplified = 1;
        b.SwkMdlArray = {{"100", "現　金", "50,000", "700", "賃貸料", "50,000", "家賃"}};
        b.SwkMdlCount = 1;
        TTenantSyuArray tenant;
        tenant.TSName = "佐藤　一郎";
        tenant.TSKikan = "01月～12月";
        tenant.TSYachin = "50000";
        tenant.TSSikikin = "0";
        b.TenantSyuArray = {tenant};
        b.TenantCount = 1;
        SetJournal(b, {Row("04/25", "100", "50,000", "700", "50,000", "家賃"),
                       Row("05/10", "330", "20,000", "100", "20,000", "生活費")});
        return b;
    }

    // 2015 as the worked example, 2016 on the default chart with one row; both saved.
    void SaveWorkedExampleAndOneRow() {
        Books previous = WorkedExampleYear();
        SaveYear(previous, true);
        Books own = MakeYearBooks(Root(), "2016");
        SetStandardChart(own);
        // Copying the tax mode keeps the years in agreement;
        // TheOpenYearKeepsTheTenantsItAddedItsRegistrationAndTaxMode shows the question that is
        // asked when they differ.
        own.TaxSimplified = previous.TaxSimplified;
        SetJournal(own, {Row("01/05", "100", "1,000", "700", "1,000")});
        SaveYear(own, true);
    }

    // The open year as the menu reads it.
    Books OpenYear(const std::string& year = "2016") {
        Books b;
        // The year state is reset before loading, as the menu does. Load messages go to a local
        // recorder so they never reach the fixture's messages, which the tests check after
        // carrying over.
        ResetYearState(b);
        RecordingMessages quiet;
        LoadYearBooks(b, Root(), year, false, quiet);
        return b;
    }

    TempDir root;
    RecordingMessages messages;
};

void ExpectNoTotals(Books& books) {
    // After carrying over, every account must have no uses and all three figures of each period at
    // zero, whatever the previous year posted.
    for (const TCtrlArray& a : books.CtrlArray) {
        SCOPED_TRACE(a.Code);
        EXPECT_EQ(a.CnoUseSu, 0);
        for (const auto& period : a.TotKin) EXPECT_EQ(period, (std::array<Extended, 3>{0, 0, 0}));
    }
}

TEST_F(CarryOverTest, TheNewYearOpensWithLastYearsClosingBalances) {
    Books previous = WorkedExampleYear();
    SaveYear(previous, true);
    Books books = OpenYear();
    // With no journal in 2016, only 2015's closing balances shape the new openings.
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    const struct {
        const char* code;
        Extended opening;
    } expected[] = {
        {"100", 330000},  // 300,000 + 50,000 − 20,000
        {"330", 0},       // 事業主貸 starts again
        {"620", 330000},  // 300,000 + 50,000 + 0 − 20,000
        {"700", -1},      // income carries no opening
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(Acc(books, e.code).KisyuZanF, e.opening);
    }
    ExpectNoTotals(books);
    // Everything else of the previous year comes along; the year stays this one.
    EXPECT_EQ(books.CompanyName, "ひまわり荘");
    EXPECT_EQ(books.TaxSimplified, 1);
    EXPECT_EQ(books.SwkMdlArray, previous.SwkMdlArray);
    ASSERT_EQ(books.TenantCount, 1);
    EXPECT_EQ(books.TenantSyuArray[0].TSName, "佐藤　一郎");
    EXPECT_EQ(books.TargetYear, "2016");
    // The target year stays 2016, so February has 29 days and the file paths point into Y2016.
    EXPECT_EQ(books.FebLastDay, "29");
    EXPECT_EQ(books.CtrlFile, (root.path() / "Y2016" / "Control.txt").string());
    EXPECT_EQ(books.SwkCount, 0);
    // CtrlChanged is set so a later save writes the carried chart, yet no file exists until then.
    EXPECT_EQ(books.CtrlChanged, 1);
    EXPECT_EQ(books.SwkChanged, 0);
    EXPECT_TRUE(messages.infos.empty());
    // Memory only: nothing was written.
    EXPECT_FALSE(fs::exists(books.CtrlFile));
}

TEST_F(CarryOverTest, ASubAccountAndItsParentsOpenWithTheirClosingBalances) {
    Books previous = MakeYearBooks(Root(), "2015");
    SetStandardChart(previous, {"111", "1111"});
    Acc(previous, "1111").KisyuZanF = 10000;
    Acc(previous, "620").KisyuZanF = 10000;
    SumKisyuZan(previous);
    SetJournal(previous, {Row("03/01", "1111", "5,000", "700", "5,000")});
    SaveYear(previous, true);
    Books books = OpenYear();
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    for (const char* code : {"1111", "111", "110"}) {
        SCOPED_TRACE(code);
        // 1111 opened at 10,000 and took 5,000 from the journal, so it opens at 15,000. Its
        // parents 111 and 110 open at the same sum because it is their only child with a balance.
        EXPECT_EQ(Acc(books, code).KisyuZanF, 15000);
    }
    EXPECT_EQ(Acc(books, "620").KisyuZanF, 15000);
    EXPECT_EQ(Acc(books, "1111").Name, "補助1111");
    // TotLvl is rebuilt against the new chart, so it points at 111's index there.
    EXPECT_EQ(Acc(books, "1111").TotLvl, FindCtrlCode(books, SearchDir::Fwd, "111", -1).index);
}

// Without the previous journal the control file's stored totals give the closing
// balances, while the statements see no income: the capital is the opening one.
TEST_F(CarryOverTest, WithoutThePreviousJournalTheStoredTotalsCount) {
    const struct {
        const char* name;
        bool storedTotals;
        // With stored totals, cash is 300,000 + 50,000 − 20,000 = 330,000. Capital stays 300,000
        // because without the journal the statements see no income or drawings.
        Extended cash, capital;
    } cases[] = {
        {"totals stored from a journal since removed", true, 330000, 300000},
        {"no totals stored", false, 300000, 300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books previous = WorkedExampleYear();
        if (!c.storedTotals) {
            // Clearing the rows before saving leaves a control file with no totals, so cash stays
            // at its opening 300,000.
            previous.SwkArray.clear();
            previous.SwkCount = 0;
        }
        SaveYear(previous, false);
        ASSERT_FALSE(fs::exists(previous.SwkFile));
        Books books = OpenYear();
        ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
        EXPECT_EQ(Acc(books, "100").KisyuZanF, c.cash);
        EXPECT_EQ(Acc(books, "620").KisyuZanF, c.capital);
        EXPECT_EQ(Acc(books, "330").KisyuZanF, 0);
        ExpectNoTotals(books);
    }
}

TEST_F(CarryOverTest, TheOpenYearsJournalIsPostedIntoTheNewChart) {
    Books previous = WorkedExampleYear();
    SaveYear(previous, true);
    // 2016 was begun on the default chart with an account 2015 never had.
    Books own = MakeYearBooks(Root(), "2016");
    // 1015 exists only in 2016's chart. The carried chart is 2015's, so the row using 1015 has no
    // account there.
    SetStandardChart(own, {"1015"});
    own.TaxSimplified = previous.TaxSimplified;
    SetJournal(own, {Row("01/05", "100", "1,000", "700", "1,000"),
                     Row("01/06", "1015", "2,000", "100", "2,000"),
                     Row("01/07", "100", "3,000", "330", "3,000")});
    SaveYear(own, true);
    Books books = OpenYear();
    // A row added only in memory; after carrying over, SwkCount is the three saved rows and
    // SwkChanged is 0, so the unsaved row is gone.
    books.SwkArray.push_back(Row("02/01", "100", "9,000", "700", "9,000"));  // never saved
    books.SwkCount += 1;
    books.SwkChanged = 1;
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    ASSERT_EQ(messages.infos.size(), 1u);
    // rfind with position 0 tests that the message starts with this text.
    EXPECT_EQ(messages.infos[0].rfind("科目ｺｰﾄﾞ：1015 がありません。", 0), 0u) << messages.infos[0];
    EXPECT_EQ(books.SwkCount, 3);
    EXPECT_EQ(books.SwkChanged, 0);
    EXPECT_EQ(Acc(books, "100").KisyuZanF, 330000);
    // The row with 1015 is left out on both sides.
    EXPECT_EQ(Year(books, "100"), (YearTotals{4000, 0, 4000, 2}));
    EXPECT_EQ(Year(books, "700"), (YearTotals{0, 1000, 1000, 1}));
    EXPECT_EQ(Year(books, "330"), (YearTotals{0, 3000, -3000, 1}));
}

// The carried books go on with the open year's history; the year before keeps its own.
TEST_F(CarryOverTest, TheOpenYearKeepsItsOwnHistory) {
    // Each year is then saved once with SwkChanged set, which starts its history file, before 2016
    // is carried over.
    SaveWorkedExampleAndOneRow();
    Notebook notebook;
    SilentMessages quiet;
    for (const char* year : {"2015", "2016"}) {
        Books opened = OpenYear(year);
        opened.SwkChanged = 1;
        SaveYearFiles(opened, notebook, opened.MemoFile, quiet);  // each history starts
    }
    Books books = OpenYear();
    const std::string before = ReadBytes(HistoryPath(Root(), "2015"));
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    SwkInput in;
    in.MonDay = "01/05";
    in.Comnt = "訂正";
    // Correcting row 0 (the 01/05 row) after carrying over adds one history entry for the open
    // year.
    CorrectJournalRow(books, quiet, in, 0);
    SaveYearFiles(books, notebook, books.MemoFile, quiet);

    // The year before's history is compared byte for byte with its copy taken before the carry
    // over.
    EXPECT_EQ(ReadBytes(HistoryPath(Root(), "2015")), before);
    const Books reopened = OpenYear();
    EXPECT_FALSE(reopened.Log.outside);
    const std::vector<LogEntry> entries =
        StoredLog(reopened, SystemFiles()).Entries(reopened.FebLastDay);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].kind, LogKind::Correct);
    // The entries are the one from the first save and the correction; the correction's hash
    // matches the journal as reopened.
    EXPECT_EQ(entries[1].journalHash, JournalHash(reopened.SwkArray, reopened.SwkCount));
}

TEST_F(CarryOverTest, RunningItTwiceGivesWhatOnceGives) {
    SaveWorkedExampleAndOneRow();
    Books books = OpenYear();
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    const std::string ctrlOnce = BuildCtrlFileBytes(books);
    const std::string swkOnce = BuildSwkFileBytes(books);
    // A second run starts from the already carried books and must give the same file bytes. 100's
    // totals stay the single 1,000 row of 2016, not doubled.
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    EXPECT_EQ(BuildCtrlFileBytes(books), ctrlOnce);
    EXPECT_EQ(BuildSwkFileBytes(books), swkOnce);
    EXPECT_EQ(Year(books, "100"), (YearTotals{1000, 0, 1000, 1}));
}

TEST_F(CarryOverTest, WithoutAPreviousControlFileNothingChanges) {
    Books books = OpenYear();
    const std::string before = BuildCtrlFileBytes(books);
    // No Y2015 folder gives NoPreviousYear.
    EXPECT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::NoPreviousYear);
    fs::create_directories(root.path() / "Y2015");
    Books previous = WorkedExampleYear();
    ForceFileDir(previous.SwkFile);
    // The journal is written without a control file, and this still counts as no previous year.
    WriteSwkFile(previous);  // a journal without its control file is not enough
    EXPECT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::NoPreviousYear);
    EXPECT_EQ(BuildCtrlFileBytes(books), before);
    // Neither refusal marks the control file changed or alters its bytes.
    EXPECT_EQ(books.CtrlChanged, 0);
    EXPECT_EQ(std::string(kNoPreviousYearText),
              "引継ぐべき前年分ﾌｧｲﾙがありません。\n新しい年次は初期設定から始めてください");
}

// A damaged file anywhere on the way leaves the open year exactly as it was.
TEST_F(CarryOverTest, TheAssetRegisterOpensWithLastYearsClosingBookValues) {
    using M = DepreciationMethod;
    Books previous = WorkedExampleYear();
    SaveYear(previous, true);
    // The rate 46 goes with the 0.046 of a 22-year life. 家屋 used 9 months: 12,000,000 × 0.046 × 9
    // ÷ 12 = 414,000 of depreciation.
    const std::vector<FixedAsset> assets = {
        {"家屋", "1棟", 2015, 4, 12000000, M::StraightLine, 22, 46, 9, 100, 12000000, "770", "160",
         ""},
        {"物置", "1基", 2005, 6, 100000, M::OldStraightLine, 10, 100, 12, 100, 1, "770", "170", ""},
        {"エアコン", "2台", 2015, 8, 150000, M::Pool3Years, 0, 0, 5, 100, 150000, "770", "170", ""},
        {"パソコン", "1台", 2015, 9, 250000, M::SmallExpensed, 0, 0, 4, 100, 250000, "770", "170",
         ""},
    };
    WriteBytes(previous.AssetFile, BuildAssetFileBytes(assets));
    Books books = OpenYear();
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    // The register's path moves into Y2016. Changed is set, so a save writes it there.
    EXPECT_EQ(books.AssetFile, (root.path() / "Y2016" / "固定資産台帳.txt").string());
    EXPECT_TRUE(books.Assets.changed);
    std::vector<std::tuple<std::string, AssetYen, int>> opened;
    for (const FixedAsset& a : books.Assets.assets)
        opened.emplace_back(a.name, a.openingBook, a.months);
    // 12,000,000 − 414,000; the memo value stays; the pool in its second year; the
    // small asset was written off and leaves.
    EXPECT_EQ(opened, (std::vector<std::tuple<std::string, AssetYen, int>>{
                          {"家屋", 11586000, 12}, {"物置", 1, 12}, {"エアコン", 100000, 12}}));
}

TEST_F(CarryOverTest, TheStatementsDetailsComeAlongWithoutTheYearsAmounts) {
    Books previous = WorkedExampleYear();
    TTenantSyuArray second = previous.TenantSyuArray[0];
    second.TSName = "田中商店";
    second.TSYachin = "120000";
    previous.TenantSyuArray.push_back(second);
    previous.TenantCount = 2;
    SaveYear(previous, true);
    StatementDetails details;
    details.ownerKana = "ヤマダ　ハナコ";
    details.occupation = "不動産賃貸業";
    details.scaleDeclared = true;
    details.accountant = {"横浜市中区", "川口　誠", "045-111-2222"};
    details.properties = {{1, "アパート", PropertyUse::Housing, "横浜市港北区", "52㎡", 1, 6}};
    // 佐藤 pays 50,000 up to June and 55,000 from July; 田中商店 the same all year.
    details.tenants = {{"佐藤　一郎", 1, "横浜市港北区", {2014, 4}, {2018, 3}, 6, 55000, {}},
                       {"田中商店", 1, "", {}, {}, 0, 0, PropertyUse::NonHousing}};
    // Each payee line holds amounts of the year. The interest payee's 3,000,000 is the loan
    // balance, which carries over; its interest amounts do not.
    details.rentPayees = {{"横浜市", "日吉地所", "駐車場", 100000, 20000, 240000, 240000}};
    details.interestPayees = {{"東京都港区", "山田　太郎", 3000000, 45000, 45000}};
    details.feePayees = {{"横浜市中区", "川口　誠", 120000, 120000, 12252}};
    details.notes = {"7月に佐藤様の賃料を改定"};
    WriteBytes(previous.DetailsFile, BuildDetailsFileBytes(details));

    Books books = OpenYear();
    // Before carrying over, 2016 has no details file, so its details are empty.
    EXPECT_EQ(books.Details, StatementDetails{});
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    EXPECT_EQ(books.DetailsFile, (root.path() / "Y2016" / "決算書明細.txt").string());
    EXPECT_TRUE(books.Details.changed);
    EXPECT_EQ(books.Details.ownerKana, "ヤマダ　ハナコ");
    EXPECT_EQ(books.Details.occupation, "不動産賃貸業");
    EXPECT_TRUE(books.Details.scaleDeclared);
    EXPECT_EQ(books.Details.accountant, details.accountant);
    EXPECT_EQ(books.Details.properties, details.properties);
    EXPECT_EQ(books.Details.notes, details.notes);
    // The change is folded: 55,000 is the monthly rent of the whole next year.
    ASSERT_EQ(books.Details.tenants.size(), 2u);
    // 佐藤's change to 55,000 is folded into the tenant list's rent, and the detail's fields for the
    // change go back to 0.
    EXPECT_EQ(books.Details.tenants[0],
              (TenantDetail{"佐藤　一郎", 1, "横浜市港北区", {2014, 4}, {2018, 3}, 0, 0, {}}));
    EXPECT_EQ(books.Details.tenants[1], details.tenants[1]);
    ASSERT_EQ(books.TenantCount, 2);
    // The tenant list rent is taken from the folded detail, not from 2015's "50000".
    EXPECT_EQ(books.TenantSyuArray[0].TSYachin, "55000");
    EXPECT_EQ(books.TenantSyuArray[1].TSYachin, "120000");
    // The payees stay, without the year's amounts; the loan balance stays.
    EXPECT_EQ(books.Details.rentPayees,
              (std::vector<RentPayee>{{"横浜市", "日吉地所", "駐車場", 0, 0, 0, 0}}));
    EXPECT_EQ(books.Details.interestPayees,
              (std::vector<InterestPayee>{{"東京都港区", "山田　太郎", 3000000, 0, 0}}));
    EXPECT_EQ(books.Details.feePayees,
              (std::vector<FeePayee>{{"横浜市中区", "川口　誠", 0, 0, 0}}));

    // Saved, the year opens with them and the tenant list's new rent.
    Notebook untouched;
    // Saving with an untouched notebook must succeed and write the details file; reopening then
    // gives equal details.
    ASSERT_TRUE(SaveYearFiles(books, untouched, books.MemoFile, messages));
    const Books back = OpenYear();
    EXPECT_EQ(back.Details, books.Details);
    EXPECT_EQ(back.TenantSyuArray[0].TSYachin, "55000");
}

// Carried into a year that has books of its own, what that year added stays: a
// tenant who moved in this year with its details and property, the e-Tax
// registration, and the tax mode unless the user takes the year before's.
TEST_F(CarryOverTest, TheOpenYearKeepsTheTenantsItAddedItsRegistrationAndTaxMode) {
    Books previous = WorkedExampleYear();  // 佐藤 at 50,000, 簡易課税
    SaveYear(previous, true);
    Books own = MakeYearBooks(Root(), "2016");
    SetStandardChart(own);
    TTenantSyuArray moved = previous.TenantSyuArray[0];
    // The moved tenant's row is replaced by the year before's, so it reads 50000 after carrying
    // over, not 99999.
    moved.TSYachin = "99999";  // the year before's row takes its place
    TTenantSyuArray added = moved;
    added.TSName = "鈴木　花子";
    added.TSYachin = "62000";
    own.TenantSyuArray = {moved, added};
    own.TenantCount = 2;
    SaveYear(own, true);
    StatementDetails details;
    details.properties = {{2, "アパート", PropertyUse::Housing, "川崎市中原区", "40㎡", 1, 4}};
    details.tenants = {{"鈴木　花子", 2, "川崎市中原区", {2016, 4}, {2018, 3}, 0, 0, {}}};
    details.etax = {"01101", "1234567890123456"};
    WriteBytes(own.DetailsFile, BuildDetailsFileBytes(details));

    for (const bool keepMode : {true, false}) {
        SCOPED_TRACE(keepMode);
        Books books = OpenYear();
        // The single canned answer is the reply to the tax-mode question: yes keeps 2016's 0 (免税),
        // and no takes 2015's 1 (簡易課税).
        messages.answers = {keepMode};
        ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
        ASSERT_EQ(messages.questions.size(), 1u);
        EXPECT_EQ(messages.questions.back(),
                  "消費税の区分が前年は「簡易課税」、この年は「免税」です。\n"
                  "この年の区分のままにしますか\n（いいえ：前年の区分に変えます）");
        messages.questions.clear();
        EXPECT_EQ(books.TaxSimplified, keepMode ? 0 : 1);
        ASSERT_EQ(books.TenantCount, 2);
        EXPECT_EQ(books.TenantSyuArray[0].TSYachin, "50000");
        EXPECT_EQ(books.TenantSyuArray[1].TSName, "鈴木　花子");
        EXPECT_EQ(books.TenantSyuArray[1].TSYachin, "62000");
        // Tenant returns a pointer that is null when no detail has that name; the ASSERT keeps the
        // dereference below from running on null.
        ASSERT_NE(books.Details.Tenant("鈴木　花子"), nullptr);
        EXPECT_EQ(*books.Details.Tenant("鈴木　花子"), details.tenants[0]);
        EXPECT_EQ(books.Details.properties, details.properties);
        EXPECT_EQ(books.Details.etax, details.etax);
        EXPECT_TRUE(books.Details.changed);
        Notebook untouched;
        ASSERT_TRUE(SaveYearFiles(books, untouched, books.MemoFile, messages));
        EXPECT_EQ(OpenYear().Details, books.Details);
        // Back to the year as it was for the next pass.
        SaveYear(own, true);
        WriteBytes(own.DetailsFile, BuildDetailsFileBytes(details));
    }
}

TEST_F(CarryOverTest, AYearWithoutDetailsCarriesNone) {
    Books previous = WorkedExampleYear();
    SaveYear(previous, true);
    Books books = OpenYear();
    ASSERT_EQ(CarryOverPreviousYear(books, Root(), messages), CarryOverResult::Done);
    // With no details file in 2015, nothing is carried, and the details stay unchanged so no save
    // writes them.
    EXPECT_EQ(books.Details, StatementDetails{});
    EXPECT_FALSE(books.Details.changed);
    // Without details, the tenant rent carries as it stood in 2015.
    EXPECT_EQ(books.TenantSyuArray[0].TSYachin, "50000");
}

TEST_F(CarryOverTest, AReadErrorLeavesTheOpenYearUntouched) {
    const struct {
        const char* name;
        const char* file;  // under the root
        const char* good;
        const char* bad;
    } cases[] = {
        {"previous control file", "Y2015/Control.txt", "300000", "3O0000"},
        {"previous journal", "Y2015/Siwake.txt", ",50000,", ",5O000,"},
        {"own journal", "Y2016/Siwake.txt", ",1000,", ",1O00,"},
        {"previous asset register", "Y2015/固定資産台帳.txt", ",2015/04,", ",2015/4x,"},
        {"previous statement details", "Y2015/決算書明細.txt", ",2014/04,", ",2014/4x,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books previous = WorkedExampleYear();
        SaveYear(previous, true);
        // Every file the carry over reads must exist, so each case can damage one of them.
        WriteBytes(previous.AssetFile,
                   BuildAssetFileBytes(
                       {{"家屋", "1棟", 2015, 4, 12000000, DepreciationMethod::StraightLine, 22, 46,
                         9, 100, 12000000, "770", "160", ""}}));
        StatementDetails details;
        details.tenants = {{"佐藤　一郎", 0, "", {2014, 4}, {}, 0, 0, {}}};
        WriteBytes(previous.DetailsFile, BuildDetailsFileBytes(details));
        Books own = MakeYearBooks(Root(), "2016");
        SetStandardChart(own);
        own.CompanyName = "つばき荘";
        own.TaxSimplified = previous.TaxSimplified;
        SetJournal(own, {Row("01/05", "100", "1,000", "700", "1,000")});
        SaveYear(own, true);
        Books books = OpenYear();
        // A pending change in memory must still be pending after the failed carry over.
        books.SwkChanged = 1;  // an unsaved change that must survive
        // Byte snapshots of both files as built from memory, for comparison after the throw.
        const std::string ctrl = BuildCtrlFileBytes(books), swk = BuildSwkFileBytes(books);

        const std::string path = root.File(c.file);
        std::string bytes = ReadBytes(path);
        const auto at = bytes.find(c.good);
        // If the text were missing, replace would run at npos, so the test stops here.
        ASSERT_NE(at, std::string::npos);
        // A digit becomes the letter O, or a month becomes "4x", in the one field the case names,
        // so only that file's parsing fails.
        bytes.replace(at, std::string(c.good).size(), c.bad);
        WriteBytes(path, bytes);

        // The carry over throws ConversionError instead of reporting through messages. It leaves
        // the books, the company name and both change flags as they were.
        EXPECT_THROW(CarryOverPreviousYear(books, Root(), messages), ConversionError);
        EXPECT_EQ(BuildCtrlFileBytes(books), ctrl);
        EXPECT_EQ(BuildSwkFileBytes(books), swk);
        EXPECT_EQ(books.CompanyName, "つばき荘");
        EXPECT_EQ(books.SwkChanged, 1);
        EXPECT_EQ(books.CtrlChanged, 0);
        EXPECT_TRUE(messages.infos.empty());
    }
}

}  // namespace
}  // namespace morvane::testing
