#pragma once
// The chart of accounts as the settings screen changes it: the checks of a
// typed code, which input fields a code leaves open, and registering,
// correcting and deleting an account.

#include <optional>
#include <string>
#include <string_view>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

enum class CodeCheck {
    Ok,
    TooShort,    // fewer than three characters
    NoTopLevel,  // no top-level account for its prefix
    TotalLine,   // a total or computed line
    BadChars,    // third or fourth character not allowed
};
CodeCheck CheckAccountCode(const Books& books, std::string_view code);
// The message of a refused code (empty for Ok).
std::string CodeCheckMessage(CodeCheck check);

// True when the third or fourth character is not allowed: the third must be a
// digit or an ASCII letter and, in a four-character code, not "0"; the fourth
// a digit or an ASCII letter.
bool CheckCodeChars(std::string_view code);

// What the input fields become once a code is confirmed. A field text left
// empty (nullopt) keeps what the field holds.
struct CodeEntry {
    bool registered = false;
    bool nameEditable = true;
    bool openingEditable = false;
    std::optional<std::string> name, opening, memo;
};
// For a code that passed CheckAccountCode.
CodeEntry EntryForCode(const Books& books, std::string_view code);

// The four input fields as they stand.
struct CtrlFields {
    std::string code, name, opening, memo;
};

enum class CtrlMode {
    Correct,  // registers a new code or corrects a registered one
    Delete,
};
enum class ActionResult { Done, Refused };

inline constexpr std::string_view kOpeningError =
    "金額のあやまり\n 1 入力されてない\n 2 数字でない";

// Registers, corrects or deletes the account of fields.code. Questions and
// refusals go through messages; a refusal changes nothing.
ActionResult ApplyCtrlAction(Books& books, CtrlMode mode, const CtrlFields& fields,
                             Messages& messages);

}  // namespace morvane
