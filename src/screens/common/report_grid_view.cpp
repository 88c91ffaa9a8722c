/*
 * Keeps the last report shown, copies its cells into the grid, and styles each cell from that
 * copy: the header row is centred, and amount columns are right-aligned and red where the report's
 * Red says so.
 */
#include "screens/common/report_grid_view.h"

namespace screens {

ReportGridView::ReportGridView(ui::StringGrid& grid) : grid_(grid) {
    grid_.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return Style(col, row);
    };
}

void ReportGridView::Show(morvane::ReportGrid report) {
    shown_ = std::move(report);
    ui::UpdateBlock block(grid_);
    grid_.SetSize(shown_.ColCount(), shown_.RowCount());
    // Grid row 0 takes the headers, and grid row n takes the report's rows[n - 1].
    for (int row = 0; row < shown_.RowCount(); ++row)
        grid_.SetRowCells(row, row == 0 ? shown_.headers : shown_.rows[row - 1]);
}

void ReportGridView::ClearAmounts() {
    for (auto& cells : shown_.rows)
        for (int col = 0; col < shown_.ColCount(); ++col)
            if (shown_.amountColumns[col])
                cells[col].clear();
    // The emptied copy is shown again so the grid's cells match shown_.
    Show(std::move(shown_));
}

ui::CellStyle ReportGridView::Style(int col, int row) const {
    ui::CellStyle style;
    if (row == 0) {
        style.align = ui::Alignment::Center;
        return style;
    }
    // Cells outside the shown report, and columns that hold no amounts, keep the default style.
    if (col >= shown_.ColCount() || row >= shown_.RowCount() || !shown_.amountColumns[col])
        return style;
    style.align = ui::Alignment::Right;
    if (shown_.Red(col, row))
        style.text = ui::colors::Red;
    return style;
}

}  // namespace screens
