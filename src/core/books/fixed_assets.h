#pragma once
// The asset register (固定資産台帳) of a year: one row per fixed asset.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

using AssetYen = std::int64_t;

enum class DepreciationMethod {
    StraightLine,     // 定額法: acquired 2007-04 on
    OldStraightLine,  // 旧定額法: acquired before 2007-04, rate typed by the user
    Pool3Years,       // 一括償却: one third a year regardless of months
    SmallExpensed,    // 少額: expensed at once in the year of acquisition
};

// "定額法", "旧定額法", "一括償却", "少額".
std::string_view DepreciationMethodName(DepreciationMethod method);
// The method named by text; false when no method has that name.
bool DepreciationMethodFromName(std::string_view name, DepreciationMethod& method);

// Rates are in thousandths (46 stands for 0.046).
inline constexpr int kRateScale = 1000;

struct FixedAsset {
    std::string name;      // 名称等
    std::string quantity;  // 面積又は数量
    int acquiredYear = 0;
    int acquiredMonth = 1;
    AssetYen cost = 0;  // 取得価額
    DepreciationMethod method = DepreciationMethod::StraightLine;
    int life = 0;     // 耐用年数 (0 for pooled and small assets)
    int rate = 0;     // 償却率 in thousandths
    int months = 12;  // 本年中の償却期間
    int businessPercent = 100;
    AssetYen openingBook = 0;  // 期首の未償却残高
    std::string debitCode = "770";
    std::string creditCode;
    std::string memo;
    int fileLine = 0;  // the register line it was read from, for the reader's warnings
};

// 取得年月 as the register and the statement write it: "2016/04".
std::string AcquiredText(const FixedAsset& asset);

struct AssetRegister {
    std::vector<FixedAsset> assets;
    bool changed = false;
};

}  // namespace morvane
