#pragma once
// What the law does not allow in an asset register: one set of rules for the
// depreciation screen, the opening of a year, the command-line check and the
// statement's page 3.

#include <cstddef>
#include <string>
#include <vector>

#include "core/books/fixed_assets.h"

namespace morvane {

// The fields the rules name, numbered as on a line of 固定資産台帳.txt.
enum class AssetField {
    Acquired = 3,
    Method = 5,
    Life = 6,
    Rate = 7,
    Months = 8,
    OpeningBook = 10,
};

struct AssetRuleBreak {
    std::size_t asset = 0;  // the asset's position in the register
    AssetField field = AssetField::Method;
    std::string message;  // what the law asks, without the place
};

// The rules the assets of the register of `year` break, in register order and,
// for an asset, in the order of its fields. The yearly cap of the small assets
// is that of a year with monthsInBusiness months of business.
std::vector<AssetRuleBreak> AssetRuleBreaks(const std::vector<FixedAsset>& assets, int year,
                                            int monthsInBusiness = 12);

}  // namespace morvane
