#pragma once
// A short list of records edited through one row of fields under it, as the
// statement's details keep them (properties, payees): a click on a row of the
// list marks it ("*") and shows it in the fields; 追加 appends the fields as a
// new record, 訂正 puts them in place of the marked one, 削除 removes the marked
// one after the question. Enter moves to the next field. Every field is checked
// as its file keeps it, the refusal told and the focus put on the field.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace screens {

// How a column's field takes its value.
enum class ColumnKind {
    Text,        // a text written in quotes, at most limit Shift-JIS bytes
    Yen,         // whole yen; "#,0" in the field and the list, empty is 0
    Count,       // a whole number up to limit, empty is 0
    Pick,        // one of the choices
    PickOrText,  // one of the choices or any text (as Text)
};

struct TableColumn {
    std::string field;    // the field's name on the form, e.g. "rentPayeeName"
    std::string heading;  // over the column; "\n" breaks it
    int width = 80;
    ColumnKind kind = ColumnKind::Text;
    int limit = 0;  // Text: bytes; Count: the highest number
    std::vector<std::string> choices;
};

// The records behind the list, each as the texts of its columns (amounts and
// counts as plain digits), and the changes; a change refused gives the message
// to tell, one made gives "".
struct TableRecords {
    std::function<std::vector<std::vector<std::string>>()> rows;
    // index == the number of rows appends.
    std::function<std::string(int index, const std::vector<std::string>& values)> put;
    std::function<std::string(int index)> remove;
};

class RecordTable {
  public:
    // Creates the controls on parent (a form or a group box of form).
    RecordTable(ui::Form& form, ui::Container& parent, const std::string& name,
                std::vector<TableColumn> columns, TableRecords records);
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    // The list at (left, top) with rowsInView rows, the fields under it, the
    // buttons to its right.
    void Layout(int left, int top, int rowsInView);
    int Right() const;
    int Bottom() const;

    // The list again from the records; no row marked, the fields emptied.
    void Fill();
    // The list row marked (1 for the first record), 0 for none.
    int Marked() const { return marked_; }

    ui::StringGrid& list;
    std::vector<ui::TextEntry*> fields;
    ui::Button& addButton;      // 追加
    ui::Button& correctButton;  // 訂正
    ui::Button& deleteButton;   // 削除

  private:
    static std::vector<ui::TextEntry*> MakeFields(ui::Container& parent,
                                                  const std::vector<TableColumn>& columns);
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    void ListClick(const ui::MouseInfo& m);
    void Mark(int row);
    bool CheckField(std::size_t col, std::string& value);
    bool CheckFields(std::vector<std::string>& values);
    void FieldEnter(std::size_t col, char32_t& ch);
    void Add();
    void Correct();
    void Delete();
    void Done(const std::string& refusal);

    ui::Form& form_;
    std::vector<TableColumn> columns_;
    TableRecords records_;
    std::vector<std::vector<std::string>> rows_;
    int marked_ = 0;
};

}  // namespace screens
