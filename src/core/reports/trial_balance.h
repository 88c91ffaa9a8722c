#pragma once
// The trial balance (合計残高試算表): per listed account the opening balance,
// the debit and credit totals and the balance up to the chosen month, and
// "004 合計残高試算表@.txt".

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

// The grid after showing or a change of month: 21 empty rows.
ReportGrid EmptyTrialGrid();

// Sums months 1 to the chosen month into period 1 of a copy of the chart and
// lists the accounts, padded with empty rows to the grid's 21. Unknown codes
// are told by posting.
ReportGrid BuildTrialBalance(const Books& books, Messages& messages, const MonthChoice& month);

// Every grid row, the empty ones included.
PrintFile TrialBalancePrintFile(const Books& books, const ReportGrid& grid,
                                const MonthChoice& month);

}  // namespace morvane
