/*
 * Computes a fixed asset's yearly depreciation in whole yen and rolls the register into the next
 * year. ComputeDepreciation picks the step for the method: straight line kept above 1 yen, the old
 * method's 90 % amount down to the 5 % floor and then its five-year spread, the three-year pool,
 * or a small asset written off at once; the business part and closing book follow. CarriedAssets
 * and RegisterBreaks both rerun DepreciateAsset on the earlier register, one to build openings,
 * the other to compare them.
 */
#include "core/engine/depreciation.h"

#include <algorithm>
#include <array>

namespace morvane {

namespace {

// 耐用年数省令 別表第八, lives 2..50.
constexpr std::array<int, 49> kStraightLineRates = {
    500, 334, 250, 200, 167, 143, 125, 112, 100, 91, 84, 77, 72, 67, 63, 59, 56,
    53,  50,  48,  46,  44,  42,  40,  39,  38,  36, 35, 34, 33, 32, 31, 30, 29,
    28,  28,  27,  26,  25,  25,  24,  24,  23,  23, 22, 22, 21, 21, 20};

constexpr int kOldMethodFloorPercent = 5;  // 所得税法施行令 第134条: 95 % of the cost
constexpr int kSpreadYears = 5;
constexpr int kPoolYears = 3;

}  // namespace

int StraightLineRate(int life) {
    if (life < 2 || life > 50)
        return 0;
    // The table starts at life 2, so life 2 reads entry 0.
    return kStraightLineRates[static_cast<std::size_t>(life - 2)];
}

int SecondHandLifeFromMonths(int statutoryLife, int monthsElapsed) {
    const int lifeMonths = statutoryLife * 12;
    // In fifths of a month, so that 20 % of the months is exact until the last cut.
    const int fifths =
        monthsElapsed >= lifeMonths ? lifeMonths : (lifeMonths - monthsElapsed) * 5 + monthsElapsed;
    // Example: life 6 (72 months) with 24 elapsed gives 48 × 5 + 24 = 264 fifths, 264 / 60 = 4
    // years; fully elapsed gives 72 fifths, 1 year, raised to 2.
    return std::max(fifths / (5 * 12), 2);
}

int SecondHandLife(int statutoryLife, int yearsElapsed) {
    return SecondHandLifeFromMonths(statutoryLife, yearsElapsed * 12);
}

DepreciationMethod MethodForAcquisition(int year, int month) {
    return (year < 2007 || (year == 2007 && month < 4)) ? DepreciationMethod::OldStraightLine
                                                        : DepreciationMethod::StraightLine;
}

int MonthsInUse(int acquiredYear, int acquiredMonth, int year) {
    if (acquiredYear > year)
        return 0;
    if (acquiredYear < year)
        return 12;
    // Acquired in month 10 of the year gives 13 − 10 = 3 months; months outside 1..12 end up as 12
    // or 0.
    return std::clamp(13 - acquiredMonth, 0, 12);
}

AssetYen MemoValue(DepreciationMethod method) {
    const bool keepsOneYen =
        method == DepreciationMethod::StraightLine || method == DepreciationMethod::OldStraightLine;
    return keepsOneYen ? 1 : 0;
}

AssetYen StraightLineAmount(AssetYen cost, int rate, int months, AssetYen openingBook) {
    const AssetYen amount = cost * rate * months / (kRateScale * 12);
    // The cap keeps 1 yen on the books: an amount of 100,000 against an opening book of 30,000
    // gives 29,999.
    return std::clamp<AssetYen>(amount, 0, std::max<AssetYen>(openingBook - 1, 0));
}

AssetYen OldMethodFloor(AssetYen cost) {
    // Adding 99 rounds up: cost 1,234,567 gives 6,172,835 / 100, rounded up to 61,729.
    return (cost * kOldMethodFloorPercent + 99) / 100;
}

AssetYen OldMethodSpreadYearly(AssetYen cost) {
    return std::max<AssetYen>(OldMethodFloor(cost) - 1, 0) / kSpreadYears;
}

// Up to 95 % the old amount (cost × 0.9 × rate); from the year after, the rest
// down to 1 yen in five equal parts, the fifth taking what the cut fractions left.
AssetYen OldStraightLineAmount(AssetYen cost, int rate, int months, AssetYen openingBook,
                               bool& spread) {
    const AssetYen floor = OldMethodFloor(cost);
    spread = openingBook <= floor;
    if (!spread) {
        const AssetYen amount = cost * 9 * rate * months / (10 * kRateScale * 12);
        // Before the spread the amount may take the book only down to the floor, never below it.
        return std::clamp<AssetYen>(amount, 0, openingBook - floor);
    }
    const AssetYen left = std::max<AssetYen>(openingBook - 1, 0);
    const AssetYen yearly = OldMethodSpreadYearly(cost);
    // A cost too small for a yearly part writes the rest off at once.
    if (yearly == 0)
        return left;
    // Spread years already taken, counted from how far the book is under the floor. Cost
    // 1,000,000: floor 50,000, yearly 9,999; a year opening at 10,004 gives 39,996 / 9,999 = 4, so
    // it takes all 10,003 left and closes at 1.
    const AssetYen yearsDone = (floor - openingBook) / yearly;
    const AssetYen amount = yearsDone >= kSpreadYears - 1 ? left : yearly * months / 12;
    return std::min(amount, left);
}

// One third of the cost a year; the third year takes what the cut left.
AssetYen PoolAmount(AssetYen cost, AssetYen openingBook) {
    const AssetYen third = cost / kPoolYears;
    const AssetYen left = std::max<AssetYen>(openingBook, 0);
    // Cost 100,000: third 33,333; openings 100,000 and 66,667 each lose 33,333, and the opening
    // 33,334 is at most 100,000 − 66,666, so it goes whole, to 0.
    return left <= cost - (kPoolYears - 1) * third ? left : std::min(third, left);
}

AssetYen BusinessPart(AssetYen amount, int businessPercent) {
    return amount * businessPercent / 100;
}

DepreciationResult ComputeDepreciation(const DepreciationInput& in) {
    DepreciationResult result;
    result.basis = in.cost;
    switch (in.method) {
        case DepreciationMethod::StraightLine:
            result.ordinary = StraightLineAmount(in.cost, in.rate, in.months, in.openingBook);
            break;
        case DepreciationMethod::OldStraightLine:
            result.ordinary =
                OldStraightLineAmount(in.cost, in.rate, in.months, in.openingBook, result.spread);
            // The basis is 90 % of the cost before the floor is reached and the floor less 1 yen
            // during the spread.
            result.basis = result.spread ? OldMethodFloor(in.cost) - 1 : in.cost * 9 / 10;
            break;
        case DepreciationMethod::Pool3Years:
            result.ordinary = PoolAmount(in.cost, in.openingBook);
            break;
        case DepreciationMethod::SmallExpensed:
            result.ordinary = std::max<AssetYen>(in.openingBook, 0);
            break;
    }
    result.deductible = BusinessPart(result.ordinary, in.businessPercent);
    result.closingBook = in.openingBook - result.ordinary;
    return result;
}

}  // namespace morvane

namespace morvane {

DepreciationInput InputOf(const FixedAsset& asset) {
    return {asset.method,          asset.cost,       asset.rate, asset.months,
            asset.businessPercent, asset.openingBook};
}

DepreciationResult DepreciateAsset(const FixedAsset& asset) {
    return ComputeDepreciation(InputOf(asset));
}

RegisterTotals TotalsOf(const std::vector<FixedAsset>& assets) {
    RegisterTotals totals;
    for (const FixedAsset& asset : assets) {
        const DepreciationResult r = DepreciateAsset(asset);
        totals.ordinary += r.ordinary;
        totals.deductible += r.deductible;
        totals.closingBook += r.closingBook;
    }
    return totals;
}

std::vector<FixedAsset> CarriedAssets(const std::vector<FixedAsset>& assets, int nextYear) {
    std::vector<FixedAsset> carried;
    for (const FixedAsset& asset : assets) {
        const AssetYen closing = DepreciateAsset(asset).closingBook;
        if (closing <= 0)
            continue;
        FixedAsset next = asset;
        next.openingBook = closing;
        // Months are recomputed from the acquisition date, so an asset bought in the previous year
        // counts 12 in nextYear.
        next.months = MonthsInUse(asset.acquiredYear, asset.acquiredMonth, nextYear);
        carried.push_back(std::move(next));
    }
    return carried;
}

namespace {

bool SameAsset(const FixedAsset& a, const FixedAsset& b) {
    return a.name == b.name && a.acquiredYear == b.acquiredYear &&
           a.acquiredMonth == b.acquiredMonth && a.cost == b.cost;
}

}  // namespace

std::vector<std::string> RegisterBreaks(const std::vector<FixedAsset>& previous,
                                        const std::vector<FixedAsset>& current, int year) {
    std::vector<std::string> breaks;
    for (const FixedAsset& asset : current) {
        if (asset.acquiredYear >= year)
            continue;
        // The previous row is matched by name, acquisition month and cost; with duplicates the
        // first match is used.
        const auto before = std::find_if(previous.begin(), previous.end(),
                                         [&](const FixedAsset& p) { return SameAsset(p, asset); });
        if (before == previous.end()) {
            breaks.push_back(asset.name + ": 前年の台帳にありません");
            continue;
        }
        const AssetYen closing = DepreciateAsset(*before).closingBook;
        if (closing != asset.openingBook)
            breaks.push_back(asset.name + ": 期首 " + std::to_string(asset.openingBook) +
                             ", 前年の期末 " + std::to_string(closing));
    }
    return breaks;
}

}  // namespace morvane
