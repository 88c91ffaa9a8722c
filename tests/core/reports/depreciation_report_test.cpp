// 減価償却費の計算: rows as the form shows them, the print file, the journal row.

#include "core/reports/depreciation_report.h"

#include "reports_fixture.h"

namespace morvane::testing {
namespace {

using M = DepreciationMethod;

// The assets' fields run in this order: name, quantity, acquired year and month, cost, method,
// life, rate in thousandths, months in use, business percent, opening book value, debit code,
// credit code and note, as the expected rows bear out.
class DepreciationReportTest : public ReportTest {
  protected:
    void SetUp() override {
        SetStandardChart(books);
        books.Assets.assets = {house, boiler, pool};
    }
    FixedAsset house{"木造アパート",  "120㎡", 2016,  4,     12345678,
                     M::StraightLine, 22,      46,    9,     100,
                     12345678,        "770",   "200", "新築"};
    FixedAsset boiler{"給湯器", "2台", 2005,  6,     1000000, M::OldStraightLine, 10, 100, 12,
                      80,       40000, "770", "210", ""};
    FixedAsset pool{"エアコン", "3台", 2015, 8,      180000, M::Pool3Years, 0,
                    0,          5,     100,  120000, "770",  "240",         ""};
};

TEST_F(DepreciationReportTest, RowsAsTheFormShowsThem) {
    // 12,345,678 × 0.046 × 9/12 = 425,925.9, cut to 425,925, and 12,345,678 − 425,925 leaves
    // 11,919,753.
    EXPECT_EQ(DepreciationRowOf(house),
              (DepreciationRow{"木造アパート", "120㎡", "2016/04", "12,345,678", "12,345,678",
                               "定額法", "22", "0.046", "9/12", "425,925", "", "425,925", "100%",
                               "425,925", "11,919,753", "新築"}));
    // Past 95 %: (50,000 − 1) / 5 a year, shown as the rate 1/5 over the rest.
    EXPECT_EQ(
        DepreciationRowOf(boiler),
        (DepreciationRow{"給湯器", "2台", "2005/06", "1,000,000", "49,999", "旧定額法", "10", "1/5",
                         "12/12", "9,999", "", "9,999", "80%", "7,999", "30,001", ""}));
    // The three-year lump sum gives 180,000 / 3 = 60,000 for a full 12/12, though the asset has 5
    // months, taken from the 120,000 opening value.
    EXPECT_EQ(
        DepreciationRowOf(pool),
        (DepreciationRow{"エアコン", "3台", "2015/08", "180,000", "180,000", "一括償却", "3", "1/3",
                         "12/12", "60,000", "", "60,000", "100%", "60,000", "60,000", ""}));
    // An asset under the special rule for small assets: its note leads 摘要.
    const FixedAsset small{"冷蔵庫", "1台", 2016,   9,     250000, M::SmallExpensed, 0, 0,
                           4,        100,   250000, "770", "240",  "201号室"};
    // A small asset is expensed whole in its year: all 250,000 goes to expense and nothing is
    // left.
    EXPECT_EQ(
        DepreciationRowOf(small),
        (DepreciationRow{"冷蔵庫", "1台", "2016/09", "250,000", "250,000", "少額", "", "", "4/12",
                         "250,000", "", "250,000", "100%", "250,000", "0", "措置法28の2 201号室"}));
    // The total covers only the three fixture assets: 425,925 + 9,999 + 60,000 = 495,924, the
    // business shares 425,925 + 7,999 + 60,000 = 493,924, and the remainders 12,009,754.
    EXPECT_EQ(DepreciationTotalRow(books.Assets.assets),
              (DepreciationRow{"合計", "", "", "", "", "", "", "", "", "495,924", "", "495,924", "",
                               "493,924", "12,009,754", ""}));
}

TEST_F(DepreciationReportTest, PrintFileHasTheFormsColumnsAndTheTotal) {
    books.Assets.assets = {house};
    // With only the house, the file holds the header, the column titles, one asset, the total and
    // EOCSVR,4; the figures lose their commas and the text is quoted.
    const PrintFile file = DepreciationPrintFile(books);
    EXPECT_EQ(file.name, "007 減価償却費の計算.txt");
    EXPECT_EQ(
        PrintFileBytes(file, kToday),
        FileOf({"減価償却費の計算：2016年,2016/01/30,",
                "\"名称等\",\"面積又は数量\",\"取得年月\",\"①取得価額\",\"②償却の基礎になる金"
                "額\",\"償却方法\",\"耐用年数\",\"③償却率\",\"④本年中の償却期間\",\"⑤本年分"
                "の普通償却費\",\"⑥特別償却費\",\"⑦本年分の償却費合計\",\"⑧事業専用割合\","
                "\"⑨本年分の必要経費算入額\",\"⑩未償却残高（期末残高）\",\"摘要\",",
                "\"木造アパート\",\"120㎡\",\"2016/04\",12345678,12345678,\"定額法\",\"22\","
                "\"0.046\",\"9/12\",425925,,425925,\"100%\",425925,11919753,\"新築\",",
                "\"合計\",\"\",\"\",,,\"\",\"\",\"\",\"\",425925,,425925,\"\",425925,11919753,"
                "\"\",",
                "EOCSVR,4,"}));
}

TEST_F(DepreciationReportTest, JournalRowOfOneAssetOrOfAssetsSharingTheirCodes) {
    // For one asset the row debits 770 and credits 200 under the chart's name, puts the expensed
    // 425,925 on both sides and adds the asset's name after 減価償却費.
    const DepreciationTransfer one = DepreciationJournalRow(books, {house});
    ASSERT_TRUE(one.row);
    EXPECT_EQ(*one.row, (TSwkArray{"", "", "", "", "770", "減価償却費", "425,925", "200", "建　物",
                                   "425,925", "減価償却費 木造アパート"}));

    FixedAsset second = house;
    second.name = "木造アパート西棟";
    // The second asset's 1,000,000 × 0.046 over 12 months adds 46,000.
    second.cost = second.openingBook = 1000000;
    second.months = 12;
    const DepreciationTransfer both = DepreciationJournalRow(books, {house, second});
    ASSERT_TRUE(both.row);
    EXPECT_EQ(both.row->KariKin, "471,925");  // 425,925 + 46,000
    // With more than one asset, the description drops the asset names.
    EXPECT_EQ(both.row->Comnt, "減価償却費");

    // The fixture's credit codes differ (200, 210, 240), so no row is made and mixedCodes is set.
    const DepreciationTransfer all = DepreciationJournalRow(books, books.Assets.assets);
    EXPECT_FALSE(all.row);
    EXPECT_TRUE(all.mixedCodes);

    FixedAsset done = house;
    done.openingBook = 1;  // at the memo value: no amount, no row
    const DepreciationTransfer none = DepreciationJournalRow(books, {done});
    EXPECT_FALSE(none.row);
    // An asset with no amount is not counted as a mix of codes.
    EXPECT_FALSE(none.mixedCodes);
    // An asset without an amount does not stand in the way of the others.
    EXPECT_TRUE(DepreciationJournalRow(books, {done, house}).row);
}

}  // namespace
}  // namespace morvane::testing
