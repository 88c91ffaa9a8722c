#include "core/engine/asset_limits.h"

namespace morvane {

namespace {

using M = DepreciationMethod;

constexpr std::string_view kSpecialRuleMemo = "措置法28の2";

// Whether the row applies to an asset acquired in that month.
bool InForce(const AssetLimit& limit, int year, int month) {
    const int at = MonthIndex(year, month);
    return at >= limit.fromMonth && (limit.beforeMonth == 0 || at < limit.beforeMonth);
}

}  // namespace

// 所得税法施行令138条: under 100,000 yen, expensed by any filer; kept out of the
//   special rule and its cap, so it comes first.
// 租税特別措置法28条の2: a blue-return filer expenses an asset under 300,000 yen,
//   up to 3,000,000 yen a year; 摘要 "措置法28の2" on the statement.
// 令和8年度税制改正: the same rule for assets acquired from 2026-04-01 at under
//   400,000 yen, the yearly cap unchanged.
// 所得税法施行令139条: under 200,000 yen, pooled and written off over three years.
const std::vector<AssetLimit>& AssetLimits() {
    static const std::vector<AssetLimit> limits = {
        {M::SmallExpensed, 0, 0, 100000, 0, "", "所得税法施行令138条"},
        {M::SmallExpensed, 0, MonthIndex(2026, 4), 300000, 3000000, kSpecialRuleMemo,
         "租税特別措置法28条の2"},
        {M::SmallExpensed, MonthIndex(2026, 4), 0, 400000, 3000000, kSpecialRuleMemo,
         "令和8年度改正の租税特別措置法28条の2"},
        {M::Pool3Years, 0, 0, 200000, 0, "", "所得税法施行令139条"},
    };
    return limits;
}

const AssetLimit* LimitOf(const FixedAsset& asset) {
    for (const AssetLimit& limit : AssetLimits())
        if (limit.method == asset.method &&
            InForce(limit, asset.acquiredYear, asset.acquiredMonth) && asset.cost < limit.under)
            return &limit;
    return nullptr;
}

const AssetLimit* HighestLimit(DepreciationMethod method, int year, int month) {
    const AssetLimit* highest = nullptr;
    for (const AssetLimit& limit : AssetLimits())
        if (limit.method == method && InForce(limit, year, month) &&
            (!highest || limit.under > highest->under))
            highest = &limit;
    return highest;
}

AssetYen YearlyCap(const AssetLimit& limit, int monthsInBusiness) {
    return limit.yearlyCap * monthsInBusiness / 12;
}

std::string AssetMemo(const FixedAsset& asset) {
    const AssetLimit* limit = LimitOf(asset);
    if (!limit || limit->memo.empty() || asset.memo.find(limit->memo) != std::string::npos)
        return asset.memo;
    return std::string(limit->memo) + (asset.memo.empty() ? "" : " " + asset.memo);
}

}  // namespace morvane
