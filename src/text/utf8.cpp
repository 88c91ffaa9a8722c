/*
 * Holds UTF-8 helpers on byte strings for encoding, decoding, counting and slicing by character,
 * and converting to and from UTF-16. Character counts are counts of bytes that are not 10xxxxxx.
 * The two decoders treat bad input differently. DecodeAt yields U+FFFD, while Decode passes each
 * bad byte through as its own value.
 */
#include "text/utf8.h"

namespace utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx, i.e. 0x80 to 0xBF.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence that starts with c; a stray byte counts as one.
std::size_t SequenceLength(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 1;
}

}  // namespace

std::string Encode(char32_t ch) {
    std::string out;
    // For example, U+3042 becomes E3 81 82: 0xE0 | 0x3, then 0x80 | 0x01, then 0x80 | 0x02.
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

char32_t DecodeAt(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80)
        return c;
    // A lead byte between 0x80 and 0xBF, or above 0xF4, is rejected. The mask 0x3F >> extra keeps
    // 5, 4 or 3 payload bits.
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || c > 0xF4)
        return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A truncated or broken sequence gives U+FFFD. i stays after the bytes already read, so a
        // caller's loop continues from there.
        if (i >= s.size() || !IsContinuation(static_cast<unsigned char>(s[i])))
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A sequence cut off by the end of the string, or by a byte that is not a continuation, is
        // emitted as the lead byte alone. The next byte is then read again as a new start.
        std::size_t n = SequenceLength(c);
        if (i + n > s.size())
            n = 1;
        // The mask 0x7F >> n keeps 5 bits for n = 2, 4 for n = 3 and 3 for n = 4.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if (!IsContinuation(cc)) {
                n = 1;
                cp = c;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Returns the byte index of character n, or s.size() when n is past the end. In "2023年", Offset(s,
// 4) is 4.
std::size_t Offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (; i < s.size() && n > 0; --n) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

// The end is found within the rest of the string. Sub("2023年", 0, 4) gives "2023", and npos means
// to the end.
std::string Sub(std::string_view s, std::size_t from, std::size_t n) {
    const std::size_t begin = Offset(s, from);
    const std::size_t end =
        n == std::string_view::npos ? s.size() : begin + Offset(s.substr(begin), n);
    return std::string(s.substr(begin, end - begin));
}

std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = DecodeAt(s, i);
        // Code points above 0xFFFF become surrogate pairs: U+1F600 minus 0x10000 is 0xF600, giving
        // D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // Only a high surrogate followed by a low one is combined. A lone surrogate is encoded on
        // its own value.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        out += Encode(cp);
    }
    return out;
}

}  // namespace utf8
