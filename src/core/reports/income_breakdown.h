#pragma once
// The income breakdown by tenant (不動産所得の収入の内訳): per tenant the
// contract data and what the journal shows for that tenant up to a month, a
// total row, and "006 収入内訳@.txt".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

inline constexpr std::string_view kIncomeNoJournal = "仕訳日記帳の記帳がされていません";
inline constexpr std::string_view kIncomeNoTenants = "賃借人設定がされていません";
inline constexpr std::string_view kIncomeStopped = "処理を中断しました";

inline constexpr int kIncomeFirstAmountCol = 5;  // 賃貸料 .. 保証金･敷金 in 5..8
inline constexpr int kIncomeLastAmountCol = 8;

// Which tenant a journal row belongs to: the first tenant, in list order,
// whose name begins the description, both compared in the bank import's form
// (width and case folded, spaces removed).
class TenantMatcher {
  public:
    explicit TenantMatcher(const Books& books);
    explicit TenantMatcher(const std::vector<std::string>& names);
    int TenantOf(std::string_view description) const;  // -1 for none

  private:
    std::vector<std::string> keys_;
};

// The number of the first two characters: the class of a code, the month of a
// date; 0 when they are no digits.
int LeadingTwoDigits(const std::string& text);
// 70 賃貸料, 71 礼金･権利金･更新料, 72 その他の収入.
bool IsRevenueClass(int cls);

// What the journal shows for one tenant.
struct TenantIncome {
    Extended rent = 0;                               // 賃貸料
    Extended keyMoney = 0;                           // 礼金･権利金･更新料
    Extended reikin = 0, kenrikin = 0, renewal = 0;  // keyMoney by kind
    Extended other = 0;                              // その他の収入
    Extended depositIn = 0;
    Extended depositOut = 0;
    Extended depositHeld = 0;
};

// The figures of each tenant up to the month, as BuildIncomeBreakdown shows them.
std::optional<std::vector<TenantIncome>> TenantIncomes(const Books& books, Messages& messages,
                                                       const MonthChoice& month);

// The grid before a display: headers for the month, the tenant rows with
// their contract data and month marks, an empty total row.
ReportGrid IncomeStartGrid(const Books& books, const MonthChoice& month);

// The figures of each tenant up to the month. A journal row belongs to the
// first tenant whose name begins its description. A deposit booking that
// differs from the agreed deposit is asked about; No ends the display with
// "処理を中断しました" and gives nothing. Nothing either, with its message, on
// an empty journal or without tenants.
std::optional<ReportGrid> BuildIncomeBreakdown(const Books& books, Messages& messages,
                                               const MonthChoice& month);

PrintFile IncomeBreakdownPrintFile(const Books& books, const ReportGrid& grid,
                                   const MonthChoice& month);

}  // namespace morvane
