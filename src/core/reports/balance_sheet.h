#pragma once
// The balance sheet: assets in columns 1 to 3, liabilities and capital in
// columns 5 to 7, opening and closing balances, and "002 貸借対照表@.txt".

#include <string>

#include "core/books/books.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

// "12月31日(期末)" for the year, else the last day of the chosen month.
std::string ClosingHeader(const Books& books, const MonthChoice& month);

// The screen on showing: the lines' names under the undated headers.
ReportGrid TaisyakuNamesGrid(const Books& books);

// Opening balances and the balances after months 1 to the chosen month.
ReportGrid BuildTaisyakuReport(const Books& books, const MonthChoice& month);

PrintFile TaisyakuPrintFile(const Books& books, const ReportGrid& grid, const MonthChoice& month);

}  // namespace morvane
