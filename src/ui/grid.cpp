// StringGrid: counts, cells, column widths and row heights.

#include <algorithm>
#include <stdexcept>

#include "ui/grid.h"

namespace ui {

// Members are initialized in declaration order, and cols_, rows_ and the default sizes are
// declared before these vectors, so a new grid has 5*5 = 25 empty cells and five 64 px columns and
// five 24 px rows.
StringGrid::StringGrid(std::string name)
    : Control(ControlKind::StringGrid, std::move(name)),
      cells_(static_cast<std::size_t>(cols_ * rows_)),
      col_widths_(static_cast<std::size_t>(cols_), default_col_width_),
      row_heights_(static_cast<std::size_t>(rows_), default_row_height_) {
    SetColor(colors::Window);
}

bool StringGrid::ValidCell(int col, int row) const {
    return col >= 0 && col < cols_ && row >= 0 && row < rows_;
}

// Row-major: with 5 columns, cell (2,3) is at 3*5+2 = 17. Several methods call this only for its
// range check.
std::size_t StringGrid::Index(int col, int row) const {
    if (!ValidCell(col, row))
        throw std::out_of_range(Name() + ": cell (" + std::to_string(col) + "," +
                                std::to_string(row) + ") outside " + std::to_string(cols_) + "x" +
                                std::to_string(rows_));
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
}

void StringGrid::SetSize(int cols, int rows) {
    if (cols < 1 || rows < 1)
        throw std::invalid_argument(Name() + ": a grid has at least one cell");
    if (cols == cols_ && rows == rows_)
        return;
    // With an unchanged column count, every kept cell keeps its index, so the vector is simply
    // truncated or extended by whole rows.
    if (cols == cols_) {
        cells_.resize(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    } else {
        std::vector<std::string> cells(static_cast<std::size_t>(cols) *
                                       static_cast<std::size_t>(rows));
        // Only the overlap is moved. Going from 5x5 to 3x5, cell (2,4) moves from index 22 to
        // 4*3+2 = 14.
        const int keep_rows = std::min(rows, rows_), keep_cols = std::min(cols, cols_);
        for (int r = 0; r < keep_rows; ++r)
            for (int c = 0; c < keep_cols; ++c)
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[Index(c, r)]);
        cells_ = std::move(cells);
    }
    cols_ = cols;
    rows_ = rows;
    // Existing columns and rows keep their sizes, and new ones take the defaults.
    col_widths_.resize(static_cast<std::size_t>(cols), default_col_width_);
    row_heights_.resize(static_cast<std::size_t>(rows), default_row_height_);
    // At least one scrollable row and column remain: with one fixed row, shrinking to a single row
    // leaves zero fixed rows.
    fixed_cols_ = std::min(fixed_cols_, cols - 1);
    fixed_rows_ = std::min(fixed_rows_, rows - 1);
    // Scroll position and selection are clamped into the new scrollable range, so they never point
    // past the end or into fixed cells.
    top_row_ = std::clamp(top_row_, fixed_rows_, rows - 1);
    left_col_ = std::clamp(left_col_, fixed_cols_, cols - 1);
    row_ = std::clamp(row_, fixed_rows_, rows - 1);
    col_ = std::clamp(col_, fixed_cols_, cols - 1);
    Changed(Change::Layout | Change::Cells | Change::Scroll | Change::Selection);
}

void StringGrid::SetFixedCols(int n) {
    // This keeps at least one scrollable column, which SetSelection and SetLeftCol need.
    if (n < 0 || n >= cols_)
        throw std::invalid_argument(Name() + ": fixed columns must be below ColCount");
    // A grid not scrolled stays so: its first column after the fixed ones is in view.
    left_col_ = left_col_ == fixed_cols_ ? n : std::max(left_col_, n);
    fixed_cols_ = n;
    // The current column is pushed out of the new fixed area.
    col_ = std::max(col_, n);
    Changed(Change::Layout | Change::Scroll | Change::Selection);
}

void StringGrid::SetFixedRows(int n) {
    if (n < 0 || n >= rows_)
        throw std::invalid_argument(Name() + ": fixed rows must be below RowCount");
    top_row_ = top_row_ == fixed_rows_ ? n : std::max(top_row_, n);
    fixed_rows_ = n;
    row_ = std::max(row_, n);
    Changed(Change::Layout | Change::Scroll | Change::Selection);
}

const std::string& StringGrid::Cell(int col, int row) const {
    return cells_[Index(col, row)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
    std::string& cell = cells_[Index(col, row)];
    // Writing an equal text raises no Cells notification.
    if (cell == text)
        return;
    cell = std::move(text);
    Changed(Change::Cells);
}

void StringGrid::SetRowCells(int row, const std::vector<std::string>& texts, int first_col) {
    // An UpdateBlock gathers the notifications of every SetCell into one. If a column runs past
    // the end, Index throws and the earlier cells stay written.
    UpdateBlock block(*this);
    for (std::size_t i = 0; i < texts.size(); ++i)
        SetCell(first_col + static_cast<int>(i), row, texts[i]);
}

void StringGrid::ClearRow(int row) {
    UpdateBlock block(*this);
    for (int c = 0; c < cols_; ++c) SetCell(c, row, std::string());
}

void StringGrid::CopyRow(int from, int to) {
    UpdateBlock block(*this);
    // SetCell takes its text by value, so the source text is copied before the target is written,
    // and from == to is harmless.
    for (int c = 0; c < cols_; ++c) SetCell(c, to, Cell(c, from));
}

int StringGrid::ColWidth(int col) const {
    // Row 0 always exists because rows_ is at least 1, so this call only checks the column.
    Index(col, 0);
    return col_widths_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int w) {
    Index(col, 0);
    int& width = col_widths_[static_cast<std::size_t>(col)];
    if (width == w)
        return;
    // Negative widths are stored as 0, which hides the column (ColVisible, StepCol,
    // ParkSelection).
    width = std::max(0, w);
    Changed(Change::Layout);
}

void StringGrid::SetColWidths(const std::vector<int>& widths) {
    UpdateBlock block(*this);
    for (std::size_t i = 0; i < widths.size(); ++i) SetColWidth(static_cast<int>(i), widths[i]);
}

void StringGrid::SetDefaultColWidth(int w) {
    default_col_width_ = std::max(0, w);
    // Every column goes back to the new default, including widths set one by one.
    std::fill(col_widths_.begin(), col_widths_.end(), default_col_width_);
    Changed(Change::Layout);
}

int StringGrid::RowHeight(int row) const {
    Index(0, row);
    return row_heights_[static_cast<std::size_t>(row)];
}

void StringGrid::SetRowHeight(int row, int h) {
    Index(0, row);
    int& height = row_heights_[static_cast<std::size_t>(row)];
    if (height == h)
        return;
    height = std::max(0, h);
    Changed(Change::Layout);
}

void StringGrid::SetDefaultRowHeight(int h) {
    default_row_height_ = std::max(0, h);
    std::fill(row_heights_.begin(), row_heights_.end(), default_row_height_);
    Changed(Change::Layout);
}

void StringGrid::SetGridLineWidth(int w) {
    if (w == grid_line_)
        return;
    grid_line_ = std::max(0, w);
    Changed(Change::Layout);
}

void StringGrid::SetRowSelect(bool v) {
    if (v == row_select_)
        return;
    row_select_ = v;
    Changed(Change::Look);
}

void StringGrid::SetFixedColor(ui::Color v) {
    if (v == fixed_color_)
        return;
    fixed_color_ = v;
    Changed(Change::Look);
}

void StringGrid::SetScrollBars(ui::ScrollBars v) {
    // Scroll bars count as layout because ScrollArea and the visible-row counts depend on them.
    if (v == scroll_bars_)
        return;
    scroll_bars_ = v;
    Changed(Change::Layout);
}

}  // namespace ui
