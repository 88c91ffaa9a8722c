// The pick list of statutory lives: every building by use and structure, the
// fittings and fixtures a landlord buys, each with the rate of its life.

#include "core/engine/statutory_lives.h"

#include <gtest/gtest.h>

#include <map>

#include "core/engine/depreciation.h"

namespace morvane::testing {
namespace {

// Every entry's life must give a nonzero straight-line rate. The entries per kind are 7 structures
// for each of three building uses, 5 fittings and 4 fixtures, 30 in all.
TEST(StatutoryLives, EveryBuildingUseAndStructureThenFittingsAndFixtures) {
    std::map<std::string, int> perKind;
    for (const StatutoryLife& l : StatutoryLives()) {
        ++perKind[std::string(l.kind)];
        EXPECT_NE(StraightLineRate(l.life), 0) << l.asset;
    }
    EXPECT_EQ(perKind, (std::map<std::string, int>{{"建物（住宅用）", 7},
                                                   {"建物（事務所用）", 7},
                                                   {"建物（店舗用）", 7},
                                                   {"建物附属設備", 5},
                                                   {"器具及び備品", 4}}));
    // The lambda returns 0 when no entry matches, so a misspelt kind or asset fails the comparison
    // instead of throwing.
    const auto lifeOf = [](std::string_view kind, std::string_view asset) {
        for (const StatutoryLife& l : StatutoryLives())
            if (l.kind == kind && l.asset == asset)
                return l.life;
        return 0;
    };
    const std::string_view concrete = "鉄骨鉄筋コンクリート造・鉄筋コンクリート造";
    EXPECT_EQ(lifeOf("建物（住宅用）", concrete), 47);
    EXPECT_EQ(lifeOf("建物（事務所用）", concrete), 50);
    EXPECT_EQ(lifeOf("建物（店舗用）", concrete), 39);
    EXPECT_EQ(lifeOf("建物（事務所用）", "木造・合成樹脂造"), 24);
    EXPECT_EQ(lifeOf("建物（店舗用）", "金属造（骨格材の肉厚3mm以下）"), 19);
    EXPECT_EQ(lifeOf("建物附属設備", "昇降機設備（エレベーター）"), 17);
    EXPECT_EQ(lifeOf("器具及び備品", "冷房用・暖房用機器"), 6);

    // The text joins the kind, the asset, the life with 年 and the rate, separated by spaces. The
    // first entry is residential concrete at 47 years, 0.022.
    EXPECT_EQ(StatutoryLifeText(StatutoryLives().front()),
              "建物（住宅用） 鉄骨鉄筋コンクリート造・鉄筋コンクリート造 47年 0.022");
    EXPECT_EQ(StatutoryLifeText(StatutoryLives().back()),
              "器具及び備品 事務机・いす・キャビネット（その他） 8年 0.125");
}

}  // namespace
}  // namespace morvane::testing
