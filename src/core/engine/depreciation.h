#pragma once
// Depreciation (減価償却) of one fixed asset for one year, exact in yen.
// Every fraction of a yen is cut (切り捨て); the tax office accepts it.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/fixed_assets.h"

namespace morvane {

// The straight-line rate of a statutory life (耐用年数省令 別表第八); 0 outside 2..50.
int StraightLineRate(int life);

// The simplified life of a second-hand asset (耐用年数省令 第3条), counted in
// months as the guidance has it: the months not yet elapsed plus 20 % of those
// elapsed, or 20 % of the life once it has fully elapsed, then whole years
// (fractions cut), at least 2.
int SecondHandLifeFromMonths(int statutoryLife, int monthsElapsed);
// The same for whole years elapsed.
int SecondHandLife(int statutoryLife, int yearsElapsed);

// The method the law leaves to an asset acquired in that month: the old method
// before 2007-04, the new one after.
DepreciationMethod MethodForAcquisition(int year, int month);

// Months of use in the year for an asset acquired in acquiredYear/acquiredMonth:
// the month in which use starts counts whole (所得税法施行令 第132条).
int MonthsInUse(int acquiredYear, int acquiredMonth, int year);

struct DepreciationInput {
    DepreciationMethod method = DepreciationMethod::StraightLine;
    AssetYen cost = 0;  // ① 取得価額
    int rate = 0;       // ③ in thousandths (the pool and small assets ignore it)
    int months = 12;    // ④ months in use this year, 0..12
    int businessPercent = 100;
    AssetYen openingBook = 0;  // book value at the start of the year
};

struct DepreciationResult {
    AssetYen basis = 0;        // ② 償却の基礎になる金額
    AssetYen ordinary = 0;     // ⑤ = ⑦ (no special depreciation)
    AssetYen deductible = 0;   // ⑨ the business part
    AssetYen closingBook = 0;  // ⑩
    bool spread = false;       // the old method's five-year spread after 95 %
};

// The year's depreciation of one asset. Never leaves a book value below the
// memo value the method keeps (1 yen, or 0 for pooled and small assets).
DepreciationResult ComputeDepreciation(const DepreciationInput& in);

// The single steps, each a pure function.
AssetYen StraightLineAmount(AssetYen cost, int rate, int months, AssetYen openingBook);
AssetYen OldStraightLineAmount(AssetYen cost, int rate, int months, AssetYen openingBook,
                               bool& spread);
AssetYen OldMethodFloor(AssetYen cost);  // book value at 95 % depreciated (5 % of cost, rounded up)
AssetYen OldMethodSpreadYearly(AssetYen cost);
AssetYen PoolAmount(AssetYen cost, AssetYen openingBook);
AssetYen BusinessPart(AssetYen amount, int businessPercent);
AssetYen MemoValue(DepreciationMethod method);

// The year's depreciation of a register row.
DepreciationInput InputOf(const FixedAsset& asset);
DepreciationResult DepreciateAsset(const FixedAsset& asset);

struct RegisterTotals {
    AssetYen ordinary = 0;
    AssetYen deductible = 0;
    AssetYen closingBook = 0;
};
RegisterTotals TotalsOf(const std::vector<FixedAsset>& assets);

// The register of nextYear from this year's: closing book values become the
// opening ones, the months of use those of nextYear; assets written off to 0
// (pooled and small ones) leave it, those kept at the 1-yen memo value stay.
std::vector<FixedAsset> CarriedAssets(const std::vector<FixedAsset>& assets, int nextYear);

// The assets of a register whose opening book value is not the previous year's
// closing one ("name: 期首 X, 前年の期末 Y"); an asset acquired in the year
// needs no predecessor, an older one missing from the previous year is told.
std::vector<std::string> RegisterBreaks(const std::vector<FixedAsset>& previous,
                                        const std::vector<FixedAsset>& current, int year);

}  // namespace morvane
