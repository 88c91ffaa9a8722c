/*
 * Maps DepreciationMethod values to and from their names through kMethodNames, indexed by the
 * enumerator's value, and formats an asset's acquisition year and month.
 */
#include "core/books/fixed_assets.h"

#include <array>

namespace morvane {

namespace {

constexpr std::array<std::string_view, 4> kMethodNames = {"定額法", "旧定額法", "一括償却", "少額"};

}  // namespace

std::string_view DepreciationMethodName(DepreciationMethod method) {
    // The table order must match the enumerator order.
    return kMethodNames[static_cast<std::size_t>(method)];
}

bool DepreciationMethodFromName(std::string_view name, DepreciationMethod& method) {
    for (std::size_t i = 0; i < kMethodNames.size(); ++i) {
        if (kMethodNames[i] != name)
            continue;
        method = static_cast<DepreciationMethod>(i);
        return true;
    }
    return false;
}

std::string AcquiredText(const FixedAsset& asset) {
    // Months below 10 get a leading zero: 2016 and 4 give 2016/04.
    return std::to_string(asset.acquiredYear) + (asset.acquiredMonth < 10 ? "/0" : "/") +
           std::to_string(asset.acquiredMonth);
}

}  // namespace morvane
