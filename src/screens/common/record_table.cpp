/*
 * Builds an editor made of a list and one row of fields. The constructor creates the grid, one
 * field per column and the three buttons, and wires their events; Layout then places them. Fill
 * reloads rows_ from records_.rows and drops the mark, and a click on the list marks a row and
 * copies it into the fields. Add, Correct and Delete check every field, hand the values to
 * records_.put or records_.remove, and let Done tell the refusal or refill the list. List row r
 * shows record r-1 because row 0 holds the captions, and marked_ counts in list rows, with 0
 * meaning none.
 */
#include "screens/common/record_table.h"

#include <algorithm>

#include "screens/common/detail_checks.h"
#include "screens/common/header_grid.h"

namespace screens {

namespace {

constexpr ui::Color kHeaderColor = ui::Rgb(254, 235, 190);
constexpr int kMarkWidth = 14;
// The list's columns: the mark, a hidden one the selection rests on, then the fields'.
constexpr int kFirstColumn = 2;
constexpr int kRowHeight = 18;
constexpr int kFieldHeight = 22;
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 26;
// Enter arrives in a key press as a carriage return.
constexpr char32_t kEnter = U'\r';

// The heading as a message names it: its lines joined.
std::string Item(const TableColumn& column) {
    std::string item = column.heading;
    item.erase(std::remove(item.begin(), item.end(), '\n'), item.end());
    return item;
}

bool Numeric(ColumnKind kind) {
    return kind == ColumnKind::Yen || kind == ColumnKind::Count;
}

// A value as the list and the field show it.
std::string ValueShown(const TableColumn& column, const std::string& value) {
    // Stored amounts are plain digits, so stoll gives the number that DetailYenText formats; an
    // empty amount stays empty on screen rather than showing 0.
    if (column.kind == ColumnKind::Yen && !value.empty())
        return DetailYenText(std::stoll(value));
    return value;
}

}  // namespace

RecordTable::RecordTable(ui::Form& form, ui::Container& parent, const std::string& name,
                         std::vector<TableColumn> columns, TableRecords records)
    : list(parent.Add<ui::StringGrid>(name + "List")),
      fields(MakeFields(parent, columns)),
      addButton(parent.Add<ui::Button>(name + "AddButton")),
      correctButton(parent.Add<ui::Button>(name + "CorrectButton")),
      deleteButton(parent.Add<ui::Button>(name + "DeleteButton")),
      form_(form),
      columns_(std::move(columns)),
      records_(std::move(records)) {
    addButton.SetCaption("追加");
    correctButton.SetCaption("訂正");
    deleteButton.SetCaption("削除");
    addButton.OnClick = [this](ui::Control&) { Add(); };
    correctButton.OnClick = [this](ui::Control&) { Correct(); };
    deleteButton.OnClick = [this](ui::Control&) { Delete(); };
    list.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { ListClick(m); };
    // Each handler carries its column index, so FieldEnter knows which field to check and which
    // one follows it.
    for (std::size_t col = 0; col < fields.size(); ++col)
        fields[col]->OnKeyPress = [this, col](ui::Control&, char32_t& ch) { FieldEnter(col, ch); };
}

std::vector<ui::TextEntry*> RecordTable::MakeFields(ui::Container& parent,
                                                    const std::vector<TableColumn>& columns) {
    std::vector<ui::TextEntry*> made;
    for (const TableColumn& column : columns) {
        // Pick gets a drop-down list that takes only its choices, and PickOrText a drop-down that
        // also takes typed text. Combo boxes and edits are both TextEntry, so fields keeps one
        // pointer per column, in column order.
        if (column.kind == ColumnKind::Pick || column.kind == ColumnKind::PickOrText) {
            ui::ComboBox& box = parent.Add<ui::ComboBox>(column.field);
            box.SetStyle(column.kind == ColumnKind::Pick ? ui::ComboStyle::DropDownList
                                                         : ui::ComboStyle::DropDown);
            box.SetItems(column.choices);
            made.push_back(&box);
        } else {
            made.push_back(&parent.Add<ui::Edit>(column.field));
        }
    }
    return made;
}

void RecordTable::Layout(int left, int top, int rowsInView) {
    // The mark column and the hidden zero-width column come first, so grid column kFirstColumn + i
    // shows columns_[i].
    std::vector<int> widths = {kMarkWidth, 0};
    std::vector<std::string> headings = {"", ""};
    bool twoLines = false;
    for (const TableColumn& column : columns_) {
        widths.push_back(column.width);
        headings.push_back(column.heading);
        twoLines = twoLines || column.heading.find('\n') != std::string::npos;
    }
    // The caption row is 34 high when any heading breaks onto a second line, otherwise 20.
    PlaceListGrid(list, headings, widths, left, top, {twoLines ? 34 : 20, kRowHeight, rowsInView});
    const int line = list.GridLineWidth();
    list.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        if (row == 0)
            return HeaderCellStyle(kHeaderColor);
        ui::CellStyle style;
        if (col == 0)
            style.align = ui::Alignment::Center;
        else if (col >= kFirstColumn &&
                 Numeric(columns_[static_cast<std::size_t>(col - kFirstColumn)].kind))
            style.align = ui::Alignment::Right;
        return style;
    };

    // The first field starts under the first field column: past the grid frame, the mark column
    // and its line (the hidden column takes no line). Each field is its column width plus one line
    // wide, so its edges meet the grid's column lines.
    int x = left + ui::kGridFrame + kMarkWidth + line;
    const int fieldTop = list.Top() + list.Height() + 2;
    for (std::size_t col = 0; col < fields.size(); ++col) {
        ui::TextEntry& field = *fields[col];
        const ColumnKind kind = columns_[col].kind;
        field.SetBounds(x, fieldTop, columns_[col].width + line, kFieldHeight);
        field.SetColor(ui::colors::Window);
        field.SetImeMode(Numeric(kind) ? ui::ImeMode::Off : ui::ImeMode::Hiragana);
        if (Numeric(kind))
            field.SetAlignment(ui::Alignment::Right);
        x += columns_[col].width + line;
    }
    const int buttonLeft = list.Left() + list.Width() + 8;
    ui::Button* buttons[] = {&addButton, &correctButton, &deleteButton};
    // The buttons are stacked 4 apart, with tops at top, top + 30 and top + 60.
    for (int i = 0; i < 3; ++i)
        buttons[i]->SetBounds(buttonLeft, top + i * (kButtonHeight + 4), kButtonWidth,
                              kButtonHeight);
}

// All three buttons share a left edge and a width, so the right edge of 追加 is the right edge of
// all of them.
int RecordTable::Right() const {
    return addButton.Left() + addButton.Width();
}

int RecordTable::Bottom() const {
    // fields.front() needs at least one column.
    return std::max(fields.front()->Top() + fields.front()->Height(),
                    deleteButton.Top() + deleteButton.Height());
}

void RecordTable::Fill() {
    rows_ = records_.rows();
    {
        ui::UpdateBlock block(list);
        // The grid keeps at least two rows so the fixed caption row has a row under it; with no
        // records that row is emptied, and with 3 records the grid has 4 rows.
        list.SetRowCount(std::max(2, RecordCount() + 1));
        list.ClearRow(1);
        for (int r = 0; r < RecordCount(); ++r) {
            std::vector<std::string> cells = {"", ""};
            for (std::size_t col = 0; col < columns_.size(); ++col)
                cells.push_back(ValueShown(columns_[col], rows_[static_cast<std::size_t>(r)][col]));
            list.SetRowCells(r + 1, cells);
        }
    }
    list.ParkSelection();
    // The refilled rows may not match the old mark, so none stays marked.
    marked_ = 0;
    for (ui::TextEntry* field : fields) field->SetText("");
}

void RecordTable::Mark(int row) {
    // The old "*" is cleared only while marked_ still names a list row; after Fill marked_ is 0
    // and nothing is cleared.
    if (marked_ > 0 && marked_ < list.RowCount())
        list.SetCell(0, marked_, "");
    marked_ = row;
    list.SetCell(0, row, "*");
    // List row n shows record n - 1.
    const std::vector<std::string>& values = rows_[static_cast<std::size_t>(row - 1)];
    for (std::size_t col = 0; col < fields.size(); ++col)
        fields[col]->SetText(ValueShown(columns_[col], values[col]));
}

void RecordTable::ListClick(const ui::MouseInfo& m) {
    // Clicks on the caption row, and on the empty row shown when there are no records, are
    // ignored.
    if (m.row < 1 || m.row > RecordCount())
        return;
    Mark(m.row);
    form_.FocusControl(*fields.front());
}

// Writes the column's stored form into value, so amounts and counts become plain digits and a Yen
// field is rewritten as "#,0". A false return means the refusal has already been told.
bool RecordTable::CheckField(std::size_t col, std::string& value) {
    ui::Dialogs& dialogs = form_.App().dialogs();
    const TableColumn& column = columns_[col];
    ui::TextEntry& field = *fields[col];
    switch (column.kind) {
        case ColumnKind::Text:
        case ColumnKind::PickOrText: {
            const auto text =
                DetailText(dialogs, field.Text(), static_cast<std::size_t>(column.limit));
            if (!text)
                return false;
            value = *text;
            return true;
        }
        case ColumnKind::Yen: {
            const auto yen = DetailYenOf(dialogs, Item(column), field.Text());
            if (!yen)
                return false;
            value = std::to_string(*yen);
            field.SetText(DetailYenText(*yen));
            return true;
        }
        case ColumnKind::Count: {
            const auto count = DetailCountOf(dialogs, Item(column), field.Text(), column.limit);
            if (!count)
                return false;
            value = std::to_string(*count);
            return true;
        }
        case ColumnKind::Pick:
            if (std::find(column.choices.begin(), column.choices.end(), field.Text()) ==
                column.choices.end()) {
                dialogs.Info(Item(column) + "は一覧から選んでください");
                return false;
            }
            value = field.Text();
            return true;
    }
    return false;
}

bool RecordTable::CheckFields(std::vector<std::string>& values) {
    // Checking stops at the first refused field and focuses it, so the fields after it are not
    // checked and values is left partly filled.
    values.assign(columns_.size(), "");
    for (std::size_t col = 0; col < columns_.size(); ++col) {
        if (!CheckField(col, values[col])) {
            form_.FocusControl(*fields[col]);
            return false;
        }
    }
    return true;
}

void RecordTable::FieldEnter(std::size_t col, char32_t& ch) {
    if (ch != kEnter)
        return;
    // Setting ch to 0 swallows Enter whether or not the check passes, so the field itself never
    // acts on the key.
    ch = 0;
    std::string value;
    if (!CheckField(col, value))
        return;
    if (col + 1 < fields.size())
        form_.FocusControl(*fields[col + 1]);
    else
        form_.FocusControl(marked_ > 0 ? correctButton : addButton);
}

void RecordTable::Add() {
    std::vector<std::string> values;
    if (CheckFields(values))
        Done(records_.put(RecordCount(), values));
}

void RecordTable::Correct() {
    if (marked_ == 0) {
        form_.App().dialogs().Info("訂正する行を一覧でクリックしてください");
        return;
    }
    std::vector<std::string> values;
    if (CheckFields(values))
        Done(records_.put(marked_ - 1, values));
}

void RecordTable::Delete() {
    ui::Dialogs& dialogs = form_.App().dialogs();
    if (marked_ == 0) {
        dialogs.Info("削除する行を一覧でクリックしてください");
        return;
    }
    if (dialogs.Confirm("本当に削除していいのですか", ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    Done(records_.remove(marked_ - 1));
}

// On a refusal the mark and the fields stay as they are so the user can correct them; a change
// that was made refills the list, which drops the mark and empties the fields.
void RecordTable::Done(const std::string& refusal) {
    if (!refusal.empty()) {
        form_.App().dialogs().Info(refusal);
        return;
    }
    Fill();
    form_.FocusControl(*fields.front());
}

}  // namespace screens
