/*
 * Implements the shared input row of a journal row. The row maps its edit fields to parts, lists
 * the fields it has, and clears them. Per-part rules give the byte limits and the file writing.
 * EnterChecked uses those rules for the Enter key, and FieldLeftOf uses the part order for CTRL+←.
 * A row may leave fields null; Fields and Clear skip them, as the bank import's row needs.
 */
#include "screens/common/entry_row.h"

#include "core/books/text_fields.h"

namespace screens {

std::optional<RowPart> EntryRow::PartOf(const ui::Control& field) const {
    // A null member never matches, because the address of a real field is never null.
    const std::pair<ui::Edit*, RowPart> parts[] = {
        {debitCode, RowPart::DebitCode},     {debitName, RowPart::DebitName},
        {debitAmount, RowPart::DebitAmount}, {creditCode, RowPart::CreditCode},
        {creditName, RowPart::CreditName},   {creditAmount, RowPart::CreditAmount},
        {description, RowPart::Description},
    };
    for (const auto& [edit, part] : parts)
        if (edit == &field)
            return part;
    return std::nullopt;
}

std::vector<ui::Edit*> EntryRow::Fields() const {
    std::vector<ui::Edit*> fields;
    // The null check drops the fields a row does not have, so callers get only live fields, in the
    // row's order.
    for (ui::Edit* e :
         {debitCode, debitName, debitAmount, creditCode, creditName, creditAmount, description})
        if (e)
            fields.push_back(e);
    return fields;
}

void EntryRow::Clear() const {
    for (ui::Edit* e : Fields()) e->SetText("");
}

void EntryRow::ClearSide(bool debit) const {
    (debit ? debitName : creditName)->SetText("");
    (debit ? debitAmount : creditAmount)->SetText("");
}

// Fields yields only the row's own members, so PartOf always finds a part here. Codes and amounts
// have no writing and are left out.
std::vector<TextField> EntryRow::TextFields() const {
    std::vector<TextField> fields;
    for (ui::Edit* e : Fields())
        if (const auto writing = PartWriting(*PartOf(*e)))
            fields.push_back({*e, *writing});
    return fields;
}

// Names may take 20 bytes, amounts 8, the description 40, and every other part (the codes) 4.
std::size_t PartLimit(RowPart part) {
    switch (part) {
        case RowPart::DebitName:
        case RowPart::CreditName:
            return 20;
        case RowPart::DebitAmount:
        case RowPart::CreditAmount:
            return 8;
        case RowPart::Description:
            return 40;
        default:
            return 4;
    }
}

std::optional<FieldWriting> PartWriting(RowPart part) {
    switch (part) {
        case RowPart::DebitName:
        case RowPart::CreditName:
            return FieldWriting::Plain;
        case RowPart::Description:
            return FieldWriting::Quoted;
        default:
            return std::nullopt;
    }
}

bool IsAmountPart(RowPart part) {
    return part == RowPart::DebitAmount || part == RowPart::CreditAmount;
}

std::optional<std::string> EnterChecked(ui::Dialogs& dialogs, RowPart part,
                                        const std::string& typed, std::size_t limit) {
    // An amount goes through RightAlignPlain before its length is measured, so with its commas
    // gone "12,345,678" fits the limit of 8.
    const std::string text = IsAmountPart(part) ? morvane::RightAlignPlain(typed, 0) : typed;
    // A limit of 0 stands for the part's own limit.
    if (!WithinByteLimit(dialogs, text, limit ? limit : PartLimit(part)))
        return std::nullopt;
    // Codes and amounts have no writing, so for them only the byte limit applies.
    if (const auto writing = PartWriting(part); writing && !TextKept(dialogs, text, *writing))
        return std::nullopt;
    return text;
}

// From DebitAmount, the move goes to debitCode, passing over debitName; from CreditCode, it goes
// to debitAmount. A name part itself gives nullptr.
ui::Edit* FieldLeftOf(const EntryRow& row, RowPart part, ui::Edit* before) {
    switch (part) {
        case RowPart::DebitCode:
            return before;
        case RowPart::DebitAmount:
            return row.debitCode;
        case RowPart::CreditCode:
            return row.debitAmount;
        case RowPart::CreditAmount:
            return row.creditCode;
        case RowPart::Description:
            return row.creditAmount;
        default:
            return nullptr;
    }
}

void InputKeyDown(ui::Key& key, ui::Modifiers mods, const std::function<void()>& ctrlLeft,
                  const std::function<void()>& enter) {
    // Only Ctrl alone matches, so Ctrl+Shift+← is not taken. The key is set to None before the
    // callback, so the field never handles it itself.
    if (key == ui::Key::Left && mods == ui::Ctrl) {
        key = ui::Key::None;
        ctrlLeft();
    } else if (key == ui::Key::Enter) {
        key = ui::Key::None;
        enter();
    }
}

std::optional<std::string> AcceptedSideName(ui::Dialogs& dialogs, const std::string& side,
                                            const morvane::CodeLookup& found) {
    // An empty code is refused here with its own message, before AccountAcceptedOnSide would give
    // the general code error.
    if (found.kind == morvane::LookupKind::EmptyCode) {
        dialogs.Info(side + "科目ｺｰﾄﾞが空白です\n確認してください");
        return std::nullopt;
    }
    if (!AccountAcceptedOnSide(dialogs, side, found))
        return std::nullopt;
    return found.name;
}

}  // namespace screens
