#pragma once
// The input row of a journal row: the two sides (code, name, amount) and the
// description. The journal, the model registration and the bank import each
// hold one (the bank import only the counter side and the description) and
// check and move through it alike.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/account_codes.h"
#include "screens/common/entry_checks.h"
#include "ui/ui.h"

namespace screens {

enum class RowPart {
    DebitCode,
    DebitName,
    DebitAmount,
    CreditCode,
    CreditName,
    CreditAmount,
    Description
};

struct EntryRow {
    ui::Edit* debitCode = nullptr;
    ui::Edit* debitName = nullptr;
    ui::Edit* debitAmount = nullptr;
    ui::Edit* creditCode = nullptr;
    ui::Edit* creditName = nullptr;
    ui::Edit* creditAmount = nullptr;
    ui::Edit* description = nullptr;

    // The part the field is, when it belongs to the row.
    std::optional<RowPart> PartOf(const ui::Control& field) const;
    // The fields the row has, in its order.
    std::vector<ui::Edit*> Fields() const;
    // Every field of the row emptied.
    void Clear() const;
    // The name and amount of a side emptied (its code left empty by the user).
    void ClearSide(bool debit) const;
    // The names and the description, checked when the action button is clicked.
    std::vector<TextField> TextFields() const;
};

// The most CP932 bytes a part holds.
std::size_t PartLimit(RowPart part);
// How the files write the free-text parts; nothing for codes and amounts.
std::optional<FieldWriting> PartWriting(RowPart part);
bool IsAmountPart(RowPart part);

// Enter's checks of a part's typed text: an amount without its commas, the
// byte limit (the part's own unless limit is given), a text its file keeps.
// The checked text, or nothing after the message.
std::optional<std::string> EnterChecked(ui::Dialogs& dialogs, RowPart part,
                                        const std::string& typed, std::size_t limit = 0);

// Where CTRL+← goes from a part: the field before it, the read-only names
// passed over; from the debit code, `before` (the field ahead of the row).
ui::Edit* FieldLeftOf(const EntryRow& row, RowPart part, ui::Edit* before);

// The two keys an input field handles: CTRL+← and Enter, each taken from the key.
void InputKeyDown(ui::Key& key, ui::Modifiers mods, const std::function<void()>& ctrlLeft,
                  const std::function<void()>& enter);

// A side's code confirmed as the journal confirms it: an empty code is refused
// with side + "科目ｺｰﾄﾞが空白です\n確認してください", any other code as
// AccountAcceptedOnSide decides. The account's name, or nothing after the message.
std::optional<std::string> AcceptedSideName(ui::Dialogs& dialogs, const std::string& side,
                                            const morvane::CodeLookup& found);

}  // namespace screens
