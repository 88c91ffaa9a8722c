#include "core/engine/private_use.h"

#include <algorithm>

#include "core/engine/depreciation.h"

namespace morvane {

namespace {

struct OldRate {
    int life, rate;
};

// 耐用年数省令 別表第七 (旧定額法) at 1.5 × the residential lives of 別表第一:
// wood 22 → 33, wooden frame with mortar 20 → 30, reinforced concrete 47 → 70,
// metal frame up to 3 mm 19 → 28, 3–4 mm 27 → 40, over 4 mm 34 → 51.
constexpr OldRate kOldRates[] = {{28, 36}, {30, 34}, {33, 31}, {40, 25}, {51, 20}, {70, 15}};

}  // namespace

int PrivateUseLife(int statutoryLife) {
    return statutoryLife * 3 / 2;
}

int PrivateUseRate(int privateUseLife) {
    for (const OldRate& r : kOldRates)
        if (r.life == privateUseLife)
            return r.rate;
    return 0;
}

int PrivateUseYears(int monthsOfPrivateUse) {
    return monthsOfPrivateUse / 12 + (monthsOfPrivateUse % 12 >= 6 ? 1 : 0);
}

PrivateUseValue BookValueWhenLet(AssetYen cost, int oldRate, int monthsOfPrivateUse) {
    PrivateUseValue value;
    value.years = PrivateUseYears(monthsOfPrivateUse);
    const AssetYen decline = cost * 9 * oldRate * value.years / (10 * kRateScale);
    value.decline = std::min(decline, cost - OldMethodFloor(cost));
    value.bookValue = cost - value.decline;
    return value;
}

}  // namespace morvane
