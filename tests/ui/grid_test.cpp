// StringGrid: cells, resizing, hidden columns, parking the selection,
// rows in view, scrolling, mouse and drawing.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "form_fixture.h"
#include "ui/testing/actions.h"

namespace {

using namespace ui;
using namespace ui::testing;

// The layout of a list with hidden separator columns 1, 6, 10 and 14.
class GridTest : public FormFixture {
  protected:
    // 16 columns by 30 rows, indexed column first. The zero widths make columns 1, 6, 10 and 14
    // hidden. The header row is 22 high and the others are 18.
    GridTest() {
        grid.SetSize(16, 30);
        grid.SetColWidths({15, 0, 15, 39, 39, 45, 0, 34, 135, 81, 0, 34, 135, 81, 0, 284});
        grid.SetDefaultRowHeight(18);
        grid.SetRowHeight(0, 22);
        // 2 x 2 frame + 22 + 1 fixed, then 17 rows of 18 + 1.
        grid.SetBounds(10, 200, 700, 4 + 23 + 17 * 19);
        grid.SetScrollBars(ScrollBars::Vertical);
        form.Show();
    }
    StringGrid& grid = form.Add<StringGrid>("grid");
};

TEST_F(GridTest, CellsSurviveResizingAndOutOfRangeThrows) {
    grid.SetCell(3, 2, "12");
    grid.SetCell(15, 29, "last");
    grid.SetRowCount(40);
    grid.SetColCount(20);
    EXPECT_EQ(grid.Cell(3, 2), "12");
    EXPECT_EQ(grid.Cell(15, 29), "last");
    EXPECT_EQ(grid.Cell(19, 39), "");
    // Shrinking keeps the cells that still fit. Column 4 and row 3 then lie outside the 4 by 3
    // grid.
    grid.SetSize(4, 3);
    EXPECT_EQ(grid.Cell(3, 2), "12");
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_THROW(grid.Cell(4, 0), std::out_of_range);
    EXPECT_THROW(grid.SetCell(0, 3, "x"), std::out_of_range);
    // One row cannot hold a fixed row plus a scrolling one. Fixed rows drop to 0, and asking for 1
    // again is rejected.
    grid.SetRowCount(1);  // fixed rows give way to the row count
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_THROW(grid.SetFixedRows(1), std::invalid_argument);
}

// A grid made without fixed columns or rows shows its first column and row: they
// are not scrolled away as if they were still the fixed ones.
TEST_F(GridTest, FewerFixedColumnsOrRowsKeepAnUnscrolledGridAtItsStart) {
    // By default the view starts at the first column and row after the fixed ones.
    EXPECT_EQ(grid.LeftCol(), grid.FixedCols());
    EXPECT_EQ(grid.TopRow(), grid.FixedRows());
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.LeftCol(), 0);
    EXPECT_EQ(grid.TopRow(), 0);
    // A grid scrolled stays where it was.
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    // Once scrolled, removing the fixed columns and rows does not move the view back to 0.
    grid.SetLeftCol(4);
    grid.SetTopRow(5);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.LeftCol(), 4);
    EXPECT_EQ(grid.TopRow(), 5);
}

TEST_F(GridTest, RowHelpersCopyAndClear) {
    // The last argument is the column to start at: column 3 gets "1" and column 4 gets "2", as the
    // check on column 4 shows.
    grid.SetRowCells(5, {"1", "2", "3"}, 3);
    // The copy is made before row 5 is cleared, so row 6 keeps the values.
    grid.CopyRow(5, 6);
    grid.ClearRow(5);
    EXPECT_EQ(grid.Cell(4, 6), "2");
    EXPECT_EQ(grid.Cell(4, 5), "");
}

TEST_F(GridTest, RowsInViewComeFromHeightAndRowHeights) {
    // 17 rows of 19 fit below the header, so with 30 rows the highest top row that still fills the
    // view is 30 - 17 = 13.
    EXPECT_EQ(grid.VisibleRowCount(), 17);
    EXPECT_EQ(grid.MaxTopRow(), 30 - 17);
    // From top row 25 only rows 25 to 29 remain, so 5 are in view.
    grid.SetTopRow(25);  // the last 5 rows
    EXPECT_EQ(grid.VisibleRowCount(), 5);
    // Row 13 now takes 37 + 1 = 38 pixels, the space of two rows of 19. The last full page
    // therefore holds 16 rows, and the maximum top row rises to 14.
    grid.SetRowHeight(13, 18 + 19);  // one tall row takes two places
    EXPECT_EQ(grid.MaxTopRow(), 30 - 16);
}

TEST_F(GridTest, ArrowKeysPassOverHiddenColumns) {
    struct Case {
        int from;
        Key key;
        int to;
    };
    // Left and Right skip zero-width columns, so Left from 7 passes 6 and lands on 5. Left from 2
    // stays, since column 1 is hidden and the move does not reach 0. Right stops at column 15.
    // Home goes to 2, the first column after hidden column 1.
    const Case cases[] = {
        {2, Key::Left, 2},    {7, Key::Left, 5},    {5, Key::Right, 7}, {9, Key::Right, 11},
        {15, Key::Right, 15}, {13, Key::Right, 15}, {9, Key::Home, 2},  {3, Key::End, 15},
    };
    Focus(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        grid.SetSelection(c.from, 3);
        PressKey(grid, c.key);
        EXPECT_EQ(grid.Col(), c.to);
    }
}

TEST_F(GridTest, MovingTheRowKeepsItInView) {
    Focus(grid);
    // From top row 1 the rows in view are 1 to 17. Down to 18 therefore scrolls the top row by
    // one, to 2.
    grid.SetSelection(3, 17);
    PressKey(grid, Key::Down);
    EXPECT_EQ(grid.Row(), 18);
    EXPECT_EQ(grid.TopRow(), 2);
    PressKey(grid, Key::Home, Ctrl);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    // PageDown from row 1 moves by the 17 rows in view, to 18.
    PressKey(grid, Key::PageDown);
    EXPECT_EQ(grid.Row(), 18);
}

TEST_F(GridTest, ParkingPutsTheSelectionOnTheHiddenColumnOfTheTopRow) {
    grid.SetTopRow(9);
    grid.SetSelection(8, 12);
    // The selection moves to hidden column 1 of the current top row. The top row stays at 9 even
    // though row 12 was selected.
    grid.ParkSelection();
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(grid.TopRow(), 9);
}

TEST_F(GridTest, ParkOnExitParksWhenTheGridLosesTheFocus) {
    grid.SetParkOnExit(true);
    int exits = 0;
    grid.OnExit = [&](Control&) { ++exits; };
    // ClickCell focuses the grid and selects the cell, so the later Focus(edit) is a real focus
    // loss that fires OnExit once and parks.
    ClickCell(grid, 8, 4);
    EXPECT_EQ(grid.Col(), 8);
    Focus(edit);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), grid.TopRow());
}

TEST_F(GridTest, WheelScrollsOneRowPerNotchWithinTheRows) {
    // Each notch moves one row, and negative notches scroll down. From 13, -3 is held at the
    // maximum top row of 13, and +20 is held at the first non-fixed row, 1.
    grid.SetTopRow(12);
    Wheel(grid, -1);
    EXPECT_EQ(grid.TopRow(), 13);
    Wheel(grid, -3);  // 13 is the last top row that fills the view
    EXPECT_EQ(grid.TopRow(), 13);
    Wheel(grid, 20);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridTest, AWheelHandlerReplacesTheDefaultScroll) {
    // Setting handled suppresses the default one-row scroll. From top row 1, one notch down gives
    // 1 + 5 = 6, where the default would give 2.
    grid.OnMouseWheel = [](Control& s, int notches, Modifiers, bool& handled) {
        auto& g = static_cast<StringGrid&>(s);
        g.SetTopRow(g.TopRow() - 5 * notches);
        handled = true;
    };
    Wheel(grid, -1);
    EXPECT_EQ(grid.TopRow(), 6);
}

TEST_F(GridTest, ClickCellFocusesSelectsAndReportsTheCell) {
    MouseInfo seen;
    int clicks = 0;
    grid.OnClick = [&](Control&) { ++clicks; };
    grid.OnMouseUp = [&](Control&, const MouseInfo& m) { seen = m; };
    // A right click with Ctrl focuses the grid and reports cell, button and modifiers to
    // OnMouseUp, but it neither selects nor fires OnClick.
    ClickCell(grid, 12, 3, MouseButton::Right, Ctrl);
    EXPECT_TRUE(grid.Focused());
    EXPECT_EQ(grid.Row(), 1);  // a right click does not select
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(seen.col, 12);
    EXPECT_EQ(seen.row, 3);
    EXPECT_EQ(seen.button, MouseButton::Right);
    EXPECT_EQ(seen.mods, Ctrl);
    // A header click fires OnClick but does not select. Together with the next click, this is why
    // the count ends at 2.
    ClickCell(grid, 5, 0);  // header: reported, not selected
    EXPECT_EQ(seen.row, 0);
    EXPECT_EQ(grid.Col(), 1);
    ClickCell(grid, 5, 7);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GridTest, ClickingWhatAPersonCannotSeeFailsTheTest) {
    // ClickCell refuses clicks a user could not make: a zero-width column, or row 20, which lies
    // below rows 1 to 17 in view.
    EXPECT_NONFATAL_FAILURE(ClickCell(grid, 6, 3), "hidden column");
    EXPECT_NONFATAL_FAILURE(ClickCell(grid, 3, 20), "row 20 of grid is not in view");
}

TEST_F(GridTest, DrawCellStyleFillsItsDefaults) {
    grid.SetFixedColor(Rgb(254, 235, 190));
    // The handler sets only alignment and text colour. StyleAt fills in the rest from the fixed
    // colour, the window colours, or the highlight colours for the selected cell.
    grid.OnDrawCell = [](StringGrid&, int col, int row, const CellState& state) {
        CellStyle s;
        if (state.fixed)
            s.align = Alignment::Center;
        if (col == 9)
            s.align = Alignment::Right;
        if (col == 9 && row == 2)
            s.text = colors::Red;
        return s;
    };
    // The selected cell, which the last case expects drawn in highlight colours. It is neither
    // fixed nor in column 9, so it stays left aligned.
    grid.SetSelection(3, 1);
    struct Case {
        int col, row;
        Alignment align;
        Color text, background;
    };
    const Case cases[] = {
        {3, 0, Alignment::Center, colors::WindowText, Rgb(254, 235, 190)},
        {9, 2, Alignment::Right, colors::Red, colors::Window},
        {9, 3, Alignment::Right, colors::WindowText, colors::Window},
        {3, 1, Alignment::Left, colors::HighlightText, colors::Highlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const CellStyle s = grid.StyleAt(c.col, c.row);
        EXPECT_EQ(s.align, c.align);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.background, c.background);
    }
}

TEST_F(GridTest, TenThousandRowsFillCheaplyWithOneNotification) {
    int notifications = 0;
    grid.OnPropertyChanged = [&](Control&, Changes) { ++notifications; };
    const auto start = std::chrono::steady_clock::now();
    {
        // The changes made while the block lives reach OnPropertyChanged as one call when it goes
        // out of scope.
        UpdateBlock block(grid);
        grid.SetRowCount(10001);
        for (int r = 1; r <= 10000; ++r)
            for (int c = 0; c < 16; ++c) grid.SetCell(c, r, std::to_string(r * 16 + c));
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(grid.Cell(15, 10000), std::to_string(10000 * 16 + 15));
    // The time bound covers 10000 x 16 = 160000 cell writes plus the resize.
    EXPECT_LT(ms.count(), 500);
}

}  // namespace
