// 固定資産台帳.txt: written and read back alike, a malformed line refused with the
// file and the line, the register saved with the year's other files.

#include "core/books/asset_file.h"

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"
#include "year_files_fixture.h"

namespace morvane {
namespace {

using M = DepreciationMethod;

// The name holds a comma so that quoting in the written line is exercised. The rate 46 is written
// as 0.046.
std::vector<FixedAsset> ThreeAssets() {
    FixedAsset house{"木造アパート, 東棟",
                     "120.5㎡",
                     2016,
                     4,
                     12345678,
                     M::StraightLine,
                     22,
                     46,
                     9,
                     100,
                     12345678,
                     "770",
                     "160",
                     "新築"};
    FixedAsset old{"RC マンション", "1棟", 2001,  10, 50000000, M::OldStraightLine, 47, 22, 12, 80,
                   2600000,         "770", "160", ""};
    // A pool asset with zero life and zero rate checks that zeros survive the round trip.
    FixedAsset aircon{"エアコン", "3台", 2015, 7,      180000, M::Pool3Years, 0,
                      0,          12,    100,  120000, "770",  "170",         "一括"};
    return {house, old, aircon};
}

// Equality means the two assets write the same line. Any field the file does not hold is not
// compared.
bool operator==(const FixedAsset& a, const FixedAsset& b) {
    return BuildAssetFileBytes({a}) == BuildAssetFileBytes({b});
}

TEST(AssetFile, WrittenAndReadBackAlike) {
    const std::vector<FixedAsset> assets = ThreeAssets();
    // The file is built in CP932 and decoded to UTF-8 only so the first line can be compared as
    // text, including its CRLF ending.
    const std::string bytes = BuildAssetFileBytes(assets);
    std::string text;
    ASSERT_TRUE(Cp932ToUtf8(bytes, text));
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "\"木造アパート, 東棟\",\"120.5㎡\",2016/04,12345678,定額法,22,0.046,9,100,12345678,"
              "770,160,\"新築\"\r\n");
    // The second argument is the name used in error messages. Any label works when the bytes are
    // valid.
    const std::vector<FixedAsset> back = ParseAssetFileBytes(bytes, "台帳");
    ASSERT_EQ(back.size(), assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        EXPECT_EQ(back[i].name, assets[i].name);
        EXPECT_EQ(back[i].rate, assets[i].rate);
        EXPECT_EQ(back[i].method, assets[i].method);
        EXPECT_EQ(back[i].openingBook, assets[i].openingBook);
        EXPECT_EQ(back[i].businessPercent, assets[i].businessPercent);
        EXPECT_TRUE(back[i] == assets[i]) << i;
    }
}

// Rates are thousandths from 0 to 1000, and -1 marks a refused text. A text needs a leading digit,
// a dot and at most three decimals, or it can be a bare 0 or 1. For example, "1.001" would be
// 1001, which is over 1000. "12", ".046", "0." and "0,046" are refused by form.
TEST(AssetFile, RatesAsText) {
    const struct {
        const char* text;
        int rate;
    } cases[] = {{"0.046", 46}, {"0.5", 500},  {"1", 1000},    {"1.000", 1000},
                 {"0", 0},      {"1.001", -1}, {"0.0461", -1}, {".046", -1},
                 {"0.", -1},    {"0,046", -1}, {"", -1},       {"12", -1}};
    for (const auto& c : cases) EXPECT_EQ(ParseRateText(c.text), c.rate) << c.text;
    // RateText always writes three decimals, so 1000 gives "1.000" rather than "1".
    EXPECT_EQ(RateText(46), "0.046");
    EXPECT_EQ(RateText(1000), "1.000");
    EXPECT_EQ(RateText(334), "0.334");
}

TEST(AssetFile, AMalformedLineIsRefusedWithTheFileAndTheLine) {
    const std::string good =
        "\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,9,100,12000000,770,160,\"\"";
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,9,100,12000000,770,160",
         "12 番目の項目: 項目の数が13ではありません"},
        {good + ",", "13 番目の項目: 項目の数が13ではありません"},
        {"\"家屋\",\"1棟\",2016/13,12000000,定額法,22,0.046,9,100,12000000,770,160,\"\"",
         "3 番目の項目: \"2016/13\" の月が正しくありません"},
        {"\"家屋\",\"1棟\",16/04,12000000,定額法,22,0.046,9,100,12000000,770,160,\"\"",
         "3 番目の項目: \"16/04\" は取得年月 (YYYY/MM) ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12345678901,定額法,22,0.046,9,100,12000000,770,160,\"\"",
         "4 番目の項目: \"12345678901\" は10桁までの円単位の金額ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定率法,22,0.046,9,100,12000000,770,160,\"\"",
         "5 番目の項目: \"定率法\" は償却方法ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.0465,9,100,12000000,770,160,\"\"",
         "7 番目の項目: \"0.0465\" は償却率ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,13,100,12000000,770,160,\"\"",
         "8 番目の項目: \"13\" は月数ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,9,0,12000000,770,160,\"\"",
         "9 番目の項目: \"0\" は事業専用割合ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,9,100,-5,770,160,\"\"",
         "10 番目の項目: \"-5\" は10桁までの円単位の金額ではありません"},
        {"\"家屋\",\"1棟\",2016/04,12000000,定額法,22,0.046,9,100,12000000,77A,160,\"\"",
         "11 番目の項目: \"77A\" は科目コードではありません"},
        {"\"家屋\"x,\"1棟\",2016/04,12000000,定額法,22,0.046,9,100,12000000,770,160,\"\"",
         "1 番目の項目: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both lines are converted to CP932 and joined with CRLF, matching what
        // BuildAssetFileBytes writes.
        const std::string bytes = Utf8ToCp932(good) + "\r\n" + Utf8ToCp932(c.line) + "\r\n";
        try {
            ParseAssetFileBytes(bytes, "Y2016/固定資産台帳.txt");
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // rfind with position 0 is a starts-with test. Only the prefix is pinned, which is why
            // the last case can stop at "1 番目の項目: ".
            EXPECT_EQ(
                std::string(e.what()).rfind("Y2016/固定資産台帳.txt の 2 行目、" + c.message, 0),
                0u)
                << e.what();
        }
    }
}

using AssetRegisterYearTest = testing::YearFilesTest;

TEST_F(AssetRegisterYearTest, SavedWithTheYearAndReadWhenItOpens) {
    // An empty register is what opening a year without the file gives.
    EXPECT_TRUE(Reopen().Assets.assets.empty());  // a year without the file
    books.Assets.assets = ThreeAssets();
    // The changed flag is set so that the save writes the register.
    books.Assets.changed = true;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    EXPECT_EQ(testing::ReadBytes(books.AssetFile), BuildAssetFileBytes(ThreeAssets()));
    const Books back = Reopen();
    EXPECT_EQ(BuildAssetFileBytes(back.Assets.assets), BuildAssetFileBytes(ThreeAssets()));
    // The reopened register starts unchanged.
    EXPECT_FALSE(back.Assets.changed);

    // The second save keeps the first version as the backup.
    books.Assets.assets.pop_back();
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    EXPECT_EQ(testing::ReadBytes(books.AssetBakFile), BuildAssetFileBytes(ThreeAssets()));
    // Only the popped asset is gone after the second save.
    EXPECT_EQ(Reopen().Assets.assets.size(), 2u);
}

TEST_F(AssetRegisterYearTest, AMalformedRegisterStopsTheOpeningAndStaysAsItWas) {
    books.Assets.assets = ThreeAssets();
    books.Assets.changed = true;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    std::string bytes = testing::ReadBytes(books.AssetFile);
    bytes.replace(bytes.find("2015/07"), 7, "2015/7x");
    testing::WriteBytes(books.AssetFile, bytes);
    try {
        Reopen();
        ADD_FAILURE() << "opened";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find(books.AssetFile + " の 3 行目"), std::string::npos)
            << e.what();
    }
    // The failed opening left the damaged file byte for byte as it was written.
    EXPECT_EQ(testing::ReadBytes(books.AssetFile), bytes);
}

}  // namespace
}  // namespace morvane
