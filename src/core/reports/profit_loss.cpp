/*
 * Lays out the profit-and-loss lines in a fixed 26-row grid under two headings, and writes that
 * grid back out as a print file. BuildSonekiReport copies the figures up to the chosen month's
 * period end into the lines before SonekiGrid places them. SonekiNamesGrid places the same lines
 * without amounts. SonekiPrintFile reads the grid's cells rather than the books, so it expects a
 * grid made by SonekiGrid.
 */
#include "core/reports/profit_loss.h"

#include "core/books/text_fields.h"
#include "core/engine/statements.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

constexpr int kRows = 26;
constexpr int kIncomeHeadingRow = 1;
constexpr int kExpenseHeadingRow = 6;
constexpr int kLastIndentedRow = 20;

// Grid row of line i (0-based): lines 0..3 in rows 2..5, lines 4..23 in rows 7..26.
int RowOfLine(int i) {
    return i < 4 ? i + 2 : i + 3;
}

}  // namespace

ReportGrid SonekiGrid(const std::vector<TSonekiArray>& lines, bool withAmounts) {
    ReportGrid g;
    g.headers = {"", "科　　目", "決　算　額"};
    g.amountColumns = {false, false, true};
    // rows[r - 1] holds grid row r, because grid row 0 is the header row; padding first makes
    // every index up to 25 valid.
    g.PadRows(kRows);
    g.rows[kIncomeHeadingRow - 1][1] = "収入金額";
    g.rows[kExpenseHeadingRow - 1][1] = "必要経費";
    // Lines past kSonekiLines are ignored. A line with an empty name leaves its row blank, with no
    // name and no amount.
    for (int i = 0; i < static_cast<int>(lines.size()) && i < kSonekiLines; ++i) {
        const TSonekiArray& line = lines[i];
        if (line.Name.empty())
            continue;
        const int row = RowOfLine(i);
        std::vector<std::string>& cells = g.rows[row - 1];
        cells[1] = (row <= kLastIndentedRow ? "  " : "") + line.Name;
        if (withAmounts)
            cells[2] = FormatComma(line.KingakF);
    }
    return g;
}

ReportGrid SonekiNamesGrid(const Books& books) {
    return SonekiGrid(BuildSonekiLines(books), false);
}

ReportGrid BuildSonekiReport(const Books& books, const MonthChoice& month) {
    std::vector<TSonekiArray> lines = BuildSonekiLines(books);
    CopyWorkToSoneki(ComputeProfitAndLoss(books, month.periodEnd), lines);
    return SonekiGrid(lines, true);
}

PrintFile SonekiPrintFile(const Books& books, const ReportGrid& grid, const MonthChoice& month) {
    PrintFile file = MonthPrintFile(books, "001 損益計算書@.txt", "損益計算書：", month);
    file.lines.push_back("科　目,決算額,");
    // Starts at grid row 1 to skip the header row. Every one of the 26 rows is written, blank rows
    // and the two heading rows included.
    for (int row = 1; row < grid.RowCount(); ++row)
        file.lines.push_back(CsvLine().Bare(grid.Cell(1, row)).Amount(grid.Cell(2, row)));
    return file;
}

}  // namespace morvane
