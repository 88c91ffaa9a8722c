/*
 * Checks each fixed asset of a year's register against the depreciation rules and returns one
 * AssetRuleBreak per rule broken. AssetRuleBreaks makes an AssetChecker per asset, which holds
 * references to the asset and the shared output list and appends to it through Break. A single
 * YearlyCapCheck lives across the whole loop and carries the running total of capped small costs
 * from one asset to the next. The checks run in the order of the fields they name, so breaks come
 * out in register order and, within an asset, by field.
 */
#include "core/engine/asset_rules.h"

#include "core/books/asset_file.h"
#include "core/books/text_fields.h"
#include "core/engine/asset_limits.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

using M = DepreciationMethod;

constexpr int kPoolYears = 3;  // 所得税法施行令139条: the year of acquisition and two more

std::string Yen(AssetYen amount) {
    return FormatComma(static_cast<long double>(amount)) + "円";
}

std::string MethodWords(DepreciationMethod method) {
    return method == M::SmallExpensed ? "少額の償却" : std::string(DepreciationMethodName(method));
}

// "（2026年3月以前の取得、租税特別措置法28条の2）": the months a limit holds for, and its law.
std::string LimitSource(const AssetLimit& limit) {
    // fromMonth is shown as the first month it holds. beforeMonth is exclusive, so it is shown as
    // the month before it: MonthIndex(2026, 4) gives 2026年4月以後 or 2026年3月以前. A row with both set
    // shows only fromMonth; a row with neither shows only the law.
    std::string when;
    if (limit.fromMonth != 0)
        when = std::to_string(limit.fromMonth / 12) + "年" +
               std::to_string(limit.fromMonth % 12 + 1) + "月以後の取得、";
    else if (limit.beforeMonth != 0)
        when = std::to_string((limit.beforeMonth - 1) / 12) + "年" +
               std::to_string((limit.beforeMonth - 1) % 12 + 1) + "月以前の取得、";
    return "（" + when + std::string(limit.law) + "）";
}

class AssetChecker {
  public:
    AssetChecker(const FixedAsset& asset, std::size_t index, int year,
                 std::vector<AssetRuleBreak>& out)
        : a_(asset), index_(index), year_(year), out_(out) {}

    // 所得税法施行令120条 and 120条の2: the old method before 2007-04, the new one after.
    void MethodByDate() {
        const M lawful = MethodForAcquisition(a_.acquiredYear, a_.acquiredMonth);
        // Only the two straight-line methods are compared; every other method passes whatever its
        // date.
        if (a_.method == M::StraightLine && lawful == M::OldStraightLine)
            Break(AssetField::Method, "2007年3月以前の取得は旧定額法です");
        if (a_.method == M::OldStraightLine && lawful == M::StraightLine)
            Break(AssetField::Method, "2007年4月以後の取得は定額法です");
    }

    void CostLimit() {
        const AssetLimit* highest = HighestLimit(a_.method, a_.acquiredYear, a_.acquiredMonth);
        // A break only when the method has a limit in force and no row takes the cost. For
        // example, 350,000 yen expensed in 2026-03 fails the 300,000 row, so the message names
        // 30万円 from the highest row.
        if (highest && !LimitOf(a_))
            Break(AssetField::Method, MethodWords(a_.method) + "は" +
                                          std::to_string(highest->under / 10000) +
                                          "万円未満の資産です" + LimitSource(*highest));
    }

    // Expensed in the year of acquisition; pooled over it and the two years after.
    void YearOfAcquisition() {
        if (a_.method == M::SmallExpensed && a_.acquiredYear < year_)
            Break(AssetField::Method,
                  "少額の償却は取得した年だけのものです（取得 " + AcquiredText(a_) + "）");
        // With year_ 2025, an asset pooled in 2023 is in its third year and passes, while one from
        // 2022 (2022 <= 2025 - 3) is told.
        if (a_.method == M::Pool3Years && a_.acquiredYear <= year_ - kPoolYears)
            Break(AssetField::Method, "一括償却は取得した年から3年で終わります（取得 " +
                                          AcquiredText(a_) + "、所得税法施行令139条）");
    }

    // 耐用年数省令 別表第八: the new method's rate is the life's.
    void LifeAndRate() {
        if (a_.method != M::StraightLine)
            return;
        // StraightLineRate gives 0 for a life outside the table, and then the rate is not
        // compared.
        const int rate = StraightLineRate(a_.life);
        if (rate == 0)
            Break(AssetField::Life, "定額法の耐用年数は2～50年です（耐用年数省令 別表第八）");
        else if (a_.rate != rate)
            Break(AssetField::Rate, "定額法の償却率は耐用年数で決まります（" +
                                        std::to_string(a_.life) + "年は " + RateText(rate) +
                                        "、耐用年数省令 別表第八）");
    }

    // 所得税法施行令132条: from the month in which use starts to December.
    void Months() {
        if (a_.method != M::StraightLine && a_.method != M::OldStraightLine)
            return;
        // The most months the asset can be in use in year_, counted from its acquisition month.
        const int most = MonthsInUse(a_.acquiredYear, a_.acquiredMonth, year_);
        if (a_.months > most)
            Break(AssetField::Months, "月数 " + std::to_string(a_.months) + " が取得年月 " +
                                          AcquiredText(a_) + " からの月数 " + std::to_string(most) +
                                          " を越えています（所得税法施行令132条）");
    }

    void Opening() {
        if (a_.openingBook > a_.cost)
            Break(AssetField::OpeningBook, "期首未償却残高 " + Yen(a_.openingBook) +
                                               " が取得価額 " + Yen(a_.cost) + " を越えています");
    }

    // Public so that YearlyCapCheck can add its break under this checker's asset index.
    void Break(AssetField field, std::string message) {
        out_.push_back({index_, field, std::move(message)});
    }

  private:
    // References: each checker lives for one pass of the loop in AssetRuleBreaks, within the
    // lifetime of the asset and the list.
    const FixedAsset& a_;
    std::size_t index_;
    int year_;
    std::vector<AssetRuleBreak>& out_;
};

// The small assets of the year under a limit with a cap, added up in register
// order: each one that takes the total over the cap is told.
class YearlyCapCheck {
  public:
    YearlyCapCheck(int year, int monthsInBusiness) : year_(year), months_(monthsInBusiness) {}

    void Add(const FixedAsset& a, AssetChecker& checker) {
        const AssetLimit* limit = LimitOf(a);
        // An asset under 100,000 yen matches the uncapped 138条 row first in LimitOf, so it never
        // counts toward the total. Neither does an asset acquired in another year.
        if (!limit || limit->yearlyCap == 0 || a.acquiredYear != year_)
            return;
        total_ += a.cost;
        // Prorated by months: with 6 months of business, the 3,000,000 cap becomes 1,500,000.
        const AssetYen cap = YearlyCap(*limit, months_);
        // The total only grows, so once it is over the cap every later capped asset of the year is
        // told as well.
        if (total_ > cap)
            checker.Break(AssetField::Method,
                          "本年の少額の取得価額の合計が " + Yen(total_) + " になり、限度 " +
                              Yen(cap) + " を越えています（" + std::string(limit->law) + "）");
    }

  private:
    int year_;
    int months_;
    AssetYen total_ = 0;
};

}  // namespace

std::vector<AssetRuleBreak> AssetRuleBreaks(const std::vector<FixedAsset>& assets, int year,
                                            int monthsInBusiness) {
    std::vector<AssetRuleBreak> out;
    YearlyCapCheck cap(year, monthsInBusiness);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const FixedAsset& a = assets[i];
        AssetChecker check(a, i, year, out);
        if (a.acquiredYear > year) {
            // Nothing else can be said of an asset the year does not have yet.
            check.Break(AssetField::Acquired, "取得年 " + std::to_string(a.acquiredYear) +
                                                  " は対象年 " + std::to_string(year) +
                                                  " より後です");
            continue;
        }
        check.MethodByDate();
        check.CostLimit();
        check.YearOfAcquisition();
        // Placed between the method checks and those of life, rate, months and opening, so the
        // cap's Method break keeps field order.
        cap.Add(a, check);
        check.LifeAndRate();
        check.Months();
        check.Opening();
    }
    return out;
}

}  // namespace morvane
