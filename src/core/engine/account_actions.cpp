/*
 * Checks a typed account code, decides which settings fields it leaves open, and registers,
 * corrects or deletes accounts in books.CtrlArray. Every lookup goes through FindCtrlCode from the
 * start of the chart. Its index is the found row for a registered code. For a code not yet there,
 * it is the place where a new row is inserted, which keeps the chart in code order. After each
 * change to the chart, levels and opening totals are recomputed through Recompute. ApplyCtrlAction
 * refuses before changing anything when a code or an opening amount fails.
 */
#include "core/engine/account_actions.h"

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/openings.h"

namespace morvane {

namespace {

// Stored in KisyuZanF for an account with no opening balance, as distinct from 0; EntryForCode
// shows it as a blank field.
constexpr Extended kNoOpening = -1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiAlnum(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool InBalanceClass(std::string_view code) {
    return CodeInSet(code, KisyuZanCodes);
}

// index is set even when the match is not exact, so a caller can use it as the insertion point of
// an unregistered code.
bool Registered(const Books& books, std::string_view code, int& index) {
    const CodeSearch found = FindCtrlCode(books, SearchDir::Fwd, code, -1);
    index = found.index;
    return found.result == CodeFound::Exact;
}

// A three-character code with four-character codes already under it.
bool HasCodesBelow(const Books& books, std::string_view code) {
    const CodeSearch found = FindCtrlCode(books, SearchDir::Fwd, code, -1);
    // The search stops on the first code greater than this one; if that code begins with these
    // three characters, as "1521" after "152", a four-character code sits under it.
    return found.result == CodeFound::NextGreater &&
           Trim(books.CtrlArray[found.index].Code).starts_with(code);
}

CodeEntry UnregisteredEntry(const Books& books, const std::string& code) {
    CodeEntry e;
    const bool balance = InBalanceClass(code);
    // A three-character parent of four-character codes leaves openingEditable false; its field
    // shows 0 for the balance class and stays blank otherwise.
    if (code.size() == 3 && HasCodesBelow(books, code)) {
        e.opening = balance ? "0" : "";
        return e;
    }
    e.openingEditable = balance;
    e.opening = balance ? "0" : "";
    return e;
}

// The balance of a field: blank when empty. The field is checked by the caller.
Extended OpeningOf(const std::string& text) {
    const std::string plain = RightAlignPlain(Trim(text), 0);
    return plain.empty() ? kNoOpening : ParseAmount(plain);
}

bool OpeningValid(const std::string& text) {
    const std::string plain = RightAlignPlain(Trim(text), 0);
    const DigitText d = CheckDigitText(plain);
    // An empty field passes and is stored as kNoOpening; a text of all zeros passes too.
    return plain.empty() || d == DigitText::Number || d == DigitText::AllZeros;
}

void StoreCtrlFields(Books& books, int index, const std::string& code, const CtrlFields& f) {
    // A fresh row: every field but code, name, opening and memo keeps its default.
    TCtrlArray a;
    a.Code = StoredCode(code);
    a.Name = f.name;
    a.KisyuZanF = OpeningOf(f.opening);
    a.Memo = f.memo;
    books.CtrlArray[index] = a;
}

void Recompute(Books& books) {
    RecomputeLevels(books);
    SumKisyuZan(books);
}

ActionResult DeleteAccount(Books& books, int index, const std::string& code, Messages& messages) {
    TCtrlArray& a = books.CtrlArray[index];
    // Attr 22 asks for confirmation in place of the in-use check, then reaches the default case
    // and deletes the row.
    if (a.Attr == 22) {
        if (!messages.Confirm("ｺｰﾄﾞ：" + code + " の孫が子ﾚﾍﾞﾙになります。\n実行していいですか。"))
            return ActionResult::Refused;
    } else if (a.CnoUseSu != 0) {
        messages.Info("ｺｰﾄﾞ：" + code + " は使用\n中で削除できません");
        return ActionResult::Refused;
    }
    switch (a.Attr) {
        // An Attr 11 row is emptied, not removed: name (unless a fixed-name code) and memo are
        // cleared, and the opening is reset to 0 for the balance class or to none otherwise.
        case 11:
            if (!CodeInSet(a.Code, FixNameCodes))
                a.Name.clear();
            a.KisyuZanF = InBalanceClass(a.Code) ? 0 : kNoOpening;
            a.Memo.clear();
            return ActionResult::Done;
        case 12:
            messages.Info("ｺｰﾄﾞ：" + code + "は子科目があります\n削除できません");
            return ActionResult::Refused;
        default:
            DeleteCtrlRow(books, index);
            Recompute(books);
            return ActionResult::Done;
    }
}

}  // namespace

// Returns true for a bad code, with lengths in bytes. Under three bytes or a non-alphanumeric
// third byte is bad, and three good bytes pass. Four bytes are bad with a '0' third or a
// non-alphanumeric fourth, and anything longer is bad. For example "12A1" passes and "1201" fails.
bool CheckCodeChars(std::string_view code) {
    if (code.size() < 3 || !IsAsciiAlnum(code[2]))
        return true;
    if (code.size() == 3)
        return false;
    return code.size() != 4 || code[2] == '0' || !IsAsciiAlnum(code[3]);
}

CodeCheck CheckAccountCode(const Books& books, std::string_view code) {
    // The order of the tests picks the message. Length comes first, then two leading digits whose
    // "XX0" code is registered ("152" needs "150"), then total lines, then the characters.
    if (Cp932Length(code) < 3)
        return CodeCheck::TooShort;
    if (!IsDigit(code[0]) || !IsDigit(code[1]))
        return CodeCheck::NoTopLevel;
    int index = 0;
    if (!Registered(books, std::string(code.substr(0, 2)) + "0", index))
        return CodeCheck::NoTopLevel;
    if (CodeInSet(code, TotalLineCodes))
        return CodeCheck::TotalLine;
    return CheckCodeChars(code) ? CodeCheck::BadChars : CodeCheck::Ok;
}

std::string CodeCheckMessage(CodeCheck check) {
    switch (check) {
        case CodeCheck::TooShort:
            return "科目ｺｰﾄﾞ長さの誤りです";
        case CodeCheck::NoTopLevel:
            return "科目ｺｰﾄﾞの左2桁が誤りです";
        case CodeCheck::TotalLine:
            return "この番号は入力できません";
        case CodeCheck::BadChars:
            return "左3桁目か4桁目に不正な文字があります\n4桁コードは左3桁目を0以外にします";
        case CodeCheck::Ok:
            break;
    }
    return "";
}

CodeEntry EntryForCode(const Books& books, std::string_view typed) {
    const std::string code(typed);
    int index = 0;
    if (!Registered(books, code, index))
        return UnregisteredEntry(books, code);
    const TCtrlArray& a = books.CtrlArray[index];
    const bool balance = InBalanceClass(code);
    CodeEntry e;
    e.registered = true;
    // Attr 11 and 12 open the name unless the code has a fixed name. Only an Attr 11 row of the
    // balance class opens the opening; Attr 22 keeps it closed.
    switch (a.Attr) {
        case 11:
        case 12:
            e.nameEditable = !CodeInSet(code, FixNameCodes);
            e.openingEditable = a.Attr == 11 && balance;
            break;
        case 22:
            e.openingEditable = false;
            break;
        default:
            e.openingEditable = balance;
    }
    // A row with an empty name fills no field, so each stays nullopt and the screen keeps what the
    // user typed.
    if (!a.Name.empty()) {
        e.name = a.Name;
        e.opening = a.KisyuZanF == kNoOpening ? "" : FormatComma(a.KisyuZanF);
        e.memo = a.Memo;
    }
    return e;
}

ActionResult ApplyCtrlAction(Books& books, CtrlMode mode, const CtrlFields& fields,
                             Messages& messages) {
    const std::string code = Trim(fields.code);
    int index = 0;
    const bool registered = Registered(books, code, index);
    // Deleting an unregistered code is refused without a message.
    if (mode == CtrlMode::Delete)
        return registered ? DeleteAccount(books, index, code, messages) : ActionResult::Refused;
    // The fields are checked when confirmed; the button may come before that.
    if (!registered) {
        // Only a new code is checked; a registered one is taken as it stands.
        if (const CodeCheck check = CheckAccountCode(books, code); check != CodeCheck::Ok) {
            messages.Info(CodeCheckMessage(check));
            return ActionResult::Refused;
        }
    }
    // Checked before any change, so a refused opening leaves the chart as it was.
    if (!OpeningValid(fields.opening)) {
        messages.Info(std::string(kOpeningError));
        return ActionResult::Refused;
    }
    if (registered) {
        TCtrlArray& a = books.CtrlArray[index];
        a.Name = fields.name;
        a.Memo = fields.memo;
        a.KisyuZanF = OpeningOf(fields.opening);
    } else {
        // index is where the search stopped, which keeps the chart in code order; a negative index
        // appends at the end.
        const int at = index < 0 ? books.CtrlCount : index;
        InsertCtrlRow(books, at);
        StoreCtrlFields(books, at, code, fields);
    }
    Recompute(books);
    return ActionResult::Done;
}

}  // namespace morvane
