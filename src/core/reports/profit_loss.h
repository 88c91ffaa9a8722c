#pragma once
// The profit-and-loss statement: 26 grid rows under the headings 収入金額 and
// 必要経費, and "001 損益計算書@.txt".

#include <vector>

#include "core/books/books.h"
#include "core/reports/month_choice.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

// The grid of the profit-and-loss lines; amounts shown only when withAmounts.
ReportGrid SonekiGrid(const std::vector<TSonekiArray>& lines, bool withAmounts);

// The screen on showing: the lines' names, no amounts.
ReportGrid SonekiNamesGrid(const Books& books);

// The figures of months 1 to the chosen month laid out in the grid.
ReportGrid BuildSonekiReport(const Books& books, const MonthChoice& month);

PrintFile SonekiPrintFile(const Books& books, const ReportGrid& grid, const MonthChoice& month);

}  // namespace morvane
