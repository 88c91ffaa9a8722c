#pragma once
// The monthly balance list (月別残高一覧表): per listed account the opening
// balance and the balance at the end of each month, and
// "003 月別残高一覧表@.txt".

#include <optional>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

// The grid after showing or a change of month: 21 empty rows, 16 columns.
ReportGrid EmptyMonthlyGrid();

// Sums each month up to the chosen one into its own period of a copy of the
// chart and lists the running balances. Months after the journal's last dated
// month stay empty, and so do those after the chosen month. Nothing when the
// journal has no dated row.
std::optional<ReportGrid> BuildMonthlyList(const Books& books, Messages& messages,
                                           const MonthChoice& month);

// Columns up to the chosen month only: account, opening balance, months.
PrintFile MonthlyListPrintFile(const Books& books, const ReportGrid& grid,
                               const MonthChoice& month);

}  // namespace morvane
