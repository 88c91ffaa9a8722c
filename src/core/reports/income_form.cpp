/*
 * Builds the whole year's page 2 of the statement. BuildIncomeForm takes each tenant's figures
 * from TenantIncomes with the year choice, fills each row's contract and property data from the
 * statement details, and adds the column totals. UnattributedRevenue runs the same tenant matcher
 * over the journal and lists revenue rows that no tenant claims. When TenantIncomes gives nothing,
 * the form is nothing too.
 */
#include "core/reports/income_form.h"

#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/reports/income_breakdown.h"

namespace morvane {

namespace {

Extended MonthlyRent(const TTenantSyuArray& tenant) {
    const std::string rent = Trim(tenant.TSYachin);
    // An empty rent field gives 0 rather than being parsed.
    return rent.empty() ? 0 : ParseAmount(rent);
}

// A property of one room or none that one tenant rents: its area is the tenant's.
bool LetWhole(const StatementDetails& details, const RentalProperty& property) {
    // More than one room means the property's area is not one tenant's.
    if (property.rooms > 1)
        return false;
    int tenants = 0;
    // Counts the tenants on this property number. Zero or one tenant means the property is let
    // whole.
    for (const TenantDetail& t : details.tenants) tenants += t.property == property.number;
    return tenants <= 1;
}

void FillContract(const StatementDetails& details, const TTenantSyuArray& tenant,
                  IncomeFormRow& row) {
    // Without details for this tenant name, the row keeps only the name, the monthly rent and the
    // journal figures.
    const TenantDetail* detail = details.Tenant(tenant.TSName);
    if (!detail)
        return;
    row.tenantAddress = detail->address;
    row.from = detail->from;
    row.to = detail->to;
    // A changeMonth of 0 means the rent did not change, so monthlyUntil stays 0 and the lower line
    // stays empty.
    if (detail->changeMonth > 0) {
        row.monthlyUntil = detail->changeMonth;
        row.monthlyAfter = detail->rentAfter;
    }
    const RentalProperty* property = details.Property(detail->property);
    if (property) {
        row.kind = property->kind;
        row.use = PropertyUseName(property->use);
        row.location = property->location;
        // For a shared property the area stays empty, and areaShared only marks that the property
        // has an area at all.
        if (LetWhole(details, *property))
            row.area = property->area;
        else
            row.areaShared = !property->area.empty();
    }
    // Runs after the property step: the tenant's own area replaces the property's and clears the
    // shared mark.
    if (!detail->area.empty()) {
        row.area = detail->area;
        row.areaShared = false;
    }
    // The tenant's own use overrides the property's use, which was set above.
    if (detail->use)
        row.use = PropertyUseName(*detail->use);
}

IncomeFormRow RowOf(const Books& books, int t, const TenantIncome& income) {
    // Index t is the same in TenantSyuArray and in the incomes vector.
    const TTenantSyuArray& tenant = books.TenantSyuArray[t];
    IncomeFormRow row;
    row.tenantName = tenant.TSName;
    row.monthly = MonthlyRent(tenant);
    FillContract(books.Details, tenant, row);
    row.annualRent = income.rent;
    row.reikin = income.reikin;
    row.kenrikin = income.kenrikin;
    row.renewal = income.renewal;
    row.other = income.other;
    // The deposit shown is the balance held, not the amounts paid in or out.
    row.deposit = income.depositHeld;
    return row;
}

// Nets the row's revenue: a credit to a revenue class adds and a debit subtracts. A credit of
// 80,000 to class 70 gives 80,000, and a debit of 10,000 to class 70 gives -10,000. A transfer of
// the same amount between two revenue classes nets to 0.
Extended RevenueOf(const TSwkArray& row) {
    Extended amount = 0;
    if (IsRevenueClass(LeadingTwoDigits(row.KasiCode)))
        amount += AmountOrZero(row.KasiKin);
    if (IsRevenueClass(LeadingTwoDigits(row.KariCode)))
        amount -= AmountOrZero(row.KariKin);
    return amount;
}

}  // namespace

std::vector<UnattributedRow> UnattributedRevenue(const Books& books) {
    std::vector<UnattributedRow> rows;
    const TenantMatcher matcher(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        const Extended amount = RevenueOf(row);
        // Undated rows, rows netting to zero and rows some tenant claims are left out.
        if (row.MonDay.empty() || amount == 0 || matcher.TenantOf(row.Comnt) >= 0)
            continue;
        // i + 1 makes the row number 1-based.
        rows.push_back({i + 1, row.MonDay, row.Comnt, amount});
    }
    return rows;
}

std::optional<IncomeForm> BuildIncomeForm(const Books& books, Messages& messages) {
    // 13 takes every month, closing month included.
    const MonthChoice year{"年次", 13};
    const std::optional<std::vector<TenantIncome>> incomes = TenantIncomes(books, messages, year);
    if (!incomes)
        return std::nullopt;
    IncomeForm form;
    for (int t = 0; t < books.TenantCount; ++t) {
        const IncomeFormRow& row = form.rows.emplace_back(RowOf(books, t, (*incomes)[t]));
        form.rentTotal += row.annualRent;
        // Key money is the sum of its three kinds.
        form.keyMoneyTotal += row.reikin + row.kenrikin + row.renewal;
        form.otherTotal += row.other;
        form.depositTotal += row.deposit;
    }
    form.unattributed = UnattributedRevenue(books);
    return form;
}

}  // namespace morvane
