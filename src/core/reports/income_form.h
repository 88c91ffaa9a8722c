#pragma once
// Page 2 of the statement (不動産所得の収入の内訳) as the official form has it:
// per tenant the property, the contract and the year's income by kind, from
// the income breakdown's attribution of journal rows and the statement details.

#include <optional>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

struct IncomeFormRow {
    std::string kind;      // 貸家貸地等の別
    std::string use;       // 住宅用 / 住宅用以外, empty without property data
    std::string location;  // 不動産の所在地
    std::string tenantAddress, tenantName;
    YearMonth from, to;         // 賃貸契約期間
    std::string area;           // 貸付面積: the tenant's room, or the property let whole
    bool areaShared = false;    // none: the property's area is that of several rooms
    Extended monthly = 0;       // 月額 (上段)
    int monthlyUntil = 0;       // 上段 "__月分まで"; 0 when the rent did not change
    Extended monthlyAfter = 0;  // 月額 (下段) from monthlyUntil + 1
    Extended annualRent = 0;    // 賃貸料 年額
    Extended reikin = 0, kenrikin = 0, renewal = 0;  // 礼金, 権利金, 更新料
    Extended other = 0;                              // 名義書換料その他
    Extended deposit = 0;                            // 保証金・敷金（期末残高）
};

// A revenue row of the journal that belongs to no tenant.
struct UnattributedRow {
    int row = 0;  // 1-based journal row
    std::string monDay, description;
    Extended amount = 0;
};

struct IncomeForm {
    std::vector<IncomeFormRow> rows;
    Extended rentTotal = 0, keyMoneyTotal = 0, otherTotal = 0, depositTotal = 0;  // 計
    std::vector<UnattributedRow> unattributed;
};

// The dated revenue rows (賃貸料, 礼金･権利金･更新料, その他の収入) that belong to
// no tenant, in journal order.
std::vector<UnattributedRow> UnattributedRevenue(const Books& books);

// The whole year's page 2; none when the income breakdown gives none (no
// journal, no tenants, or stopped at a deposit question).
std::optional<IncomeForm> BuildIncomeForm(const Books& books, Messages& messages);

}  // namespace morvane
