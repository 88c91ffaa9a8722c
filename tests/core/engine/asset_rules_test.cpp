// What the law does not allow in 固定資産台帳.txt: each rule broken by a line of
// the file is told with the file, the line and the field; the small assets of
// a year are capped; the limits follow the month of acquisition.

#include "core/engine/asset_rules.h"

#include <gtest/gtest.h>

#include "core/books/asset_file.h"
#include "core/books/encoding.h"
#include "core/engine/asset_limits.h"
#include "core/engine/register_check.h"
#include "core/support/test_support.h"

namespace morvane::testing {
namespace {

using M = DepreciationMethod;

// An asset expensed at once, bought in that month.
FixedAsset Small(int year, int month, AssetYen cost) {
    return {"エアコン", "",   year,  month, cost, M::SmallExpensed, 0, 0, 12,
            100,        cost, "770", "210", ""};
}

constexpr const char* kGoodLine =
    "\"ひまわり荘 建物\",\"木造 6室\",2010/04,10000000,定額法,22,0.046,12,100,7815000,770,200,"
    "\"\"";

class RegisterRulesTest : public ::testing::Test {
  protected:
    RegisterRulesTest() {
        SetChart(books, {Account("200", "建物"), Account("210", "建物附属設備"),
                         Account("770", "減価償却費")});
    }
    // The year's register read from these lines, and what opening the year tells of it.
    std::vector<std::string> Warnings(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        books.Assets.assets = ParseAssetFileBytes(Utf8ToCp932(text), books.AssetFile);
        return RegisterWarnings(books);
    }
    std::string Place(int line, int field) const {
        return books.AssetFile + " の " + std::to_string(line) + " 行目、" + std::to_string(field) +
               " 番目の項目: ";
    }

    TempDir root;
    Books books = MakeYearBooks(root.path().string(), "2016");
};

TEST_F(RegisterRulesTest, EachRuleBrokenNamesTheFileTheLineAndTheField) {
    const struct {
        const char* name;
        const char* line;  // the register's second line, after a good one
        int field;
        const char* message;
    } cases[] = {
        {"small asset too dear",
         "\"エアコン\",\"\",2016/05,350000,少額,0,0.000,12,100,350000,770,210,\"\"", 5,
         "少額の償却は30万円未満の資産です（2026年3月以前の取得、租税特別措置法28条の2）"},
        {"pooled asset too dear",
         "\"給湯器\",\"\",2016/05,250000,一括償却,0,0.000,12,100,250000,770,210,\"\"", 5,
         "一括償却は20万円未満の資産です（所得税法施行令139条）"},
        {"new method before 2007-04",
         "\"受水槽\",\"1基\",1999/05,1200000,定額法,15,0.067,12,100,83280,770,210,\"\"", 5,
         "2007年3月以前の取得は旧定額法です"},
        {"old method from 2007-04",
         "\"物置\",\"\",2007/04,500000,旧定額法,10,0.100,12,100,300000,770,210,\"\"", 5,
         "2007年4月以後の取得は定額法です"},
        {"rate of another life",
         "\"つばき荘\",\"\",2012/01,9000000,定額法,22,0.050,12,100,6000000,770,200,\"\"", 7,
         "定額法の償却率は耐用年数で決まります（22年は 0.046、耐用年数省令 別表第八）"},
        {"life outside the table",
         "\"つばき荘\",\"\",2012/01,9000000,定額法,60,0.017,12,100,6000000,770,200,\"\"", 6,
         "定額法の耐用年数は2～50年です（耐用年数省令 別表第八）"},
        {"twelve months for October",
         "\"外壁\",\"\",2016/10,1200000,定額法,15,0.067,12,100,1200000,770,210,\"\"", 8,
         "月数 12 が取得年月 2016/10 からの月数 3 を越えています（所得税法施行令132条）"},
        {"opening above cost",
         "\"外壁\",\"\",2014/10,1200000,定額法,15,0.067,12,100,1300000,770,210,\"\"", 10,
         "期首未償却残高 1,300,000円 が取得価額 1,200,000円 を越えています"},
        {"small asset of last year",
         "\"冷蔵庫\",\"\",2015/06,250000,少額,0,0.000,12,100,250000,770,210,\"\"", 5,
         "少額の償却は取得した年だけのものです（取得 2015/06）"},
        {"pool past its three years",
         "\"洗濯機\",\"\",2013/08,150000,一括償却,0,0.000,12,100,50000,770,210,\"\"", 5,
         "一括償却は取得した年から3年で終わります（取得 2013/08、所得税法施行令139条）"},
        // Only the year is told: months and all else wait for the year that has it.
        {"acquired after the year",
         "\"倉庫\",\"\",2017/01,1200000,定額法,15,0.067,12,100,1200000,770,210,\"\"", 3,
         "取得年 2017 は対象年 2016 より後です"},
        {"account not in the chart",
         "\"車\",\"\",2015/04,1000000,定額法,6,0.167,12,100,1000000,770,250,\"\"", 12,
         "科目コード 250 は勘定科目にありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Warnings({kGoodLine, c.line}),
                  (std::vector<std::string>{Place(2, c.field) + c.message}));
    }
}

TEST_F(RegisterRulesTest, ARegisterByTheLawTellsNothing) {
    EXPECT_EQ(Warnings({
                  kGoodLine,
                  "\"受水槽\",\"1基\",1999/05,1200000,旧定額法,15,0.066,12,100,83280,770,210,\"\"",
                  "\"外壁\",\"\",2016/10,1200000,定額法,15,0.067,3,100,1200000,770,210,\"\"",
                  "\"エアコン\",\"\",2016/05,299999,少額,0,0.000,12,100,299999,770,210,\"\"",
                  "\"給湯器\",\"\",2014/05,199999,一括償却,0,0.000,12,100,66667,770,210,\"\"",
              }),
              std::vector<std::string>{});
}

// Sixteen air conditioners of 250,000 yen bought in the year: 3,000,000 yen are
// expensed as small assets, the thirteenth and each one after are told.
TEST_F(RegisterRulesTest, TheSmallAssetsOfAYearAreCappedAtThreeMillion) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 16; ++i)
        lines.push_back("\"エアコン" + std::to_string(i) +
                        "\",\"\",2016/07,250000,少額,0,0.000,12,100,250000,770,210,\"\"");
    // Under 100,000 yen is expensed without the special rule and does not count.
    lines.insert(lines.begin() + 3,
                 "\"扇風機\",\"\",2016/07,90000,少額,0,0.000,12,100,90000,770,210,\"\"");
    // The 250,000-yen assets 13 to 16, on lines 14 to 17.
    std::vector<std::string> expected;
    int line = 14;
    for (const char* total : {"3,250,000", "3,500,000", "3,750,000", "4,000,000"})
        expected.push_back(Place(line++, 5) + "本年の少額の取得価額の合計が " + total +
                           "円 になり、限度 3,000,000円 を越えています（租税特別措置法28条の2）");
    EXPECT_EQ(Warnings(lines), expected);
}

// A year in whose course the business began has the cap by its months.
TEST(AssetRules, TheCapOfAShortYearGoesByItsMonths) {
    const std::vector<FixedAsset> assets(7, Small(2016, 7, 250000));
    const std::vector<AssetRuleBreak> breaks = AssetRuleBreaks(assets, 2016, 6);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].asset, 6u);
    EXPECT_EQ(breaks[0].field, AssetField::Method);
    EXPECT_EQ(breaks[0].message,
              "本年の少額の取得価額の合計が 1,750,000円 になり、限度 1,500,000円 を越えています"
              "（租税特別措置法28条の2）");
    EXPECT_TRUE(AssetRuleBreaks(assets, 2016).empty());
}

// 令和8年度改正: under 400,000 yen for what is acquired from April 2026.
TEST(AssetRules, TheSmallAssetLimitFollowsTheMonthOfAcquisition) {
    const struct {
        FixedAsset asset;
        const char* message;  // none: allowed
    } cases[] = {
        {Small(2026, 3, 299999), nullptr},
        {Small(2026, 3, 350000),
         "少額の償却は30万円未満の資産です（2026年3月以前の取得、租税特別措置法28条の2）"},
        {Small(2026, 4, 350000), nullptr},
        {Small(2026, 4, 399999), nullptr},
        {Small(2026, 4, 400000),
         "少額の償却は40万円未満の資産です（2026年4月以後の取得、令和8年度改正の租税特別措置法28"
         "条の2）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.asset.acquiredMonth) + " " + std::to_string(c.asset.cost));
        const std::vector<AssetRuleBreak> breaks = AssetRuleBreaks({c.asset}, 2026);
        if (!c.message) {
            EXPECT_TRUE(breaks.empty()) << breaks.front().message;
            continue;
        }
        ASSERT_EQ(breaks.size(), 1u);
        EXPECT_EQ(breaks[0].message, c.message);
    }
}

// 摘要 "措置法28の2" for the special rule's assets, before what the register holds.
TEST(AssetRules, TheSpecialRulesAssetsCarryItsNoteAsTheirMemo) {
    FixedAsset asset = Small(2016, 7, 250000);
    EXPECT_EQ(AssetMemo(asset), "措置法28の2");
    asset.memo = "2階";
    EXPECT_EQ(AssetMemo(asset), "措置法28の2 2階");
    asset.memo = "措置法28の2 済";
    EXPECT_EQ(AssetMemo(asset), "措置法28の2 済");
    asset.memo = "2階";
    asset.cost = 90000;  // 所得税法施行令138条, no note
    EXPECT_EQ(AssetMemo(asset), "2階");
    asset.method = M::Pool3Years;
    asset.cost = 150000;
    EXPECT_EQ(AssetMemo(asset), "2階");
}

}  // namespace
}  // namespace morvane::testing
