#pragma once
// The rent roll (家賃台帳): per tenant and month the rent due by the tenant
// list and the rent received by the journal, the arrears up to a month.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"

namespace morvane {

inline constexpr int kRentClosingMonth = 13;  // 決算: no rent due, rows of the closing

enum class RentState { Paid, Partly, Unpaid, NotDue };

// One journal row of rent (賃貸料, class 70) counted to a tenant's month.
struct RentReceipt {
    int year = 0;        // the year whose journal holds it
    int row = -1;        // its index in that journal
    std::string monDay;  // as the row has it
    std::string comnt;
    Extended amount = 0;  // credit positive, debit negative
    bool operator==(const RentReceipt&) const = default;
};

struct RentCell {
    Extended due = 0;
    Extended received = 0;
    RentState state = RentState::NotDue;
    std::vector<RentReceipt> receipts;
};

struct RentRollTenant {
    std::string name;
    bool listed = true;        // in this year's tenant list; else a former tenant with arrears
    Extended opening = 0;      // arrears at the end of the year before
    Extended openingPaid = 0;  // this year's rows naming a month of the year before
    std::vector<RentReceipt> openingReceipts;
    std::array<RentCell, kRentClosingMonth> months;  // [m - 1] for the months 1..13
    Extended arrears = 0;                            // 滞納額 up to the chosen month
    std::vector<int> arrearsMonths;                  // months short up to then, 0 for 前年

    const RentCell& Month(int m) const { return months[static_cast<std::size_t>(m - 1)]; }
    RentCell& Month(int m) { return months[static_cast<std::size_t>(m - 1)]; }
    Extended OpeningLeft() const { return opening - openingPaid; }
};

// What the year before hands on: each tenant's closing arrears and the rows it
// booked for months of this year (rent paid in advance over the year end).
struct RentCarry {
    struct Arrears {
        std::string name;
        Extended amount = 0;
    };
    std::vector<Arrears> arrears;
    std::vector<RentReceipt> advances;
};

struct RentRoll {
    int upTo = 12;             // arrears and states up to this month
    bool closingUsed = false;  // some rent row lies in month 13
    std::vector<RentRollTenant> tenants;
    std::array<Extended, kRentClosingMonth> due{}, received{};  // totals per month
    Extended opening = 0, openingPaid = 0, arrears = 0;
};

// The month a description names ("6月分", "６月", "2016年6月分"); 0 for none.
int NamedMonth(std::string_view description);

// Where a row dated monDay falls: the month named in its description (taken in
// the year that puts it at most two months ahead of the date, else up to nine
// behind) or the month of its date. yearShift -1 for the year before, +1 after.
struct RentPlace {
    int yearShift = 0;
    int month = 0;
    bool operator==(const RentPlace&) const = default;
};
RentPlace PlaceOfRent(std::string_view monDay, std::string_view description);

// The rent due in month m (1..12): the monthly rent, or the rent after a change
// (the statement's details) from the month after it; 0 outside the letting
// period. An empty period lets the whole year; one ending before it starts
// (04/01--03/31) wraps over the year end.
Extended RentDue(const Books& books, const TTenantSyuArray& tenant, int m);

// The roll of the open year up to month upTo (1..12; 12 takes month 13 in too).
// A row goes to the first tenant whose name begins its description, as the
// income breakdown finds it; former tenants of the carry follow the list.
RentRoll BuildRentRoll(const Books& books, int upTo, const RentCarry& carry = {});

// The tenant list's thirteen month marks as the roll shows them: 前年 "済" when
// the arrears carried in are paid, "未" while they are not; a month "済" paid,
// "一" partly paid, "未" unpaid, "--" without rent due, empty while not yet due.
std::array<std::string, 13> RentMarks(const RentRollTenant& tenant);

// What this year hands on to the next: the arrears at the year's end and the
// rows naming a month of the next year.
RentCarry ClosingCarry(const Books& books, const RentCarry& carry);

}  // namespace morvane
