#pragma once
// The pieces of an entry screen laid out like the settings screens: captions
// above an input row and a list, and the four row actions.

#include <string>
#include <vector>

#include "ui/ui.h"

namespace screens {

// Outer width of a grid with these columns (hidden ones take no line).
int GridWidth(const std::vector<int>& widths, int line);

// A caption cell: centred lines on the header colour, never drawn as selected.
ui::CellStyle HeaderCellStyle(ui::Color background);

// The size of a list grid's rows, and how many show without scrolling.
struct ListRows {
    int header = 20;
    int row = 18;
    int inView = 5;
};

// A list grid with its captions in a fixed first row, a fixed mark column, a
// vertical scroll bar and room for `rows.inView` rows, placed at left, top.
void PlaceListGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                   const std::vector<int>& widths, int left, int top, ListRows rows);

// A grid that only carries captions: one row, no scrolling, never focused.
void PlaceCaptionGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                      const std::vector<int>& widths, int left, int top, int height,
                      ui::Color background);

// 新規, 訂正, 削除, 前に挿入 in their group, tagged 1 to 4 as the screens number
// their row actions.
struct RowActionChoices {
    ui::RadioButton &newAction, &correctAction, &deleteAction, &insertAction;
};
void PlaceRowActions(ui::GroupBox& group, const RowActionChoices& choices, int left);

}  // namespace screens
