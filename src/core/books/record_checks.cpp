/*
 * Decides whether values held in memory can go into the data files and read back equal, and words
 * the reason when they cannot. The amount, code and date checks answer yes or no. The text checks
 * name a fault, which FileWhy turns into the end of a Japanese sentence and Shown prefixes with
 * the quoted text. FindSwkRowFault runs these checks over one journal row in a fixed order and
 * reports only the first fault it meets.
 */
#include "core/books/record_checks.h"

#include <cmath>
#include <utility>

#include "core/books/text_fields.h"
#include "text/utf8.h"

namespace morvane {

namespace {

constexpr int kMaxDigits = 15;  // every such amount is exact in an Extended
constexpr int kShownChars = 40;

bool IsHalfDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsCodeChar(char c) {
    return IsHalfDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool IsFileAmount(std::string_view text) {
    const std::string t = Trim(text);
    // An optional sign is skipped. A lone sign or an empty text leaves nothing after it and is
    // refused.
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size())
        return false;
    std::size_t significant = 0;
    for (; i < t.size(); ++i) {
        if (!IsHalfDigit(t[i]))
            return false;
        // Leading zeros are not counted: "000123" has 3 significant digits, and "0" has none, so
        // it passes.
        if (significant > 0 || t[i] != '0')
            ++significant;
    }
    return significant <= kMaxDigits;
}

bool IsModelAmountPlaceholder(std::string_view text) {
    return text.starts_with("--");
}

bool IsWholeYen(Extended value) {
    // Below 1e15 a whole value has at most 15 digits, the same bound IsFileAmount puts on what is
    // read.
    return std::isfinite(value) && value == std::round(value) && std::fabs(value) < 1e15L;
}

bool IsAccountCode(std::string_view code) {
    if (code.size() != 3 && code.size() != 4)
        return false;
    if (!IsHalfDigit(code[0]) || !IsHalfDigit(code[1]))
        return false;
    // The trailing blank of a stored three-digit code fails this loop, so a code is checked
    // trimmed, as FindSwkRowFault does.
    for (std::size_t i = 2; i < code.size(); ++i)
        if (!IsCodeChar(code[i]))
            return false;
    return true;
}

std::string CodeOrderFault(const std::string& stored, const std::string& prevStored) {
    // The order is bytewise: "101 " comes before "1010" because the blank sorts below any digit.
    if (prevStored.empty() || prevStored < stored)
        return "";
    const std::string shown = "科目ｺｰﾄﾞ " + Shown(Trim(stored));
    if (stored == prevStored)
        return shown + " が重複しています";
    return shown + " が前の科目ｺｰﾄﾞ " + Shown(Trim(prevStored)) +
           " より小さく、ｺｰﾄﾞ順ではありません";
}

TextFault FindUnquotedFault(std::string_view text) {
    // A quote is told first: a comma read from a file came with one.
    if (text.find('"') != std::string_view::npos)
        return TextFault::Quote;
    if (text.find(',') != std::string_view::npos)
        return TextFault::Comma;
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return TextFault::LineBreak;
    return TextFault::None;
}

TextFault FindQuotedFault(std::string_view text) {
    // A line break is reported before any quote problem, wherever it stands.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return TextFault::LineBreak;
    bool afterOdd = false;  // between an odd quote and its partner
    bool commaThere = false;
    // Each quote toggles the state, so 'a"b,c"d' sets commaThere and 'a"b' ends with afterOdd
    // still true.
    for (char c : text) {
        if (c == '"')
            afterOdd = !afterOdd;
        else if (c == ',' && afterOdd)
            commaThere = true;
    }
    if (afterOdd)
        return TextFault::UnpairedQuote;
    return commaThere ? TextFault::CommaBetweenQuotes : TextFault::None;
}

namespace {

std::string FileWhy(TextFault fault) {
    switch (fault) {
        case TextFault::None:
            return "";
        case TextFault::LineBreak:
            return "に改行があります";
        case TextFault::Comma:
            return "にカンマがあります";
        case TextFault::Quote:
            return "に引用符があります";
        case TextFault::UnpairedQuote:
            return "に対になっていない引用符があります";
        case TextFault::CommaBetweenQuotes:
            return "に引用符で囲んだカンマがあります";
    }
    return "";
}

}  // namespace

std::string QuotedFault(std::string_view text) {
    return FileWhy(FindQuotedFault(text));
}

std::string UnquotedFault(std::string_view text) {
    return FileWhy(FindUnquotedFault(text));
}

std::string Shown(std::string_view text) {
    const std::string head = utf8::Sub(text, 0, kShownChars);
    // utf8::Sub cuts by characters, so a head with fewer bytes than the text shows that it was
    // cut, and the ellipsis is added.
    return "\"" + head + (head.size() < text.size() ? "…" : "") + "\"";
}

SwkRowFault FindSwkRowFault(const TSwkArray& row, std::string_view febLastDay) {
    using Item = SwkRowFault::Item;
    const std::pair<Item, const std::string*> plain[] = {
        {Item::Fusen, &row.Fusen},       {Item::SerNo, &row.SerNo},
        {Item::DenNo, &row.DenNo},       {Item::MonDay, &row.MonDay},
        {Item::KariCode, &row.KariCode}, {Item::KariName, &row.KariName},
        {Item::KasiCode, &row.KasiCode}, {Item::KasiName, &row.KasiName}};
    // The fields written without quotes are checked first, in row order. Comnt follows under the
    // quoted rules, which allow paired quotes.
    for (auto [item, text] : plain)
        if (std::string why = UnquotedFault(*text); !why.empty())
            return {item, Shown(*text) + " " + why};
    if (std::string why = QuotedFault(row.Comnt); !why.empty())
        return {Item::Comnt, Shown(row.Comnt) + " " + why};

    const std::string md = Trim(row.MonDay);
    // An empty date marks a comment row and is not checked. Without a known year, February is
    // allowed its 29th.
    if (!md.empty() && CheckMonthDay(md, febLastDay.empty() ? "29" : febLastDay) != MonthDay::MmDd)
        return {Item::MonDay, "月/日 " + Shown(md) + " は正しくありません"};
    const struct {
        Item codeItem, kinItem;
        const std::string& code;
        const std::string& kin;
    } sides[] = {{Item::KariCode, Item::KariKin, row.KariCode, row.KariKin},
                 {Item::KasiCode, Item::KasiKin, row.KasiCode, row.KasiKin}};
    // The debit side is checked whole before the credit side, so a debit fault hides any credit
    // one.
    for (const auto& side : sides) {
        const std::string code = Trim(side.code);
        const std::string amount = RightAlignPlain(side.kin, 0);
        if (!code.empty() && !IsAccountCode(code))
            return {side.codeItem, Shown(code) + " は科目ｺｰﾄﾞではありません"};
        // Posting needs a month and an amount for every code.
        if (!code.empty() && md.empty())
            return {side.codeItem,
                    "月/日のない行（ｺﾒﾝﾄ行）に科目ｺｰﾄﾞ " + Shown(code) + " があります"};
        if (!amount.empty() && !IsFileAmount(amount))
            return {side.kinItem, Shown(amount) + " は15桁までの円単位の金額ではありません"};
        // A side may carry an amount and no code; only a code with no amount is refused.
        if (!code.empty() && amount.empty())
            return {side.kinItem, "科目ｺｰﾄﾞ " + Shown(code) + " の金額がありません"};
    }
    // A result of Item::None converts to false, meaning the row can be written.
    return {};
}

}  // namespace morvane
