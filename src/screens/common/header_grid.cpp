/*
 * Lays out the grids of the list screens and their row-action radio buttons. GridWidth sums the
 * column widths with their grid lines and the outer frame. PlaceListGrid and PlaceCaptionGrid use
 * it to size their grids, so that the columns fit without a horizontal bar. The caption grid
 * paints every cell in the header style.
 */
#include "screens/common/header_grid.h"

namespace screens {

int GridWidth(const std::vector<int>& widths, int line) {
    int width = 2 * ui::kGridFrame;
    for (int w : widths) width += w + (w > 0 ? line : 0);
    return width;
}

ui::CellStyle HeaderCellStyle(ui::Color background) {
    ui::CellStyle style;
    style.align = ui::Alignment::Center;
    style.multiLine = true;
    style.background = background;
    style.text = ui::colors::WindowText;
    return style;
}

void PlaceListGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                   const std::vector<int>& widths, int left, int top, ListRows rows) {
    // One header row and one data row; the header row and the first column are fixed.
    grid.SetSize(static_cast<int>(captions.size()), 2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidths(widths);
    grid.SetDefaultRowHeight(rows.row);
    grid.SetRowHeight(0, rows.header);
    grid.SetScrollBars(ui::ScrollBars::Vertical);
    grid.SetParkOnExit(true);
    grid.SetRowCells(0, captions);
    const int line = grid.GridLineWidth();
    grid.SetBounds(left, top, GridWidth(widths, line) + ui::kScrollBarThickness,
                   2 * ui::kGridFrame + rows.header + line + rows.inView * (rows.row + line));
}

void PlaceCaptionGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                      const std::vector<int>& widths, int left, int top, int height,
                      ui::Color background) {
    // A single row with nothing fixed and no tab stop, so the caption grid only shows titles above
    // other controls.
    grid.SetSize(static_cast<int>(captions.size()), 1);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetColWidths(widths);
    grid.SetDefaultRowHeight(height);
    grid.SetRowCells(0, captions);
    grid.SetScrollBars(ui::ScrollBars::None);
    grid.SetTabStop(false);
    grid.SetBounds(left, top, GridWidth(widths, grid.GridLineWidth()), height + 2 * ui::kGridFrame);
    // The background is captured by value, and every cell, whatever its row, column or state, gets
    // the centered, multi-line header style.
    grid.OnDrawCell = [background](ui::StringGrid&, int, int, const ui::CellState&) {
        return HeaderCellStyle(background);
    };
}

void PlaceRowActions(ui::GroupBox& group, const RowActionChoices& choices, int left) {
    group.SetCaption(" アクションの指定 ");
    group.SetBounds(left, 8, 330, 50);
    ui::RadioButton* buttons[] = {&choices.newAction, &choices.correctAction, &choices.deleteAction,
                                  &choices.insertAction};
    const char* captions[] = {"新規", "訂正", "削除", "前に挿入"};
    // The buttons stand at x 10, 80, 150 and 220, with tags 1 to 4 in the order new, correct,
    // delete, insert. The last is 96 wide for its longer caption, ending at 316 inside the
    // 330-wide group.
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetCaption(captions[i]);
        buttons[i]->SetBounds(10 + 70 * i, 20, i == 3 ? 96 : 64, 22);
        buttons[i]->SetTag(i + 1);
    }
}

}  // namespace screens
