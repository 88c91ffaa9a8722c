#pragma once
// Small forms for the adapter tests.

#include "ui/ui.h"

namespace qt::testing {

// Two edits, a memo, a button and a label, like a simple entry screen.
class EntryForm : public ui::Form {
  public:
    explicit EntryForm(ui::Application& app)
        : ui::Form(app, "TEntry"),
          Label1(Add<ui::Label>("Label1")),
          Edit1(Add<ui::Edit>("Edit1")),
          Edit2(Add<ui::Edit>("Edit2")),
          Memo1(Add<ui::Memo>("Memo1")),
          Button1(Add<ui::Button>("Button1")) {
        SetCaption("入力");
        SetBounds(40, 40, 320, 240);
        Label1.SetBounds(8, 8, 200, 18);
        Label1.SetCaption("金額");
        Edit1.SetBounds(8, 30, 120, 24);
        Edit1.SetMaxLength(4);
        Edit2.SetBounds(8, 62, 120, 24);
        Memo1.SetBounds(8, 94, 200, 80);
        Button1.SetBounds(8, 190, 100, 30);
        Button1.SetCaption("実行");
    }

    ui::Label& Label1;
    ui::Edit& Edit1;
    ui::Edit& Edit2;
    ui::Memo& Memo1;
    ui::Button& Button1;
};

// A pick list and an editable combo box.
class ChoiceForm : public ui::Form {
  public:
    explicit ChoiceForm(ui::Application& app)
        : ui::Form(app, "TChoice"),
          ComboBox1(Add<ui::ComboBox>("ComboBox1")),
          ComboBox2(Add<ui::ComboBox>("ComboBox2")) {
        SetBounds(40, 40, 300, 120);
        ComboBox1.SetBounds(8, 8, 160, 24);
        ComboBox1.SetStyle(ui::ComboStyle::DropDownList);
        ComboBox1.SetItems({"課税", "免税", "簡易"});
        ComboBox1.SetItemIndex(0);
        ComboBox2.SetBounds(8, 40, 160, 24);
        ComboBox2.SetItems({"現金", "普通預金"});
    }

    ui::ComboBox& ComboBox1;
    ui::ComboBox& ComboBox2;
};

// A grid of `rows` rows under one fixed row and one fixed column.
class GridForm : public ui::Form {
  public:
    GridForm(ui::Application& app, int rows)
        : ui::Form(app, "TGrid"), Grid(Add<ui::StringGrid>("Grid")) {
        SetBounds(40, 40, 420, 300);
        Grid.SetBounds(8, 8, 400, 280);
        Grid.SetSize(5, rows);
        Grid.SetColWidths({40, 80, 0, 100, 100});
        ui::UpdateBlock block(Grid);
        Grid.SetRowCells(0, {"No", "日付", "隠し", "金額", "摘要"});
        for (int r = 1; r < rows; ++r)
            Grid.SetRowCells(r, {std::to_string(r), "4/" + std::to_string(r % 30 + 1), "h",
                                 r % 2 ? "-1,000" : "2,000", "行" + std::to_string(r)});
    }

    ui::StringGrid& Grid;
};

}  // namespace qt::testing
