// StringGrid: what is in view, the selection, keyboard moves and cell styles.

#include <algorithm>
#include <stdexcept>

#include "ui/form.h"
#include "ui/grid.h"

namespace ui {
namespace {

// Pixels below the fixed rows that the scrolled rows may use.
int ScrollArea(const StringGrid& g) {
    // The full width of all columns plus grid lines decides below whether a bar that takes height
    // is needed.
    int total_width = 0;
    for (int c = 0; c < g.ColCount(); ++c) total_width += g.ColWidth(c) + g.GridLineWidth();
    const int client_width =
        g.Width() - 2 * kGridFrame - (HasScrollBar(g.ScrollBars(), true) ? kScrollBarThickness : 0);
    // Example: Height 200 less the 2 px frame on each side gives 196; one fixed row of 24+1 leaves
    // 171, and a needed horizontal bar leaves 154.
    int area = g.Height() - 2 * kGridFrame;
    // The bar taking height is counted only when the columns overflow the client width.
    if (HasScrollBar(g.ScrollBars(), false) && total_width > client_width)
        area -= kScrollBarThickness;
    for (int r = 0; r < g.FixedRows(); ++r) area -= g.RowHeight(r) + g.GridLineWidth();
    return area;
}

}  // namespace

int StringGrid::VisibleRowCount() const {
    if (Height() <= 0)
        return 0;
    int area = ScrollArea(*this), count = 0;
    // Only whole rows count: with an area of 154 and rows of 24+1, six rows use 150 and the
    // seventh would go to -21, so the count is 6.
    for (int r = top_row_; r < rows_; ++r) {
        area -= RowHeight(r) + grid_line_;
        if (area < 0)
            break;
        ++count;
    }
    return count;
}

int StringGrid::RowsThatFit() const {
    if (Height() <= 0)
        return 0;
    // Actual row heights are ignored: an area of 154 with the default 24+1 gives 154/25 = 6.
    return std::max(0, ScrollArea(*this)) / (default_row_height_ + grid_line_);
}

int StringGrid::MaxTopRow() const {
    if (Height() <= 0)
        return rows_ - 1;
    // Walks back from the last row while the rows still fit in full. With 20 rows of 25 px and an
    // area of 154, rows 14..19 fit, so the result is 14.
    int area = ScrollArea(*this), top = rows_ - 1;
    for (int r = rows_ - 1; r >= fixed_rows_; --r) {
        area -= RowHeight(r) + grid_line_;
        if (area < 0)
            break;
        top = r;
    }
    return std::max(top, fixed_rows_);
}

void StringGrid::SetTopRow(int row) {
    // Only the row range is enforced here, not MaxTopRow, so a direct call can scroll further than
    // the scroll functions do.
    row = std::clamp(row, fixed_rows_, rows_ - 1);
    if (row == top_row_)
        return;
    top_row_ = row;
    Changed(Change::Scroll);
}

void StringGrid::SetLeftCol(int col) {
    col = std::clamp(col, fixed_cols_, cols_ - 1);
    if (col == left_col_)
        return;
    left_col_ = col;
    Changed(Change::Scroll);
}

void StringGrid::ScrollBy(int rows) {
    // The upper bound is at least the current top row, so scrolling never pulls a top row that is
    // already past MaxTopRow back down.
    const int top = std::clamp(top_row_ + rows, fixed_rows_, std::max(MaxTopRow(), top_row_));
    SetTopRow(std::min(top, rows_ - 1));
}

void StringGrid::KeepRowInView() {
    // A row above the view becomes the top row; a row below the view becomes the last whole
    // visible row, so row 20 with 6 visible rows gives top row 15.
    if (row_ < top_row_) {
        SetTopRow(row_);
        return;
    }
    const int visible = VisibleRowCount();
    if (visible > 0 && row_ >= top_row_ + visible)
        SetTopRow(row_ - visible + 1);
    // Columns are only scrolled left, to bring a current column that lies left of LeftCol back
    // into view.
    if (col_ < left_col_)
        SetLeftCol(col_);
}

void StringGrid::SetSelection(int col, int row) {
    // Fixed cells cannot be selected, so this throws for them as well as for cells outside the
    // grid.
    if (col < fixed_cols_ || col >= cols_ || row < fixed_rows_ || row >= rows_)
        throw std::out_of_range(Name() + ": cannot select the cell (" + std::to_string(col) + "," +
                                std::to_string(row) + ")");
    // The block joins the Selection and Scroll notifications; the view is adjusted even when the
    // selection itself is unchanged.
    UpdateBlock block(*this);
    if (col != col_ || row != row_) {
        col_ = col;
        row_ = row;
        Changed(Change::Selection);
    }
    KeepRowInView();
}

void StringGrid::ParkSelection() {
    int hidden = col_;
    // Looks for the first zero-width column after the fixed ones; with none, the column stays.
    for (int c = fixed_cols_; c < cols_; ++c) {
        if (col_widths_[static_cast<std::size_t>(c)] == 0) {
            hidden = c;
            break;
        }
    }
    if (hidden == col_ && top_row_ == row_)
        return;
    col_ = hidden;
    // Fields are written directly, so KeepRowInView does not run and the view does not scroll.
    row_ = top_row_;
    Changed(Change::Selection);
}

void StringGrid::FocusLost() {
    if (park_on_exit_)
        ParkSelection();
}

int StringGrid::StepCol(int from, int step) const {
    int c = from + step;
    // With SkipHiddenColumns, zero-width columns are passed over: if only column 3 is hidden,
    // stepping right from 2 lands on 4. Running off either end returns from unchanged.
    while (skip_hidden_ && c >= fixed_cols_ && c < cols_ &&
           col_widths_[static_cast<std::size_t>(c)] == 0)
        c += step;
    return (c >= fixed_cols_ && c < cols_) ? c : from;
}

void StringGrid::DefaultKeyDown(Key& key, Modifiers mods) {
    // A page is at least one row, so PageUp and PageDown move even when the grid has no height.
    const int page = std::max(1, VisibleRowCount());
    const int last = rows_ - 1;
    int col = col_, row = row_;
    switch (key) {
        case Key::Up:
            row = std::max(fixed_rows_, row - 1);
            break;
        case Key::Down:
            row = std::min(last, row + 1);
            break;
        case Key::PageUp:
            row = std::max(fixed_rows_, row - page);
            break;
        case Key::PageDown:
            row = std::min(last, row + page);
            break;
        case Key::Left:
            col = StepCol(col, -1);
            break;
        case Key::Right:
            col = StepCol(col, 1);
            break;
        case Key::Home:
            // Only Ctrl exactly moves by rows; Home or End with any other modifiers moves to the
            // first or last visible scrollable column.
            if (mods == Ctrl)
                row = fixed_rows_;
            else
                col = StepCol(fixed_cols_ - 1, 1);
            break;
        case Key::End:
            if (mods == Ctrl)
                row = last;
            else
                col = StepCol(cols_, -1);
            break;
        default:
            // Keys not handled here stay in key for other handling.
            return;
    }
    // A handled key is consumed even when the selection does not move.
    key = Key::None;
    // StepCol returns its start value when no visible scrollable column exists, so Home can yield
    // fixed_cols_-1 and End can yield cols_; this guard keeps SetSelection from throwing then.
    if (col >= fixed_cols_ && col < cols_)
        SetSelection(col, row);
}

CellStyle StringGrid::StyleAt(int col, int row) {
    // The call only checks the range.
    Index(col, row);
    CellState state;
    state.fixed = col < fixed_cols_ || row < fixed_rows_;
    // With RowSelect every non-fixed cell of the current row counts as selected; otherwise only
    // the current cell does.
    state.selected = !state.fixed && row == row_ && (row_select_ || col == col_);
    state.focused = Focused();
    CellStyle style;
    style.bold = Font().bold;
    if (OnDrawCell)
        style = OnDrawCell(*this, col, row, state);
    if (!style.background)
        style.background = state.fixed      ? fixed_color_
                           : state.selected ? colors::Highlight
                                            : Color();
    if (!style.text)
        style.text = state.selected && !state.fixed ? colors::HighlightText : Font().color;
    return style;
}

}  // namespace ui
