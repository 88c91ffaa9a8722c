#pragma once
// The statutory lives of what a landlord lets and equips (耐用年数省令 別表第一),
// for the depreciation screen's pick list.

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct StatutoryLife {
    std::string_view kind;   // 建物（住宅用）, 建物附属設備, 器具及び備品, …
    std::string_view asset;  // the structure or the equipment
    int life = 0;
};

// Buildings by use and structure, then building fittings, then furniture and fixtures.
const std::vector<StatutoryLife>& StatutoryLives();

// "建物（住宅用） 木造・合成樹脂造 22年 0.046": the life with its straight-line rate.
std::string StatutoryLifeText(const StatutoryLife& life);

}  // namespace morvane
