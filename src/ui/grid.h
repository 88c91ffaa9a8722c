#pragma once
// A grid of texts: Cell(col, row), fixed rows and columns, column widths
// (0 hides a column), row heights, the scroll position and the selection.
// Cells are stored row by row in one vector, so filling 10,000 rows costs one
// string per cell; wrap bulk changes in an UpdateBlock for one notification.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// What a grid's frame and scroll bars take, in pixels: the rows and columns in
// view are worked out with them, and the platform draws grids to match.
inline constexpr int kGridFrame = 2;            // border on each side of the cells
inline constexpr int kScrollBarThickness = 17;  // width or height of a scroll bar

struct CellState {
    bool fixed = false;
    bool selected = false;  // the current cell (the current row with RowSelect)
    bool focused = false;   // the grid has the focus
};

// What OnDrawCell returns; unset colours take the grid's defaults.
struct CellStyle {
    ui::Alignment align = ui::Alignment::Left;
    bool bold = false;
    std::optional<ui::Color> text;
    std::optional<ui::Color> background;
    FontFamily family = FontFamily::Default;
    // The text is drawn in lines broken at "\n", centred as a block ("\r" is not drawn).
    bool multiLine = false;
};

class StringGrid : public Control {
  public:
    explicit StringGrid(std::string name);

    // Counts. Resizing keeps the cells that stay inside; new cells are empty.
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int n) { SetSize(n, rows_); }
    void SetRowCount(int n) { SetSize(cols_, n); }
    void SetSize(int cols, int rows);
    int FixedCols() const { return fixed_cols_; }
    int FixedRows() const { return fixed_rows_; }
    void SetFixedCols(int n);  // must stay below ColCount
    void SetFixedRows(int n);  // must stay below RowCount
    bool ValidCell(int col, int row) const;

    // Cells; out of range throws std::out_of_range.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    void SetRowCells(int row, const std::vector<std::string>& texts, int first_col = 0);
    void ClearRow(int row);
    void CopyRow(int from, int to);

    // Sizes in pixels.
    int DefaultColWidth() const { return default_col_width_; }
    void SetDefaultColWidth(int w);  // resets every column
    int ColWidth(int col) const;
    void SetColWidth(int col, int w);
    void SetColWidths(const std::vector<int>& widths);
    bool ColVisible(int col) const { return ColWidth(col) > 0; }
    int DefaultRowHeight() const { return default_row_height_; }
    void SetDefaultRowHeight(int h);  // resets every row
    int RowHeight(int row) const;
    void SetRowHeight(int row, int h);
    int GridLineWidth() const { return grid_line_; }
    void SetGridLineWidth(int w);

    // View: the first scrolled row and column, kept within the scrollable part.
    int TopRow() const { return top_row_; }
    void SetTopRow(int row);
    int LeftCol() const { return left_col_; }
    void SetLeftCol(int col);
    // Whole rows that fit below the fixed rows from TopRow, from Height (0 without one).
    int VisibleRowCount() const;
    // Rows of the default height that fit below the fixed rows, whatever the rows hold.
    int RowsThatFit() const;
    int MaxTopRow() const;
    void ScrollBy(int rows);  // within FixedRows..MaxTopRow
    void ScrollToFirst() { SetTopRow(fixed_rows_); }
    void ScrollToLast() { SetTopRow(MaxTopRow()); }

    // Selection (the current cell). SetSelection scrolls the row into view.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row) { SetSelection(col_, row); }
    void SetCol(int col) { SetSelection(col, row_); }
    void SetSelection(int col, int row);
    // Puts the selection on the first hidden column of the top row without
    // scrolling, so that no visible cell looks selected.
    void ParkSelection();
    bool ParkOnExit() const { return park_on_exit_; }
    void SetParkOnExit(bool v) { park_on_exit_ = v; }
    // Arrow keys pass over hidden columns (on by default).
    bool SkipHiddenColumns() const { return skip_hidden_; }
    void SetSkipHiddenColumns(bool v) { skip_hidden_ = v; }
    bool RowSelect() const { return row_select_; }
    void SetRowSelect(bool v);

    ui::Color FixedColor() const { return fixed_color_; }
    void SetFixedColor(ui::Color v);
    ui::ScrollBars ScrollBars() const { return scroll_bars_; }
    void SetScrollBars(ui::ScrollBars v);

    std::function<CellStyle(StringGrid& grid, int col, int row, const CellState& state)> OnDrawCell;
    // The style the cell is painted with: OnDrawCell's answer with the defaults filled in.
    CellStyle StyleAt(int col, int row);

    bool Focusable() const override { return true; }
    void DefaultKeyDown(Key& key, Modifiers mods) override;
    void DefaultWheel(int notches) override { ScrollBy(-notches); }
    void FocusLost() override;

  private:
    std::size_t Index(int col, int row) const;
    int StepCol(int from, int step) const;
    void KeepRowInView();

    int cols_ = 5, rows_ = 5, fixed_cols_ = 1, fixed_rows_ = 1;
    std::vector<std::string> cells_;
    int default_col_width_ = 64, default_row_height_ = 24, grid_line_ = 1;
    std::vector<int> col_widths_, row_heights_;
    int top_row_ = 1, left_col_ = 1, row_ = 1, col_ = 1;
    bool park_on_exit_ = false, skip_hidden_ = true, row_select_ = false;
    ui::Color fixed_color_ = colors::Face;
    ui::ScrollBars scroll_bars_ = ui::ScrollBars::Both;
};

}  // namespace ui
