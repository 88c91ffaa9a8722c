/*
 * Reads one amount cell of a bank statement into whole yen. Empty text gives Kind::Empty, and a
 * plain number with an optional sign, yen marks and commas gives Kind::Value. Anything else gives
 * Kind::Unreadable.
 */
#include "core/bank/statement_amount.h"

#include <string>

#include "core/books/match_text.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

bool TakePrefix(std::string& s, std::string_view prefix) {
    if (!s.starts_with(prefix))
        return false;
    s.erase(0, prefix.size());
    return true;
}

void RemoveAll(std::string& s, std::string_view piece) {
    // The search restarts from the same place, since erasing shifts the rest back.
    for (std::size_t at = s.find(piece); at != std::string::npos; at = s.find(piece, at))
        s.erase(at, piece.size());
}

}  // namespace

StatementAmount ParseStatementAmount(std::string_view text) {
    std::string s = Trim(CompatibilityForm(Trim(text)));
    if (s.empty())
        return {};
    bool negative = false;
    // The || stops at the first sign found, so at most one sign is taken: "▲5,400" leaves "5,400".
    for (std::string_view minus : {"-", "−", "▲", "△"}) negative = negative || TakePrefix(s, minus);
    // A plus is only taken when there is no minus.
    if (!negative)
        TakePrefix(s, "+");
    // These are removed wherever they are: "¥12,000円" leaves "12000".
    for (std::string_view yen : {"¥", "\\", "円", ",", " "}) RemoveAll(s, yen);
    constexpr std::size_t kMaxDigits = 13;
    // At most 13 digits, so std::stoll cannot overflow; a sign alone, "12.5" or "1e3" is
    // Unreadable.
    if (s.empty() || s.size() > kMaxDigits ||
        s.find_first_not_of("0123456789") != std::string::npos)
        return {StatementAmount::Kind::Unreadable, 0};
    const long long value = std::stoll(s);
    return {StatementAmount::Kind::Value, negative ? -value : value};
}

}  // namespace morvane
