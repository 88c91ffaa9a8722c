#pragma once
// The cost limits of the assets expensed at once (少額) or pooled (一括償却) by
// the month of acquisition, with the yearly cap and the statement's 摘要: one
// table, shown as it is in the README.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/fixed_assets.h"

namespace morvane {

// A month as one number, so that months compare as numbers.
constexpr int MonthIndex(int year, int month) {
    return year * 12 + month - 1;
}

struct AssetLimit {
    DepreciationMethod method;
    int fromMonth;          // acquired from this MonthIndex on (0: always)
    int beforeMonth;        // acquired before this MonthIndex (0: no end)
    AssetYen under;         // the cost must be under this
    AssetYen yearlyCap;     // the year's total of such costs (0: none)
    std::string_view memo;  // 摘要 on the statement
    std::string_view law;
};

// The table, in the order a cost is looked up.
const std::vector<AssetLimit>& AssetLimits();

// The row the asset falls under: the first of its method in force at its
// acquisition whose limit its cost is under; none when its cost is too high or
// its method has no limit.
const AssetLimit* LimitOf(const FixedAsset& asset);

// The highest limit of the method in force in that month (the one a refused cost
// is told); none for a method without a limit.
const AssetLimit* HighestLimit(DepreciationMethod method, int year, int month);

// The yearly cap of a year with this many months of business (a year in whose
// course the business began or ended has the cap by months).
AssetYen YearlyCap(const AssetLimit& limit, int monthsInBusiness);

// 摘要 as printed: the note of the asset's limit first, then what the register holds.
std::string AssetMemo(const FixedAsset& asset);

}  // namespace morvane
