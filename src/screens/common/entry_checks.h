#pragma once
// Checks of the Enter key that the journal's input row and the model input
// row share: the length limit, the amounts, the row number and the question
// on an account with sub-accounts.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/books/account_codes.h"
#include "ui/ui.h"

namespace screens {

// The text within limit Shift-JIS bytes; otherwise "半角相当の" + limit +
// "桁を越えています" is shown.
bool WithinByteLimit(ui::Dialogs& dialogs, const std::string& text, std::size_t limit);

// How the files put a text field down: without quotes (a name, a voucher,
// company data) or between them (a description, a memo, a tenant's name).
enum class FieldWriting { Plain, Quoted };

// A typed or pasted text that its file can keep as it is; otherwise the message
// that says why is shown (a comma, a quote, an odd quote, a comma inside the
// quotes, a line break) and false is returned, so a save never meets it.
bool TextKept(ui::Dialogs& dialogs, const std::string& text, FieldWriting writing);

// The text fields of an input row, checked when its action button is clicked
// (the button can be clicked without Enter in them): false after the message,
// with the focus on the first one refused.
struct TextField {
    ui::Edit& field;
    FieldWriting writing;
};
bool TextFieldsKept(ui::Form& form, ui::Dialogs& dialogs, const std::vector<TextField>& fields);

// Enter on an amount field, its text without commas: the field is written
// "#,0", or an empty credit amount takes the debit amount (debitAmount given
// for the credit field only). False after the amount message.
bool AcceptAmount(ui::Dialogs& dialogs, ui::Edit& field, const std::string& plain,
                  const ui::Edit* debitAmount);

// A row number typed into a 連番 field: digits, not all zeros, not above count.
// False after the message.
bool CheckRowNumber(ui::Dialogs& dialogs, const std::string& text, int count, int& n);

// An account with sub-accounts is used only when the user says so.
bool ParentAccountAccepted(ui::Dialogs& dialogs, const morvane::CodeLookup& found);

// A code that names an account, with the parent's question answered Yes; tells
// why a code is refused ("借方科目ｺｰﾄﾞのあやまり" with side "借方").
bool AccountAcceptedOnSide(ui::Dialogs& dialogs, const std::string& side,
                           const morvane::CodeLookup& found);

// An action button clicked with codes typed but never confirmed by Enter: each
// code field that holds a code is checked by `accept` (which tells why it
// refuses), unless the name shown beside it is already that code's name; the
// name then follows the code. The field refused, or nullptr.
struct CodeAndName {
    ui::Edit& code;
    ui::Edit& name;
};
using AcceptCode = std::function<bool(ui::Edit& code, const morvane::CodeLookup& found)>;
ui::Edit* CheckTypedCodes(const morvane::Books& books, const std::vector<CodeAndName>& sides,
                          const AcceptCode& accept);

}  // namespace screens
