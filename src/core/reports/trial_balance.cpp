/*
 * Builds the trial-balance grid from a copy of the chart summed up to the chosen month, and writes
 * the grid out as CSV rows. Each account row reads period 1 of TotKin. Slot 0 is the debit total,
 * slot 1 the credit total, and the opening balance plus slot 2 gives the balance.
 */
#include "core/reports/trial_balance.h"

#include "core/books/text_fields.h"
#include "core/reports/account_rows.h"
#include "core/reports/csv_line.h"
#include "core/reports/work_periods.h"

namespace morvane {

ReportGrid EmptyTrialGrid() {
    ReportGrid g;
    g.headers = {"科　　目", "", "期首残高", "借方金額", "貸方金額", "残　　高"};
    g.amountColumns = {false, false, true, true, true, true};
    g.PadRows(kAccountListRows);
    return g;
}

ReportGrid BuildTrialBalance(const Books& books, Messages& messages, const MonthChoice& month) {
    const std::vector<TCtrlArray> chart =
        SumRowsUpTo(books, messages, month.periodEnd, Area::Period(1));
    ReportGrid g = EmptyTrialGrid();
    ListAccounts(chart, g, [](const TCtrlArray& a) -> std::vector<std::string> {
        const auto& p = a.TotKin[1];
        return {AccountLabel(a),   "",
                OpeningCell(a),    FormatComma(p[0]),
                FormatComma(p[1]), FormatComma(OpeningOrZero(a) + p[2])};
    });
    return g;
}

PrintFile TrialBalancePrintFile(const Books& books, const ReportGrid& grid,
                                const MonthChoice& month) {
    PrintFile file = MonthPrintFile(books, "004 合計残高試算表@.txt", "合計残高試算表：", month);
    file.lines.push_back("科　目,期首残高,借方金額,貸方金額,残　高,");
    // Rows are written from row 1, and column 1, left empty by BuildTrialBalance, is not written.
    for (int row = 1; row < grid.RowCount(); ++row) {
        CsvLine line;
        line.Quoted(grid.Cell(0, row));
        for (int col = 2; col <= 5; ++col) line.Amount(grid.Cell(col, row));
        file.lines.push_back(line);
    }
    return file;
}

}  // namespace morvane
