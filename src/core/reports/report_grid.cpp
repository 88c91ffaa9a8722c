/*
 * Gives access to report cells by grid coordinates, where row 0 is the header row and data row r
 * sits at rows[r - 1]. Every lookup goes through at(), so an out-of-range column or row throws
 * std::out_of_range.
 */
#include "core/reports/report_grid.h"

namespace morvane {

const std::string& ReportGrid::Cell(int col, int row) const {
    return row == 0 ? headers.at(col) : rows.at(row - 1).at(col);
}

bool ReportGrid::Red(int col, int row) const {
    // The header row is never red, and only columns marked as amounts are checked.
    return row > 0 && amountColumns.at(col) && Cell(col, row).find('-') != std::string::npos;
}

void ReportGrid::PadRows(int count) {
    while (static_cast<int>(rows.size()) < count) AddRow();
}

std::vector<std::string>& ReportGrid::AddRow() {
    // A new row gets one empty cell per header, so the headers must be set before any row is
    // added.
    return rows.emplace_back(headers.size());
}

}  // namespace morvane
