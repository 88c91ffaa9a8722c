/*
 * Builds the rent roll. The rent due comes from the tenant list per month. The rent received comes
 * from class-70 journal rows whose description matches a tenant, and each such row is placed in a
 * month by the month its text names or by its date. Build does the work: it sets out the tenants,
 * fills the rent due, places the rows, adds the advances carried in, settles states and arrears
 * per tenant, and sums the totals. BuildRentRoll keeps only the roll. ClosingCarry builds the full
 * year and hands on positive arrears plus the rows that name months of the next year.
 */
#include "core/reports/rent_roll.h"

#include <algorithm>

#include "core/books/match_text.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/reports/income_breakdown.h"

namespace morvane {

namespace {

constexpr int kRentClass = 70;
constexpr int kMostAhead = 2;   // rent is paid at most two months ahead of its month
constexpr int kMostBehind = 9;  // and taken as of the year before when named further ahead

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The months of a letting period "MM/DD--MM/DD"; nothing readable lets the year.
bool InPeriod(const std::string& kikan, int m) {
    const std::string period = Trim(kikan);
    const std::size_t dash = period.find("--");
    // Without "--", or with a month outside 1 to 12 on either side, every month counts as let.
    if (dash == std::string::npos)
        return true;
    const int from = LeadingTwoDigits(period.substr(0, dash));
    const int to = LeadingTwoDigits(period.substr(dash + 2));
    if (from < 1 || from > 12 || to < 1 || to > 12)
        return true;
    // A period that ends before it starts wraps over the year end. For 10/01--03/31, months 10 to
    // 12 and 1 to 3 are in, and month 6 is out.
    return from <= to ? (m >= from && m <= to) : (m >= from || m <= to);
}

RentState StateOf(const RentCell& cell, int m, int upTo) {
    if (cell.due <= 0)
        return RentState::NotDue;
    // Checked before upTo, so a month after the chosen one that is already fully paid shows Paid,
    // while one not yet fully paid stays NotDue.
    if (cell.received >= cell.due)
        return RentState::Paid;
    if (m > upTo)
        return RentState::NotDue;
    return cell.received > 0 ? RentState::Partly : RentState::Unpaid;
}

// Rent rows of one journal, each with its tenant and its place.
struct PlacedRent {
    // Index into the roll's tenants, as the matcher returns it.
    int tenant = -1;
    RentPlace place;
    RentReceipt receipt;
};

void PlaceSide(const std::string& code, const std::string& kin, bool credit, int tenant,
               const RentReceipt& base, std::vector<PlacedRent>& out) {
    // Only a side whose code begins with 70 and whose amount is not blank makes an entry, so one
    // journal row can add zero, one or two entries.
    if (LeadingTwoDigits(code) != kRentClass || Trim(kin).empty())
        return;
    PlacedRent p{tenant, PlaceOfRent(base.monDay, base.comnt), base};
    // A credit adds to the rent received; a debit, such as a refund, takes away from it.
    p.receipt.amount = credit ? AmountOrZero(kin) : -AmountOrZero(kin);
    out.push_back(std::move(p));
}

std::vector<PlacedRent> PlacedRents(const Books& books, const TenantMatcher& matcher) {
    std::vector<PlacedRent> out;
    const int year = ParseInt(books.TargetYear);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        // Undated rows and rows matching no tenant are left out of the roll entirely.
        if (Trim(row.MonDay).empty())
            continue;
        const int t = matcher.TenantOf(row.Comnt);
        if (t < 0)
            continue;
        const RentReceipt base{year, i, row.MonDay, row.Comnt, 0};
        PlaceSide(row.KariCode, row.KariKin, false, t, base, out);
        PlaceSide(row.KasiCode, row.KasiKin, true, t, base, out);
    }
    return out;
}

RentRollTenant Named(const std::string& name, bool listed = true) {
    RentRollTenant t;
    t.name = name;
    t.listed = listed;
    return t;
}

// The listed tenants, then those of the carry's arrears no longer listed.
std::vector<RentRollTenant> RollTenants(const Books& books, const RentCarry& carry) {
    std::vector<RentRollTenant> tenants;
    // The listed tenants come first and in list order, so index i here matches
    // books.TenantSyuArray[i], which Build relies on when filling the rent due.
    for (int i = 0; i < books.TenantCount; ++i)
        tenants.push_back(Named(books.TenantSyuArray[i].TSName));
    for (const RentCarry::Arrears& a : carry.arrears) {
        // Carry entries are matched on MatchKey. Several entries for one name add to the same
        // opening, and a name that is not listed is appended as a former tenant.
        auto same = [&](const RentRollTenant& t) { return MatchKey(t.name) == MatchKey(a.name); };
        auto it = std::find_if(tenants.begin(), tenants.end(), same);
        if (it == tenants.end())
            it = tenants.insert(tenants.end(), Named(a.name, false));
        it->opening += a.amount;
    }
    return tenants;
}

std::vector<std::string> NamesOf(const std::vector<RentRollTenant>& tenants) {
    std::vector<std::string> names;
    for (const RentRollTenant& t : tenants) names.push_back(t.name);
    return names;
}

void Count(RentRollTenant& t, const RentPlace& place, const RentReceipt& receipt) {
    // Rows that name a month of the year before pay off the carried arrears instead of any month.
    // Rows for the next year never reach this point, because Build holds them back.
    if (place.yearShift < 0) {
        t.openingPaid += receipt.amount;
        t.openingReceipts.push_back(receipt);
        return;
    }
    RentCell& cell = t.Month(place.month);
    cell.received += receipt.amount;
    cell.receipts.push_back(receipt);
}

void Settle(RentRollTenant& t, int upTo) {
    // A running total starts from what is left of the opening. An overpaid opening is negative
    // here and offsets later shortfalls.
    Extended owed = t.OpeningLeft();
    if (owed > 0)
        t.arrearsMonths.push_back(0);
    for (int m = 1; m <= kRentClosingMonth; ++m) {
        RentCell& cell = t.Month(m);
        cell.state = StateOf(cell, m, upTo);
        // States are set for every month, but only months up to upTo add to what is owed. Month 13
        // is also counted when upTo is 12. With upTo 6, months 7 to 13 are skipped.
        if (m > upTo && !(upTo == 12 && m == kRentClosingMonth))
            continue;
        // Because owed is a running sum, overpaying one month covers another. A month can still be
        // listed in arrearsMonths while the clamped arrears end at 0.
        owed += cell.due - cell.received;
        if (cell.state == RentState::Partly || cell.state == RentState::Unpaid)
            t.arrearsMonths.push_back(m);
    }
    t.arrears = std::max<Extended>(owed, 0);
}

void AddTotals(RentRoll& roll) {
    for (const RentRollTenant& t : roll.tenants) {
        for (int m = 1; m <= kRentClosingMonth; ++m) {
            roll.due[m - 1] += t.Month(m).due;
            roll.received[m - 1] += t.Month(m).received;
        }
        roll.opening += t.opening;
        roll.openingPaid += t.openingPaid;
        roll.arrears += t.arrears;
    }
}

// The roll and the rows of this journal that name a month of the next year.
std::pair<RentRoll, std::vector<RentReceipt>> Build(const Books& books, int upTo,
                                                    const RentCarry& carry) {
    RentRoll roll;
    // Months outside 1 to 12 are clamped, so 0 acts as 1 and 13 acts as 12.
    roll.upTo = std::clamp(upTo, 1, 12);
    roll.tenants = RollTenants(books, carry);
    // Only listed tenants get rent due; former tenants from the carry keep zero due and only
    // collect receipts.
    for (int i = 0; i < books.TenantCount; ++i)
        for (int m = 1; m <= 12; ++m)
            roll.tenants[i].Month(m).due = RentDue(books, books.TenantSyuArray[i], m);
    // The matcher covers former tenants too, so their rows this year count against their opening
    // arrears.
    const TenantMatcher matcher(NamesOf(roll.tenants));
    std::vector<RentReceipt> advances;
    for (const PlacedRent& p : PlacedRents(books, matcher)) {
        // Rows naming a month of the next year are not counted in this roll; they are returned so
        // ClosingCarry can hand them on.
        if (p.place.yearShift > 0)
            advances.push_back(p.receipt);
        else
            Count(roll.tenants[p.tenant], p.place, p.receipt);
    }
    for (const RentReceipt& r : carry.advances)
        if (const int t = matcher.TenantOf(r.comnt); t >= 0)
            Count(roll.tenants[t], {0, PlaceOfRent(r.monDay, r.comnt).month}, r);
    for (RentRollTenant& t : roll.tenants) {
        Settle(t, roll.upTo);
        // Set when any tenant has a receipt in month 13.
        roll.closingUsed = roll.closingUsed || !t.Month(kRentClosingMonth).receipts.empty();
    }
    AddTotals(roll);
    return {std::move(roll), std::move(advances)};
}

}  // namespace

int NamedMonth(std::string_view description) {
    const std::string key = MatchKey(description);
    const std::string month = "月";
    // Tries each "月" in turn and stops at the first one preceded by one or two digits that give 1
    // to 12. In "2016年6月分", 6 is found. "13月" is out of range, so the next "月" is tried. Three or
    // more digits make the loop run to three, and that "月" is skipped.
    for (std::size_t at = key.find(month); at != std::string::npos; at = key.find(month, at + 1)) {
        std::size_t begin = at;
        while (begin > 0 && at - begin < 3 && IsDigit(key[begin - 1])) --begin;
        if (begin == at || at - begin > 2 || (begin > 0 && IsDigit(key[begin - 1])))
            continue;
        const int m = ParseInt(key.substr(begin, at - begin));
        if (m >= 1 && m <= 12)
            return m;
    }
    return 0;
}

RentPlace PlaceOfRent(std::string_view monDay, std::string_view description) {
    const int dated = LeadingTwoDigits(std::string(monDay));
    const int named = NamedMonth(description);
    if (named == 0)
        return {0, dated};
    // The date's month is capped at 12, so a closing date of 13 is taken as 12. Dated 12 and named
    // 1 gives -11, which is past -9, so the row falls in the next year. Dated 1 and named 12 gives
    // 11, which is past 2, so it falls in the year before. Dated 5 and named 7 gives 2, so it
    // stays in this year.
    const int ahead = named - std::min(dated, 12);
    if (ahead > kMostAhead)
        return {-1, named};
    if (ahead < -kMostBehind)
        return {1, named};
    return {0, named};
}

Extended RentDue(const Books& books, const TTenantSyuArray& tenant, int m) {
    if (m < 1 || m > 12 || !InPeriod(tenant.TSKikan, m))
        return 0;
    // With changeMonth 6, months 7 to 12 take rentAfter and months up to 6 take the listed rent. A
    // changeMonth of 0 means no change.
    if (const TenantDetail* d = books.Details.Tenant(tenant.TSName);
        d && d->changeMonth > 0 && m > d->changeMonth)
        return static_cast<Extended>(d->rentAfter);
    return AmountOrZero(tenant.TSYachin);
}

std::array<std::string, 13> RentMarks(const RentRollTenant& tenant) {
    std::array<std::string, 13> marks;
    // Without any opening arrears, the 前年 mark stays empty.
    if (tenant.OpeningLeft() > 0)
        marks[0] = "未";
    else if (tenant.opening > 0)
        marks[0] = "済";
    for (int m = 1; m <= 12; ++m) {
        const RentCell& cell = tenant.Month(m);
        switch (cell.state) {
            case RentState::Paid:
                marks[m] = "済";
                break;
            case RentState::Partly:
                marks[m] = "一";
                break;
            case RentState::Unpaid:
                marks[m] = "未";
                break;
            case RentState::NotDue:
                // NotDue with rent due means a month after the chosen one that is not yet paid, so
                // it shows empty; with no rent due it shows "--".
                marks[m] = cell.due > 0 ? "" : "--";
                break;
        }
    }
    return marks;
}

RentRoll BuildRentRoll(const Books& books, int upTo, const RentCarry& carry) {
    return Build(books, upTo, carry).first;
}

RentCarry ClosingCarry(const Books& books, const RentCarry& carry) {
    // Always built up to month 12, so month 13 rows are counted and the arrears are those at the
    // year's end.
    auto [roll, advances] = Build(books, 12, carry);
    RentCarry next;
    for (const RentRollTenant& t : roll.tenants)
        if (t.arrears > 0)
            next.arrears.push_back({t.name, t.arrears});
    next.advances = std::move(advances);
    return next;
}

}  // namespace morvane
