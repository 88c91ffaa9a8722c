// KOA220-3: 減価償却費の計算 (13 rows a page; 計 and 次葉合計 on the first), and
// the tables of rent, interest and fee payees from the statement details.

#include <algorithm>

#include "core/engine/asset_limits.h"
#include "core/engine/depreciation.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

// 0.046: the rate in thousandths as the box's decimal.
std::string RateDecimal(int rate) {
    // For example, a rate of 200 becomes "0" + "." + "200"; zero padding keeps three places for
    // small rates.
    std::string digits = std::to_string(rate % kRateScale);
    digits.insert(0, 3 - digits.size(), '0');
    return std::to_string(rate / kRateScale) + "." + digits;
}

XmlElement AssetRow(const FixedAsset& a) {
    const DepreciationResult r = DepreciateAsset(a);
    const bool pooled = a.method == DepreciationMethod::Pool3Years;
    const bool small = a.method == DepreciationMethod::SmallExpensed;
    // The pool always reports 3 years and 12 months, whatever the asset holds.
    const int life = pooled ? 3 : a.life;
    const int months = pooled ? 12 : a.months;
    // A rate is written only for an ordinary method with no spread and a rate strictly between 0
    // and kRateScale; otherwise the box stays empty.
    const bool rated = !pooled && !small && !r.spread && a.rate > 0 && a.rate < kRateScale;
    return Group(
        "ANF00890",
        {Leaf("ANF00900", EtaxText(a.name, 16)), Leaf("ANF00910", EtaxText(a.quantity, 13)),
         EraMonthElement("ANF00920", a.acquiredYear, a.acquiredMonth),
         Yen("ANF00930", a.cost, false), Yen("ANF00940", r.basis, false),
         Leaf("ANF00950", EtaxText(DepreciationMethodName(a.method), 10)),
         Leaf("ANF00960", life >= 2 && life <= 100 ? std::to_string(life) : ""),
         Group("ANF00970", {Leaf("ANF00980", rated ? RateDecimal(a.rate) : "")}),
         Leaf("ANF01010", months >= 1 && months <= 12 ? std::to_string(months) : ""),
         Yen("ANF01020", r.ordinary, false), Yen("ANF01040", r.ordinary, false),
         Leaf("ANF01050", std::to_string(a.businessPercent)), Yen("ANF01060", r.deductible, false),
         Yen("ANF01070", r.closingBook, false), Leaf("ANF01080", EtaxText(AssetMemo(a), 15))});
}

XmlElement NextPages(const std::vector<FixedAsset>& assets) {
    // 次葉合計 sums only the assets past the first page's rows; with a single page the group stays
    // childless.
    if (assets.size() <= kAssetRowsPerPage)
        return Group("ANF01081", {});
    const RegisterTotals t =
        TotalsOf(std::vector<FixedAsset>(assets.begin() + kAssetRowsPerPage, assets.end()));
    return Group("ANF01081",
                 {Leaf("ANF01082", "次葉合計"), Yen("ANF01083", t.ordinary, false),
                  Yen("ANF01085", t.ordinary, false), Yen("ANF01086", t.deductible, false),
                  Yen("ANF01087", t.closingBook, false)});
}

XmlElement Totals(const std::vector<FixedAsset>& assets) {
    // 計 sums every asset, those on the first page and on the pages after it.
    const RegisterTotals t = TotalsOf(assets);
    return Group("ANF01090",
                 {Yen("ANF01100", t.ordinary, false), Yen("ANF01120", t.ordinary, false),
                  Yen("ANF01130", t.deductible, false), Yen("ANF01140", t.closingBook, false)});
}

XmlElement Payee(std::string group, std::string addressBox, std::string nameBox,
                 const std::string& address, const std::string& name) {
    return Group(std::move(group), {Leaf(std::move(addressBox), EtaxText(address, 0)),
                                    Leaf(std::move(nameBox), EtaxText(name, 0))});
}

XmlElement RentRow(const RentPayee& p) {
    return Group("ANF01160",
                 {Payee("ANF01170", "ANF01180", "ANF01190", p.address, p.name),
                  Leaf("ANF01200", EtaxText(p.object, 14)),
                  Group("ANF01210", {Yen("ANF01220", p.keyMoney), Yen("ANF01230", p.renewal),
                                     Yen("ANF01240", p.rent)}),
                  Yen("ANF01250", p.expensed)});
}

XmlElement InterestRow(const InterestPayee& p) {
    return Group("ANF01260", {Payee("ANF01270", "ANF01280", "ANF01290", p.address, p.name),
                              Yen("ANF01300", p.balance), Yen("ANF01310", p.interest),
                              Yen("ANF01320", p.expensed)});
}

XmlElement FeeRow(const FeePayee& p) {
    return Group("ANF01330", {Payee("ANF01340", "ANF01350", "ANF01360", p.address, p.name),
                              Yen("ANF01370", p.fee), Yen("ANF01380", p.expensed),
                              Yen("ANF01390", p.withheld)});
}

// The form's rows of one table; what does not fit is told.
template <class Payee, class RowOf>
void AddRows(XmlElement& page, const std::vector<Payee>& payees, std::size_t rows, RowOf rowOf,
             const char* table, std::vector<std::string>& omitted) {
    // Payees past the table's row count are not written but reported in omitted; for example, 5
    // payees for 3 rows add a notice of 2 unwritten.
    for (std::size_t i = 0; i < payees.size() && i < rows; ++i) page.Add(rowOf(payees[i]));
    if (payees.size() > rows)
        omitted.push_back(std::string(table) + "は様式の " + std::to_string(rows) +
                          " 行までです（" + std::to_string(payees.size() - rows) +
                          " 件は書かれていません）");
}

}  // namespace

std::vector<XmlElement> DepreciationPages(const EtaxSources& s, std::vector<std::string>& omitted) {
    const std::vector<FixedAsset>& assets = s.books.Assets.assets;
    auto rowPages = SplitPages(assets, kAssetRowsPerPage);
    // With no assets there is still one row page, so page 1 exists to carry the payee tables.
    if (rowPages.empty())
        rowPages.emplace_back();
    std::vector<XmlElement> pages;
    for (std::size_t p = 0; p < rowPages.size(); ++p) {
        XmlElement depreciation = Group("ANF00880", {});
        for (const FixedAsset& a : rowPages[p]) depreciation.Add(AssetRow(a));
        XmlElement page = Group("KOA220-3", {});
        page.Attribute("page", std::to_string(p + 1));
        // 次葉合計 and 計 appear only on page 1, and only when there is at least one asset.
        if (p == 0 && !assets.empty())
            depreciation.Add(NextPages(assets)).Add(Totals(assets));
        page.Add(std::move(depreciation));
        // The payee tables appear only on page 1; rows past each table's size never carry over to
        // later pages.
        if (p == 0) {
            const StatementDetails& d = s.books.Details;
            AddRows(page, d.rentPayees, kRentPayeeRows, RentRow, "地代家賃の内訳", omitted);
            AddRows(page, d.interestPayees, kInterestPayeeRows, InterestRow, "借入金利子の内訳",
                    omitted);
            AddRows(page, d.feePayees, kFeePayeeRows, FeeRow, "税理士・弁護士等の報酬・料金の内訳",
                    omitted);
        }
        pages.push_back(std::move(page));
    }
    // A page with nothing on it is left out.
    const auto& first = pages[0].children;
    // Only a single page can be dropped, and only when every child of it reports Empty; then the
    // result is an empty list.
    if (pages.size() == 1 &&
        std::all_of(first.begin(), first.end(), [](const XmlElement& e) { return e.Empty(); }))
        pages.clear();
    return pages;
}

}  // namespace morvane
