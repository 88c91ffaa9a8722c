#pragma once
// The rows of a report exactly as its grid shows them. The screen copies the
// cells into its grid; the CSV writer reads the same cells.

#include <string>
#include <vector>

namespace morvane {

struct ReportGrid {
    std::vector<std::string> headers;            // row 0, one text per column
    std::vector<std::vector<std::string>> rows;  // rows 1.., one text per column
    std::vector<bool> amountColumns;             // right-aligned amount columns

    int ColCount() const { return static_cast<int>(headers.size()); }
    // Grid rows including the header row.
    int RowCount() const { return static_cast<int>(rows.size()) + 1; }

    // Text of grid cell (col, row); row 0 is the header row.
    const std::string& Cell(int col, int row) const;

    // An amount cell whose text holds "-" is drawn in red.
    bool Red(int col, int row) const;

    // Appends empty rows until the grid has `rows` data rows.
    void PadRows(int count);

    // A new empty data row, returned for filling.
    std::vector<std::string>& AddRow();
};

}  // namespace morvane
