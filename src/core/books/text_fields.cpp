/*
 * Low-level text routines shared by the books' readers and writers: splitting comma-separated
 * lines, finding and removing delimiters outside quoted stretches, trimming, parsing and
 * formatting whole-yen amounts, and checking digit strings, month/day dates and character-class
 * patterns. Amount alignment builds on ParseAmount and FormatComma; CheckMonthDay builds on
 * MatchPattern and ExtractBetween. MatchPattern works on UTF-16 code units, and FindOutside8 on
 * UTF-8 bytes.
 */
#include "core/books/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/books/errors.h"
#include "text/utf8.h"

namespace morvane {

namespace {

// Quote-aware search shared by the UTF-16 (positions) and the UTF-8 (fast) forms.
// `cont` tells a unit that never starts a character.
template <typename Str, typename Cont>
int FindOutsideIn(const Str& d, const Str& s, int from, const Str& q, int last, Cont cont) {
    // Positions are 1-based; last of 0, or past the end, means search to the end of s.
    const int n = static_cast<int>(s.size());
    if (last == 0 || last > n)
        last = n;
    if (from < 1)
        from = 1;
    const int dl = static_cast<int>(d.size());
    // An empty delimiter is never found.
    if (dl == 0)
        return 0;
    const int hi = last - dl + 1;
    auto matchesAt = [&](int i) { return s.compare(i - 1, dl, d) == 0; };
    for (int i = from; i <= hi; ++i) {
        // A unit that only continues a character is skipped, so a match can start only at a
        // character's first unit.
        if (cont(s[i - 1]))
            continue;
        // Only the first unit of q acts as the quote. A quoted stretch is stepped over whole; a
        // quote with no closing one before last gives -1.
        if (!q.empty() && s[i - 1] == q[0]) {
            int j = i + 1;
            while (j <= last && s[j - 1] != q[0]) ++j;
            if (j > last)
                return -1;
            i = j;  // continue after the closing quote
            continue;
        }
        // E.g. d ",", q "\"", s a"b,c",d: the comma at 4 is inside quotes, so the result is 7.
        if (matchesAt(i))
            return i;
    }
    return 0;
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool Utf8Cont(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
bool LowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool HighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// Positions here are byte positions in the UTF-8 text.
int FindOutside8(std::string_view d, std::string_view s, int from, std::string_view q, int last) {
    return FindOutsideIn(d, s, from, q, last, Utf8Cont);
}

}  // namespace

int Utf16Length(std::string_view s) {
    return static_cast<int>(utf8::ToUtf16(s).size());
}

// E.g. a,"b,c", gives three fields: a, "b,c" with its quotes kept, and an empty one. An empty line
// gives one empty field.
std::vector<std::string> SplitCsvFields(std::string_view s) {
    // One pass: quoted stretches hide their commas; an unclosed quote runs to the
    // end of the line.
    std::vector<std::string> fields;
    fields.reserve(16);
    std::size_t begin = 0;
    for (;;) {
        std::size_t i = begin;
        bool comma = false;
        while (i < s.size()) {
            if (s[i] == '"') {
                const std::size_t close = s.find('"', i + 1);
                if (close == std::string_view::npos) {
                    i = s.size();
                    break;
                }
                i = close + 1;
            } else if (s[i] == ',') {
                comma = true;
                break;
            } else {
                ++i;
            }
        }
        fields.emplace_back(s.substr(begin, i - begin));
        if (!comma)
            break;
        begin = i + 1;
    }
    return fields;
}

const std::string& FieldAt(const std::vector<std::string>& fields, int n) {
    // A static empty string lets an absent field be returned by reference.
    static const std::string empty;
    return n >= 1 && n <= static_cast<int>(fields.size()) ? fields[n - 1] : empty;
}

// Positions are UTF-8 byte positions. E.g. s "04/05" with start "/" finds it at 3, so the piece
// starts at 4 and is "05"; with only end "/" the piece is "04".
Extract ExtractBetween(std::string_view s, std::string_view start, std::string_view q,
                       std::string_view end, std::string& out) {
    int begin = 1;
    if (!start.empty()) {
        int p = FindOutside8(start, s, 1, q, 0);
        if (p == -1)
            return Extract::OpenQuote;
        if (p == 0) {
            // NoStart clears out, while OpenQuote returns leaving out untouched.
            out.clear();
            return Extract::NoStart;
        }
        begin = p + static_cast<int>(start.size());
    }
    Extract result = Extract::Found;
    int stop = static_cast<int>(s.size()) + 1;  // one past the piece
    if (!end.empty()) {
        // The end is searched from where the piece starts, so it cannot match inside the start
        // delimiter.
        int p = FindOutside8(end, s, begin, q, 0);
        if (p == -1)
            return Extract::OpenQuote;
        if (p == 0)
            result = Extract::NoEnd;
        else
            stop = p;
    }
    out = stop > begin ? std::string(s.substr(begin - 1, stop - begin)) : std::string();
    if (out.empty())
        result = Extract::EmptyPiece;
    return result;
}

Removal RemoveText(std::string_view d, std::string& s, std::string_view q) {
    if (d.empty())
        return Removal::Done;
    // Without a quote, output is built in one pass: "1,234,567" becomes "1234567".
    if (q.empty()) {
        // The common case (thousands separators): one pass, no per-character compare.
        std::size_t hit = s.find(d);
        if (hit == std::string::npos)
            return Removal::Done;
        std::string out;
        out.reserve(s.size());
        std::size_t i = 0;
        for (; hit != std::string::npos; i = hit + d.size(), hit = s.find(d, i))
            out.append(s, i, hit - i);
        out.append(s, i);
        s = std::move(out);
        return Removal::Done;
    }
    std::size_t i = 0;
    while (i < s.size()) {
        // A quoted stretch, quotes included, is stepped over whole and nothing in it is removed.
        if (!q.empty() && s.compare(i, q.size(), q) == 0) {
            std::size_t j = s.find(q, i + q.size());
            if (j == std::string::npos)
                return Removal::OpenQuote;
            i = j + q.size();
        } else if (s.compare(i, d.size(), d) == 0) {
            // i does not advance after an erase, so adjacent occurrences are all removed.
            s.erase(i, d.size());
        } else {
            ++i;
        }
    }
    return Removal::Done;
}

std::string Trim(std::string_view s) {
    // Only bytes up to 0x20 are trimmed; UTF-8 multibyte characters use bytes from 0x80 up and are
    // never touched.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return std::string(s.substr(0, e));
}

namespace {

// Width is in UTF-16 code units: "1234" at width 6 gives two spaces then 1234, and at width 3
// gives "###".
std::string AlignRight(std::string text, int width) {
    if (width == 0)
        return text;
    const int len = Utf16Length(text);
    if (width < len)
        return std::string(width, '#');
    return std::string(width - len, ' ') + text;
}

std::string WithoutCommas(std::string_view text) {
    std::string plain(text);
    RemoveText(",", plain, "");
    return Trim(plain);
}

}  // namespace

// Commas are removed without checking the rest is a number.
std::string RightAlignPlain(std::string_view text, int width) {
    if (text.empty())
        return "";
    return AlignRight(WithoutCommas(text), width);
}

std::string RightAlignComma(std::string_view text, int width) {
    if (text.empty())
        return "";
    // The text must be a plain number; commas make ParseAmount throw. "1234.5" is rounded to
    // "1,235".
    return AlignRight(FormatComma(ParseAmount(Trim(text))), width);
}

long double ParseAmount(std::string_view text) {
    std::string t = Trim(text);
    std::size_t i = 0;
    // One optional sign, digits, then an optional point and fraction; "1." is accepted, while "."
    // and "" have no digits and throw.
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != t.size())
        throw ConversionError("\"" + std::string(text) + "\" は数値ではありません");
    // Whole yen of up to 18 digits are exact as integers; strtold is the slow path.
    if (digits <= 18 && t.find('.') == std::string::npos) {
        long long v = 0;
        // from_chars does not accept a leading '+', so it is skipped.
        std::from_chars(t.data() + (t[0] == '+'), t.data() + t.size(), v);
        return static_cast<long double>(v);
    }
    return std::strtold(t.c_str(), nullptr);
}

int ParseInt(std::string_view text) {
    std::string t = Trim(text);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    // At most 10 digits after the sign, so strtoll cannot overflow before the int range check;
    // "2147483648" throws.
    bool ok = i < t.size() && t.size() - i <= 10;
    for (std::size_t k = i; ok && k < t.size(); ++k) ok = t[k] >= '0' && t[k] <= '9';
    long long v = ok ? std::strtoll(t.c_str(), nullptr, 10) : 0;
    if (!ok || v > INT32_MAX || v < INT32_MIN)
        throw ConversionError("\"" + std::string(text) + "\" は整数ではありません");
    return static_cast<int>(v);
}

std::string FormatPlain(long double value) {
    long double r = std::round(value);
    // A value that rounds to zero, -0.4 for one, gives "0" rather than "-0".
    if (r == 0)
        return "0";
    // Below 1e18 the rounded value fits in long long; anything larger goes through snprintf.
    if (std::fabs(r) < 1e18L) {
        char digits[24];
        auto res = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(r));
        return std::string(digits, res.ptr);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0Lf", r);
    return buf;
}

std::string FormatComma(long double value) {
    std::string plain = FormatPlain(value);
    const bool neg = plain[0] == '-';
    std::string digits = neg ? plain.substr(1) : plain;
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit whose count of following digits is a multiple of three:
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return neg ? "-" + out : out;
}

DigitText CheckDigitText(std::string_view text) {
    if (text.empty())
        return DigitText::Empty;
    bool nonZero = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return DigitText::NotDigits;
        if (c != '0')
            nonZero = true;
    }
    // "000" is AllZeros; a sign or blank makes the text NotDigits.
    return nonZero ? DigitText::Number : DigitText::AllZeros;
}

MonthDay CheckMonthDay(std::string_view text, std::string_view febLastDay) {
    if (text.empty())
        return MonthDay::Empty;
    // The whole text must be digits, one slash, digits, and nothing after.
    if (MatchPattern(text, "N/NZ") != 0)
        return MonthDay::Invalid;
    // Three to five characters, so "4/5" up to "04/05".
    if (text.size() < 3 || text.size() > 5)
        return MonthDay::Invalid;
    std::string mon, day;
    ExtractBetween(text, "", "", "/", mon);
    ExtractBetween(text, "/", "", "", day);
    if (mon.size() > 2 || day.size() > 2)
        return MonthDay::Invalid;
    const int m = std::atoi(mon.c_str()), d = std::atoi(day.c_str());
    // Months 1 to 13 are accepted.
    if (m < 1 || m > 13)
        return MonthDay::Invalid;
    int maxDay = 31;
    if (m == 2)
        maxDay = std::atoi(std::string(febLastDay).c_str());
    else if (m == 4 || m == 6 || m == 9 || m == 11)
        maxDay = 30;
    // E.g. "4/31" is Invalid since April has 30 days.
    if (d < 1 || d > maxDay)
        return MonthDay::Invalid;
    if (mon.size() == 2)
        return day.size() == 2 ? MonthDay::MmDd : MonthDay::MmD;
    return day.size() == 2 ? MonthDay::MDd : MonthDay::MD;
}

std::string SlashedMonthDay(std::string_view text) {
    // Only exactly four ASCII digits get a slash; "123" or "12/29" come back unchanged.
    const bool fourDigits = text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) {
                                return c >= '0' && c <= '9';
                            });
    if (!fourDigits)
        return std::string(text);
    return std::string(text.substr(0, 2)) + "/" + std::string(text.substr(2));
}

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsAlpha(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsSymbol(char16_t c) {
    return c < 0x80 &&
           std::u16string_view(u"#$%()*+,-./:;<=>?@[]_{|}").find(c) != std::u16string_view::npos;
}

// Units of one surrogate pair at t, or 0.
std::size_t PairAt(const std::u16string& s, std::size_t t) {
    // 2 for a high surrogate followed by a low one, so a lone surrogate never counts.
    return t + 1 < s.size() && HighSurrogate(s[t]) && LowSurrogate(s[t + 1]) ? 2 : 0;
}

// Units consumed by one class letter at t (greedy); -1 for an unclosed quote.
long ConsumeClass(char16_t cls, const std::u16string& s, std::size_t t) {
    std::size_t i = t;
    auto run = [&](auto pred) {
        while (i < s.size() && pred(s[i])) ++i;
    };
    switch (cls) {
        case u'N':
            run(IsDigit);
            break;
        case u'A':
            run(IsAlpha);
            break;
        case u'X':
            run([](char16_t c) { return IsAlpha(c) || IsDigit(c); });
            break;
        case u'B':
            run([](char16_t c) { return c == u' '; });
            break;
        case u'K':
            run(IsSymbol);
            break;
        case u'L':
            // L takes one or more quoted stretches in a row, quotes included.
            while (i < s.size() && s[i] == u'"') {
                std::size_t j = s.find(u'"', i + 1);
                if (j == std::u16string::npos)
                    return -1;
                i = j + 1;
            }
            break;
        // W takes characters outside the Basic Multilingual Plane, which UTF-16 stores as
        // surrogate pairs.
        case u'W':
            while (std::size_t k = PairAt(s, i)) i += k;
            break;
        // M takes ASCII letters, digits and surrogate pairs mixed.
        case u'M':
            for (;;) {
                if (std::size_t k = PairAt(s, i))
                    i += k;
                else if (i < s.size() && (IsAlpha(s[i]) || IsDigit(s[i])))
                    ++i;
                else
                    break;
            }
            break;
        default:
            // Any other pattern unit matches itself once, as '/' does in "N/NZ".
            if (i < s.size() && s[i] == cls)
                ++i;
    }
    return static_cast<long>(i - t);
}

}  // namespace

int MatchPattern(std::string_view text, std::string_view pattern) {
    const std::u16string s = utf8::ToUtf16(text), pat = utf8::ToUtf16(pattern);
    // An empty text matches only an empty pattern; otherwise position 1 is reported.
    if (s.empty())
        return pat.empty() ? 0 : 1;
    std::size_t t = 0;
    for (std::size_t p = 0; p < pat.size(); ++p) {
        const int pos = static_cast<int>(p) + 1;
        // Z is the only item that matches the end of the text; any other item there fails at its
        // position.
        if (t == s.size())
            return pat[p] == u'Z' ? 0 : pos;
        // Z before the end fails, so "4/05x" against "N/NZ" gives 4.
        if (pat[p] == u'Z')
            return pos;
        long used = ConsumeClass(pat[p], s, t);
        if (used < 0)
            return -1;
        if (used == 0)
            return pos;
        t += static_cast<std::size_t>(used);
    }
    // Text left over after the pattern is accepted; only a final Z demands the end.
    return 0;
}

}  // namespace morvane
