/*
 * Builds the balance-sheet grid and its print file from the statement lines. Layout lays the lines
 * out over two four-column sides of a 25-row grid and fills in their names. BuildTaisyakuReport
 * then writes opening and closing balances beside the names of the lines that are shown.
 * TaisyakuPrintFile reads the finished grid back: the dated titles come from row 0 of Cell and the
 * amounts from row 1 on.
 */
#include "core/reports/balance_sheet.h"

#include "core/books/text_fields.h"
#include "core/engine/statements.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

constexpr int kRows = 25;
constexpr int kRightSide = 4;  // column 5 is column 1 of the right-hand side

ReportGrid Layout(const std::vector<TTaisyakuArray>& lines, const std::string& opening,
                  const std::string& closing) {
    ReportGrid g;
    g.headers = {"", "科　　目", opening, closing, "", "科　　目", opening, closing};
    g.amountColumns = {false, false, true, true, false, false, true, true};
    g.PadRows(kRows);
    // Both bounds apply: a shorter list leaves the remaining rows blank, and lines past
    // kTaisyakuLines are not placed.
    for (int i = 0; i < static_cast<int>(lines.size()) && i < kTaisyakuLines; ++i)
        g.rows[i % kRows][1 + (i / kRows) * kRightSide] = lines[i].Name;
    return g;
}

std::string Balance(Extended value) {
    // Zero shows as an empty cell rather than "0".
    return value == 0 ? "" : FormatComma(value);
}

// A line without a name, or without use and balances, stays blank.
bool Shown(const TTaisyakuArray& line) {
    return !line.Name.empty() && (line.CountC != 0 || line.KinBgnF != 0 || line.KinEndF != 0);
}

}  // namespace

std::string ClosingHeader(const Books& books, const MonthChoice& month) {
    // The whole year always closes on December 31; otherwise the day follows periodEnd, the last
    // month counted.
    if (month.WholeYear())
        return "12月31日(期末)";
    switch (month.periodEnd) {
        case 2:
            // February's last day is taken from the books' FebLastDay text, so leap years follow
            // whatever the books hold.
            return month.label + books.FebLastDay + "日(期末)";
        case 4:
        case 6:
        case 9:
        case 11:
            return month.label + "30日(期末)";
        default:
            return month.label + "31日(期末)";
    }
}

ReportGrid TaisyakuNamesGrid(const Books& books) {
    return Layout(BuildTaisyakuLines(books), "月 日(期首)", "月 日(期末)");
}

ReportGrid BuildTaisyakuReport(const Books& books, const MonthChoice& month) {
    const std::vector<TTaisyakuArray> lines = ComputeStatements(books, month.periodEnd).taisyaku;
    ReportGrid g = Layout(lines, "1月1日(期首)", ClosingHeader(books, month));
    for (int i = 0; i < kTaisyakuLines; ++i) {
        const TTaisyakuArray& line = lines[i];
        // A line that is not shown keeps its name from Layout, but both of its amount cells stay
        // empty.
        if (!Shown(line))
            continue;
        std::vector<std::string>& cells = g.rows[i % kRows];
        const int col = 2 + (i / kRows) * kRightSide;
        cells[col] = Balance(line.KinBgnF);
        cells[col + 1] = Balance(line.KinEndF);
    }
    return g;
}

PrintFile TaisyakuPrintFile(const Books& books, const ReportGrid& grid, const MonthChoice& month) {
    PrintFile file = MonthPrintFile(books, "002 貸借対照表@.txt", "貸借対照表：", month);
    file.lines.push_back("資産の部,,,負債･資本の部,,,");
    file.lines.push_back(CsvLine()
                             .Bare("科　目")
                             .Bare(Trim(grid.Cell(2, 0)))
                             .Bare(Trim(grid.Cell(3, 0)))
                             .Bare("科　目")
                             .Bare(Trim(grid.Cell(6, 0)))
                             .Bare(Trim(grid.Cell(7, 0))));
    // Row 0 of Cell supplied the dated titles above, so data starts at row 1; the amount cells
    // pass through CsvLine::Amount, while the names are copied bare.
    for (int row = 1; row < grid.RowCount(); ++row) {
        file.lines.push_back(CsvLine()
                                 .Bare(grid.Cell(1, row))
                                 .Amount(grid.Cell(2, row))
                                 .Amount(grid.Cell(3, row))
                                 .Bare(grid.Cell(5, row))
                                 .Amount(grid.Cell(6, row))
                                 .Amount(grid.Cell(7, row)));
    }
    return file;
}

}  // namespace morvane
