/*
 * Holds the Enter-key and action-button checks that the input rows share. Each check shows its own
 * message and returns false, or nullptr, on refusal. The callers then stop before anything is
 * written. CheckTypedCodes walks the code and name pairs and leaves the refusal to the caller's
 * AcceptCode callback. That callback can reach ParentAccountAccepted and AccountAcceptedOnSide.
 */
#include "screens/common/entry_checks.h"

#include "core/books/encoding.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_messages.h"

namespace screens {

bool WithinByteLimit(ui::Dialogs& dialogs, const std::string& text, std::size_t limit) {
    // The length is counted in CP932 bytes, so a full-width character counts as two against the
    // limit.
    if (morvane::Cp932Length(text) <= limit)
        return true;
    dialogs.Info("半角相当の" + std::to_string(limit) + "桁を越えています");
    return false;
}

namespace {

// Maps a text fault to its message. None gives an empty string, and so does any value outside the
// enum, through the return after the switch.
const char* TextFaultMessage(morvane::TextFault fault) {
    using morvane::TextFault;
    switch (fault) {
        case TextFault::None:
            return "";
        case TextFault::LineBreak:
            return msg::kLineBreakInText;
        case TextFault::Comma:
            return msg::kCommaInText;
        case TextFault::Quote:
            return msg::kQuoteInText;
        case TextFault::UnpairedQuote:
            return msg::kUnpairedQuote;
        case TextFault::CommaBetweenQuotes:
            return msg::kCommaBetweenQuotes;
    }
    return "";
}

}  // namespace

bool TextKept(ui::Dialogs& dialogs, const std::string& text, FieldWriting writing) {
    // A quoted field and a plain field break on different characters, so the check follows the
    // file's writing of the field.
    const morvane::TextFault fault = writing == FieldWriting::Quoted
                                         ? morvane::FindQuotedFault(text)
                                         : morvane::FindUnquotedFault(text);
    if (fault == morvane::TextFault::None)
        return true;
    dialogs.Info(TextFaultMessage(fault));
    return false;
}

bool TextFieldsKept(ui::Form& form, ui::Dialogs& dialogs, const std::vector<TextField>& fields) {
    // Stops at the first refused field, so only one message is shown and the focus lands there.
    // The later fields are not checked.
    for (const TextField& f : fields) {
        if (!TextKept(dialogs, f.field.Text(), f.writing)) {
            form.FocusControl(f.field);
            return false;
        }
    }
    return true;
}

bool AcceptAmount(ui::Dialogs& dialogs, ui::Edit& field, const std::string& plain,
                  const ui::Edit* debitAmount) {
    // This copy happens only for the credit field, only when the credit field is blank, and only
    // when the debit field holds something. The debit text goes in as it is, already formatted,
    // with no digit check.
    if (debitAmount && plain.empty() && !morvane::Trim(debitAmount->Text()).empty()) {
        field.SetText(debitAmount->Text());
        return true;
    }
    // Only DigitText::Number passes, so an empty text, all zeros and non-digits all get
    // kBadAmount.
    if (morvane::CheckDigitText(plain) != morvane::DigitText::Number) {
        dialogs.Info(msg::kBadAmount);
        return false;
    }
    // For "1234567", the field shows "1,234,567".
    field.SetText(morvane::RightAlignComma(plain, 0));
    return true;
}

bool CheckRowNumber(ui::Dialogs& dialogs, const std::string& text, int count, int& n) {
    // n is left untouched when the digit check fails. When the number is past the end, n already
    // holds the parsed value even though false is returned.
    if (morvane::CheckDigitText(text) != morvane::DigitText::Number) {
        dialogs.Info(msg::kBadSerNo);
        return false;
    }
    n = morvane::ParseInt(text);
    // Equal to count is accepted, so with 5 rows "5" passes and "6" is refused.
    if (n > count) {
        dialogs.Info(msg::kSerNoPastEnd);
        return false;
    }
    return true;
}

bool ParentAccountAccepted(ui::Dialogs& dialogs, const morvane::CodeLookup& found) {
    // The question names only the first three characters of the code; a shorter code is shown
    // whole.
    return dialogs.Confirm(found.code.substr(0, 3) + " は子(孫)があります\n処理していいですか") ==
           ui::Answer::Yes;
}

bool AccountAcceptedOnSide(ui::Dialogs& dialogs, const std::string& side,
                           const morvane::CodeLookup& found) {
    // An empty code and an unknown code both end in the same code-error message after the switch.
    switch (found.kind) {
        case morvane::LookupKind::Parent:
            return ParentAccountAccepted(dialogs, found);
        case morvane::LookupKind::Posting:
            return true;
        case morvane::LookupKind::NoName:
            dialogs.Info(side + "科目名が空白です\n初期設定してください");
            return false;
        case morvane::LookupKind::EmptyCode:
        case morvane::LookupKind::UnknownCode:
            break;
    }
    dialogs.Info(side + "科目ｺｰﾄﾞのあやまり");
    return false;
}

ui::Edit* CheckTypedCodes(const morvane::Books& books, const std::vector<CodeAndName>& sides,
                          const AcceptCode& accept) {
    for (const CodeAndName& side : sides) {
        const morvane::CodeLookup found = morvane::LookupCodeName(books, side.code.Text());
        // An empty code field is skipped, so it is never refused here and its name is left alone.
        if (found.kind == morvane::LookupKind::EmptyCode)
            continue;
        // A code counts as confirmed only when the found name is not empty and equals the trimmed
        // text of the name field. A confirmed code skips the accept callback.
        const bool confirmed = !found.name.empty() && morvane::Trim(side.name.Text()) == found.name;
        if (!confirmed && !accept(side.code, found))
            return &side.code;
        // The name is rewritten even for a confirmed code. Only the first refused field is
        // returned, and the sides after it are not looked at.
        side.name.SetText(found.name);
    }
    return nullptr;
}

}  // namespace screens
