/*
 * Small ui::Form screens for adapter tests, built only through the ui layer. Each constructor adds
 * its controls by name with Add, keeps the returned references as members, and sets bounds,
 * captions and contents. A test can then find the matching Qt widgets under those same names. The
 * forms cover plain entry fields, two combo-box styles and a fixed-header string grid of any
 * length.
 */
#pragma once
// Small forms for the adapter tests.

#include "ui/ui.h"

namespace qt::testing {

// Two edits, a memo, a button and a label, like a simple entry screen.
class EntryForm : public ui::Form {
  public:
    explicit EntryForm(ui::Application& app)
        : ui::Form(app, "entry"),
          amountLabel(Add<ui::Label>("amountLabel")),
          amountEdit(Add<ui::Edit>("amountEdit")),
          descriptionEdit(Add<ui::Edit>("descriptionEdit")),
          notesMemo(Add<ui::Memo>("notesMemo")),
          runButton(Add<ui::Button>("runButton")) {
        SetCaption("入力");
        SetBounds(40, 40, 320, 240);
        amountLabel.SetBounds(8, 8, 200, 18);
        amountLabel.SetCaption("金額");
        amountEdit.SetBounds(8, 30, 120, 24);
        // The amount edit accepts at most 4 characters.
        amountEdit.SetMaxLength(4);
        descriptionEdit.SetBounds(8, 62, 120, 24);
        notesMemo.SetBounds(8, 94, 200, 80);
        runButton.SetBounds(8, 190, 100, 30);
        runButton.SetCaption("実行");
    }

    ui::Label& amountLabel;
    ui::Edit& amountEdit;
    ui::Edit& descriptionEdit;
    ui::Memo& notesMemo;
    ui::Button& runButton;
};

// A pick list and an editable combo box.
class ChoiceForm : public ui::Form {
  public:
    explicit ChoiceForm(ui::Application& app)
        : ui::Form(app, "choice"),
          taxBox(Add<ui::ComboBox>("taxBox")),
          accountBox(Add<ui::ComboBox>("accountBox")) {
        SetBounds(40, 40, 300, 120);
        taxBox.SetBounds(8, 8, 160, 24);
        // Only the tax box is a drop-down list, and it starts on its first item, 課税; the account
        // box keeps the default style.
        taxBox.SetStyle(ui::ComboStyle::DropDownList);
        taxBox.SetItems({"課税", "免税", "簡易"});
        taxBox.SetItemIndex(0);
        accountBox.SetBounds(8, 40, 160, 24);
        accountBox.SetItems({"現金", "普通預金"});
    }

    ui::ComboBox& taxBox;
    ui::ComboBox& accountBox;
};

// A grid of `rows` rows under one fixed row and one fixed column.
class GridForm : public ui::Form {
  public:
    GridForm(ui::Application& app, int rows)
        : ui::Form(app, "list"), grid(Add<ui::StringGrid>("grid")) {
        SetBounds(40, 40, 420, 300);
        grid.SetBounds(8, 8, 400, 280);
        grid.SetSize(5, rows);
        // The third column's width of 0 leaves 隠し hidden, even though each row fills it with "h".
        grid.SetColWidths({40, 80, 0, 100, 100});
        ui::UpdateBlock block(grid);
        grid.SetRowCells(0, {"No", "日付", "隠し", "金額", "摘要"});
        // Rows 1 to rows-1 are filled. The date is 4/(r%30+1), so row 29 gives 4/30 and row 30
        // wraps to 4/1. Odd rows get -1,000 and even rows 2,000.
        for (int r = 1; r < rows; ++r)
            grid.SetRowCells(r, {std::to_string(r), "4/" + std::to_string(r % 30 + 1), "h",
                                 r % 2 ? "-1,000" : "2,000", "行" + std::to_string(r)});
    }

    ui::StringGrid& grid;
};

}  // namespace qt::testing
