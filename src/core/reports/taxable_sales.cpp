/*
 * Sums a month range's revenue from the journal and splits off the exempt rent of tenants let as
 * housing or land. TaxableSalesBreakdown filters rows by date and hands each to SalesWalk.
 * SalesWalk builds the tenant matcher, the code index and every tenant's exemption once. It finds
 * each revenue row's tenant and adds the signed amount to the totals and to a merged SalesPart.
 * LetAsLand and LetAsHousing decide the exemption from the statement details, and
 * SalesBreakdownLines turns the result into text.
 */
#include "core/reports/taxable_sales.h"

#include <cmath>

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/engine/code_index.h"
#include "core/reports/income_breakdown.h"

namespace morvane {

namespace {

bool IsParking(const std::string& description, const std::string& account) {
    return description.find("駐車場") != std::string::npos ||
           account.find("駐車場") != std::string::npos;
}

void AddPart(SalesBreakdown& sales, SalesPart part) {
    for (SalesPart& p : sales.parts)
        if (p.tenant == part.tenant && p.account == part.account && p.why == part.why) {
            p.amount += part.amount;
            return;
        }
    sales.parts.push_back(std::move(part));
}

// One pass over the journal: the tenants' keys, their use and the chart's
// index made once, each row's tenant found once.
struct SalesWalk {
    // Declared before matcher and codes, whose initializers read it; moving it below them would
    // hand them an uninitialized reference.
    const Books& books;
    const TenantMatcher matcher{books};
    const CodeIndex codes{books};
    // Indexed like TenantSyuArray, one reason per tenant, so a row's tenant index picks its entry
    // directly.
    std::vector<ExemptLease> exemption;

    explicit SalesWalk(const Books& b) : books(b) {
        for (int i = 0; i < books.TenantCount; ++i)
            exemption.push_back(ExemptionOf(books.Details, books.TenantSyuArray[i].TSName));
    }

    std::string AccountName(const std::string& code) const {
        const int at = codes.Find(StoredCode(Trim(code)));
        // A code not in the chart gives an empty name, which never matches 駐車場.
        return at < 0 ? std::string() : Trim(books.CtrlArray[at].Name);
    }

    void Row(const TSwkArray& row, SalesBreakdown& sales) const {
        const bool credit = IsRevenueClass(LeadingTwoDigits(row.KasiCode));
        const bool debit = IsRevenueClass(LeadingTwoDigits(row.KariCode));
        // A credit to revenue adds and a debit subtracts, so a refund debited to rent lowers
        // revenue and a row with revenue on both sides nets to zero.
        if (!credit && !debit)
            return;
        const int t = matcher.TenantOf(row.Comnt);
        if (credit)
            Side(row, t, row.KasiCode, AmountOrZero(row.KasiKin), sales);
        if (debit)
            Side(row, t, row.KariCode, -AmountOrZero(row.KariKin), sales);
    }

    void Side(const TSwkArray& row, int t, const std::string& code, Extended amount,
              SalesBreakdown& sales) const {
        // std::llround rounds to the nearest yen, halves away from zero.
        const auto yen = static_cast<std::int64_t>(std::llround(amount));
        const std::string account = AccountName(code);
        // A row without a tenant, or one about parking, stays taxable even for a tenant whose
        // other rent is exempt.
        const ExemptLease why =
            t >= 0 && !IsParking(row.Comnt, account) ? exemption[t] : ExemptLease::None;
        const bool exempt = why != ExemptLease::None;
        sales.revenue += yen;
        if (exempt)
            sales.exempt += yen;
        AddPart(sales, {t >= 0 ? books.TenantSyuArray[t].TSName : "", account, yen, exempt, why});
    }
};

}  // namespace

bool LetAsHousing(const StatementDetails& details, const std::string& tenant) {
    const TenantDetail* detail = details.Tenant(tenant);
    if (!detail)
        return false;
    // The tenant's own use, when set, decides even against its property's use.
    if (detail->use)
        return *detail->use == PropertyUse::Housing;
    const RentalProperty* property = details.Property(detail->property);
    return property && property->use == PropertyUse::Housing;
}

bool LetAsLand(const StatementDetails& details, const std::string& tenant) {
    const TenantDetail* detail = details.Tenant(tenant);
    const RentalProperty* property = detail ? details.Property(detail->property) : nullptr;
    // 駐車場 in the kind is checked before the land words, so a kind such as 駐車場用土地 is not land.
    if (!property || property->kind.find("駐車場") != std::string::npos)
        return false;
    for (const char* word : {"貸地", "借地", "土地"})
        if (property->kind.find(word) != std::string::npos)
            return true;
    return false;
}

ExemptLease ExemptionOf(const StatementDetails& details, const std::string& tenant) {
    // Land is checked first, so a land property let for housing reports Land.
    if (LetAsLand(details, tenant))
        return ExemptLease::Land;
    return LetAsHousing(details, tenant) ? ExemptLease::Housing : ExemptLease::None;
}

SalesBreakdown TaxableSalesBreakdown(const Books& books, int firstMonth, int lastMonth,
                                     int firstDay) {
    SalesBreakdown sales;
    const SalesWalk walk(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        const int month = LeadingTwoDigits(row.MonDay);
        // Rows outside the months are skipped, but the walk goes on, so it does not rely on date
        // order.
        if (row.MonDay.empty() || month < firstMonth || month > lastMonth)
            continue;
        // Before the registration day the landlord was not taxable (消費税法9条).
        if (month == firstMonth && firstDay > 1 && row.MonDay.size() >= 5 &&
            ParseInt(row.MonDay.substr(3, 2)) < firstDay)
            continue;
        // With firstMonth 4 and firstDay 10, an April 5 row was skipped above and an April 10 row
        // reaches here; the day is the two characters at offset 3 of MonDay.
        walk.Row(row, sales);
    }
    // E.g. revenue 1,500,000 with 1,200,000 exempt gives taxable 300,000.
    sales.taxable = sales.revenue - sales.exempt;
    return sales;
}

std::vector<std::string> SalesBreakdownLines(const SalesBreakdown& sales) {
    std::vector<std::string> lines;
    // One line per part: tenant or （賃借人なし）, account, amount and reason, then one total line.
    for (const SalesPart& p : sales.parts)
        lines.push_back((p.tenant.empty() ? "（賃借人なし）" : p.tenant) + "　" + p.account + "　" +
                        FormatComma(static_cast<Extended>(p.amount)) + "　" +
                        (p.why == ExemptLease::Land      ? "非課税（土地の貸付け）"
                         : p.why == ExemptLease::Housing ? "非課税（住宅の貸付け）"
                                                         : "課税"));
    lines.push_back("課税売上高（税込）　" + FormatComma(static_cast<Extended>(sales.taxable)) +
                    "（収入 " + FormatComma(static_cast<Extended>(sales.revenue)) + " − 非課税 " +
                    FormatComma(static_cast<Extended>(sales.exempt)) + "）");
    return lines;
}

}  // namespace morvane
