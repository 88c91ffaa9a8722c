/*
 * Builds the monthly balance list. Each account row shows its opening balance and then its
 * cumulative balance at the end of each month, up to the earlier of the chosen month and the
 * journal's last month. MonthlyListPrintFile writes the same columns up to the chosen month as
 * CSV.
 */
#include "core/reports/monthly_list.h"

#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/reports/account_rows.h"
#include "core/reports/csv_line.h"
#include "core/reports/work_periods.h"

namespace morvane {

namespace {

constexpr int kFirstMonthCol = 3;  // column of month m is m + 2

std::vector<std::string> MonthlyRow(const TCtrlArray& a, int reportMonth, int lastMonth) {
    std::vector<std::string> cells(16);
    cells[0] = AccountLabel(a);
    cells[2] = OpeningCell(a);
    // Month 1 is the opening plus month 1's TotKin[..][2], and each later month adds its own. An
    // opening of 100,000 with 20,000 and then -5,000 gives 120,000 and 115,000.
    Extended running = OpeningOrZero(a) + a.TotKin[1][2];
    cells[kFirstMonthCol] = FormatComma(running);
    // Columns past the limit stay empty; month 13 lands in column 15, 決算.
    for (int m = 2; m <= reportMonth && m <= lastMonth; ++m) {
        running += a.TotKin[m][2];
        cells[m + 2] = FormatComma(running);
    }
    return cells;
}

}  // namespace

ReportGrid EmptyMonthlyGrid() {
    ReportGrid g;
    g.headers = {"科　　目", "",     "期首残高", "１月", "２月", "３月", "４月", "５月",
                 "６月",     "７月", "８月",     "９月", "10月", "11月", "12月", "決 算"};
    g.amountColumns.assign(16, true);
    g.amountColumns[0] = g.amountColumns[1] = false;
    g.PadRows(kAccountListRows);
    return g;
}

std::optional<ReportGrid> BuildMonthlyList(const Books& books, Messages& messages,
                                           const MonthChoice& month) {
    const int lastMonth = GetSwkExtent(books).lastMonth;
    // A lastMonth of 0 gives nothing, with no message here.
    if (lastMonth == 0)
        return std::nullopt;
    const std::vector<TCtrlArray> chart =
        SumRowsUpTo(books, messages, month.periodEnd, Area::Tuki());
    ReportGrid g = EmptyMonthlyGrid();
    ListAccounts(chart, g,
                 [&](const TCtrlArray& a) { return MonthlyRow(a, month.periodEnd, lastMonth); });
    return g;
}

PrintFile MonthlyListPrintFile(const Books& books, const ReportGrid& grid,
                               const MonthChoice& month) {
    PrintFile file = MonthPrintFile(books, "003 月別残高一覧表@.txt", "月別残高一覧表：", month);
    // The last column is periodEnd + 2: 3月 gives column 5, and 年次 gives column 15.
    const int lastCol = month.periodEnd + 2;
    CsvLine header;
    // Column 1 has an empty header and is left out of the file.
    header.Quoted(Trim(grid.Cell(0, 0))).Quoted(Trim(grid.Cell(2, 0)));
    for (int col = kFirstMonthCol; col <= lastCol; ++col) header.Quoted(Trim(grid.Cell(col, 0)));
    file.lines.push_back(header);
    // Row 0 of the grid holds the headers, so the data starts at row 1.
    for (int row = 1; row < grid.RowCount(); ++row) {
        CsvLine line;
        line.Quoted(grid.Cell(0, row)).Amount(grid.Cell(2, row));
        for (int col = kFirstMonthCol; col <= lastCol; ++col) line.Amount(grid.Cell(col, row));
        file.lines.push_back(line);
    }
    return file;
}

}  // namespace morvane
