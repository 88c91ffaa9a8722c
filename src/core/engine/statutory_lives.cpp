/*
 * Builds the statutory-life pick list once from two constant tables. Each building structure
 * yields one entry per use, in the order housing, office and shop, and the equipment entries
 * follow as listed. Each entry is formatted together with its straight-line rate.
 */
#include "core/engine/statutory_lives.h"

#include "core/books/asset_file.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

// One structure's lives for the three uses, unpacked into separate entries by AllLives.
struct BuildingLives {
    std::string_view structure;
    int housing, office, shop;
};

// 別表第一 建物: 住宅用, 事務所用, 店舗用 by structure.
constexpr BuildingLives kBuildings[] = {
    {"鉄骨鉄筋コンクリート造・鉄筋コンクリート造", 47, 50, 39},
    {"れんが造・石造・ブロック造", 38, 41, 38},
    {"金属造（骨格材の肉厚4mm超）", 34, 38, 34},
    {"金属造（骨格材の肉厚3mm超4mm以下）", 27, 30, 27},
    {"金属造（骨格材の肉厚3mm以下）", 19, 22, 19},
    {"木造・合成樹脂造", 22, 24, 22},
    {"木骨モルタル造", 20, 22, 20},
};

// 別表第一 建物附属設備 and 器具及び備品.
constexpr StatutoryLife kEquipment[] = {
    {"建物附属設備", "電気設備（照明設備を含む）", 15},
    {"建物附属設備", "給排水・衛生設備・ガス設備", 15},
    {"建物附属設備", "冷房・暖房・通風・ボイラー設備（冷凍機の出力22kW以下）", 13},
    {"建物附属設備", "昇降機設備（エレベーター）", 17},
    {"建物附属設備", "消火・排煙・災害報知設備", 8},
    {"器具及び備品", "冷房用・暖房用機器", 6},
    {"器具及び備品", "電気冷蔵庫・電気洗濯機など", 6},
    {"器具及び備品", "事務机・いす・キャビネット（主として金属製）", 15},
    {"器具及び備品", "事務机・いす・キャビネット（その他）", 8},
};

std::vector<StatutoryLife> AllLives() {
    std::vector<StatutoryLife> lives;
    // Seven structures times three uses give 21 building entries; the nine equipment entries
    // follow, for 30 in all.
    for (const BuildingLives& b : kBuildings)
        lives.push_back({"建物（住宅用）", b.structure, b.housing});
    for (const BuildingLives& b : kBuildings)
        lives.push_back({"建物（事務所用）", b.structure, b.office});
    for (const BuildingLives& b : kBuildings)
        lives.push_back({"建物（店舗用）", b.structure, b.shop});
    lives.insert(lives.end(), std::begin(kEquipment), std::end(kEquipment));
    return lives;
}

}  // namespace

const std::vector<StatutoryLife>& StatutoryLives() {
    // Built on the first call and kept for the program's whole run; callers hold a reference to
    // it.
    static const std::vector<StatutoryLife> lives = AllLives();
    return lives;
}

std::string StatutoryLifeText(const StatutoryLife& life) {
    return std::string(life.kind) + " " + std::string(life.asset) + " " +
           std::to_string(life.life) + "年 " + RateText(StraightLineRate(life.life));
}

}  // namespace morvane
