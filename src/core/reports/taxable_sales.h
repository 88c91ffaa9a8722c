#pragma once
// The taxable sales of a rate period: the year's revenue less the rent of
// housing and of land, which are exempt from consumption tax (消費税法別表第二
// 第1号, 第13号), with the breakdown by tenant and account that the return
// shows before it asks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// Why a tenant's revenue is exempt.
enum class ExemptLease { None, Housing, Land };

// One tenant's (or nobody's) revenue on one account.
struct SalesPart {
    std::string tenant;  // empty: the row belongs to no tenant
    std::string account;
    std::int64_t amount = 0;
    bool exempt = false;
    ExemptLease why = ExemptLease::None;
};

struct SalesBreakdown {
    std::int64_t revenue = 0;  // 賃貸料 + 礼金･権利金･更新料 + その他の収入
    std::int64_t exempt = 0;   // of it, the rent of housing and land
    std::int64_t taxable = 0;  // revenue − exempt
    std::vector<SalesPart> parts;  // in the order first met
};

// Whether a tenant's rent is the rent of housing: the tenant's own use, else
// its property's; a tenant without property data is not (taxable as before).
bool LetAsHousing(const StatementDetails& details, const std::string& tenant);

// Whether a tenant's property is land (貸家貸地等の別 saying 貸地, 借地 or 土地, not
// 駐車場): a lease of land is exempt (消費税法別表第二第1号) whatever its use.
bool LetAsLand(const StatementDetails& details, const std::string& tenant);
// The exemption of a tenant's revenue: land before housing.
ExemptLease ExemptionOf(const StatementDetails& details, const std::string& tenant);

// The revenue of the dated rows of months first..last (from day firstDay of the
// first month). The rows of a tenant let as housing or land are exempt, 礼金,
// 更新料 and 共益費 with them; parking (駐車場 in the description or the account's
// name) stays taxable, being let with its facilities (消費税法施行令8条).
SalesBreakdown TaxableSalesBreakdown(const Books& books, int firstMonth, int lastMonth,
                                     int firstDay = 1);

// The breakdown as lines for the user: "田中商店　賃貸料　1,440,000　課税".
std::vector<std::string> SalesBreakdownLines(const SalesBreakdown& sales);

}  // namespace morvane
