/*
 * Turns what the user typed for a let area into either an exact decimal number of square metres or
 * a fault text. ReadLetArea narrows full-width characters, drops one unit suffix, and checks the
 * digits and the comma grouping. It then strips leading and trailing zeros and checks the integer
 * part against seven digits after rounding with RoundedMetres. EnterLetArea gives the text stored
 * for the entry, and RoundedMetres rounds the decimal text digit by digit without floating point.
 */
#include "core/books/let_area.h"

#include <algorithm>
#include <array>

namespace morvane {

namespace {

// The statement's box holds seven digits before the point (KOA220 ANF00430).
constexpr std::size_t kIntegerDigits = 7;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Full-width digits, point, comma, m and spaces as ASCII; blanks dropped.
std::string Narrowed(std::string_view text) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> kWide = {
        {{"．", "."}, {"，", ","}, {"ｍ", "m"}, {"２", "2"}, {"　", ""}, {"\t", ""}}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // ０..９ are EF BC 90..99.
        if (text.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 2]) >= 0x90 &&
            static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            out += static_cast<char>('0' + (static_cast<unsigned char>(text[i + 2]) - 0x90));
            i += 3;
            continue;
        }
        bool replaced = false;
        for (auto [wide, narrow] : kWide)
            if (text.compare(i, wide.size(), wide) == 0) {
                out += narrow;
                i += wide.size();
                replaced = true;
                break;
            }
        if (replaced)
            continue;
        if (text[i] != ' ')
            out += text[i];
        ++i;
    }
    return out;
}

bool DropSuffix(std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size() ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    text.erase(text.size() - suffix.size());
    return true;
}

// "1,200" and "1200" but not "1,20" nor "12,00,0".
bool GroupsOfThree(std::string_view digits) {
    if (digits.find(',') == std::string_view::npos)
        return !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
    const std::size_t first = digits.find(',');
    if (first == 0 || first > 3)
        return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const bool comma = (i >= first) && ((i - first) % 4 == 0);
        if (comma ? digits[i] != ',' : !IsDigit(digits[i]))
            return false;
    }
    return (digits.size() - first) % 4 == 0;
}

// Chooses the fault from the user's original text: a count of places or rooms, tsubo, or anything
// else.
std::string WhyNotMetres(std::string_view text) {
    for (std::string_view unit : {"台", "区画", "室", "戸"})
        if (text.find(unit) != std::string_view::npos)
            return "貸付面積は㎡の数で入れます（台数・室数は「室数（区画）」に入れます）";
    if (text.find("坪") != std::string_view::npos)
        return "貸付面積は㎡の数で入れます（坪は㎡に直します：1坪＝400/121㎡）";
    return "貸付面積は㎡の数だけを入れます（例 52.3㎡、1,200㎡）";
}

}  // namespace

LetArea ReadLetArea(std::string_view text) {
    std::string s = Narrowed(text);
    if (s.empty())
        return {};
    // Only one suffix is dropped, so "1200㎡" and "52.3m2" (spaces already gone) both reach the
    // digit checks bare.
    for (std::string_view unit : {"㎡", "m2", "m²", "平方メートル", "平米"})
        if (DropSuffix(s, unit))
            break;
    const std::size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    // "1." with nothing after the point is refused, as is any non-digit left after the unit, such
    // as "約" or "×6".
    if (!GroupsOfThree(whole) || (point != std::string::npos && fraction.empty()) ||
        !std::all_of(fraction.begin(), fraction.end(), IsDigit))
        return {"", WhyNotMetres(text)};
    std::string digits;
    std::copy_if(whole.begin(), whole.end(), std::back_inserter(digits), IsDigit);
    // Leading zeros go but one digit always stays: "007" becomes "7" and "000" becomes "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string metres = fraction.empty() ? digits : digits + "." + fraction;
    // The limit is checked on the value rounded to two decimals, while the exact text is what is
    // kept. "9999999.995" rounds to "10000000", which has eight digits, and is refused.
    const std::string boxed = RoundedMetres(metres, 2);
    if (boxed.substr(0, boxed.find('.')).size() > kIntegerDigits)
        return {"", "貸付面積は 9,999,999.99㎡ までです（決算書の欄は整数7桁です）"};
    return {std::move(metres), ""};
}

LetAreaEntry EnterLetArea(std::string_view text) {
    const LetArea area = ReadLetArea(text);
    if (!area.fault.empty())
        return {"", area.fault};
    return {area.metres.empty() ? "" : area.metres + "㎡", ""};
}

// Rounds half up by the first dropped digit, and a carry can run through the 9s and add a digit.
// For "9.995" with 2 decimals the digits "999" carry to "1000", which becomes "10" once trailing
// zeros go. Text with no more decimals than asked comes back unchanged.
std::string RoundedMetres(const std::string& metres, int decimals) {
    const std::size_t point = metres.find('.');
    if (point == std::string::npos ||
        metres.size() - point - 1 <= static_cast<std::size_t>(decimals))
        return metres;
    std::string digits = metres.substr(0, point) + metres.substr(point + 1, decimals);
    const bool up = metres[point + 1 + decimals] >= '5';
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace morvane
