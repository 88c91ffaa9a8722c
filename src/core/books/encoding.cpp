#include "core/books/encoding.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "text/utf8.h"

namespace morvane {

namespace {

// The CP932 mapping as the C library's iconv has it, read once into two tables:
// converting a file character by character through iconv is far slower than
// a table look-up, and the tables give exactly iconv's answers.
class Cp932Tables {
  public:
    Cp932Tables() {
        iconv_t dec = iconv_open("UTF-16LE", "CP932");
        iconv_t enc = iconv_open("CP932", "UTF-16LE");
        if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert CP932");
        for (int b = 0x80; b < 0x100; ++b) {
            const char in[1] = {static_cast<char>(b)};
            if (char16_t cp = DecodeBytes(dec, in, 1))
                single_[b] = cp;
            else
                lead_[b] = true;
        }
        for (int lead = 0x80; lead < 0x100; ++lead) {
            if (!lead_[lead])
                continue;
            for (int trail = 0x40; trail < 0x100; ++trail) {
                const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (char16_t cp = DecodeBytes(dec, in, 2))
                    double_[lead << 8 | trail] = cp;
            }
        }
        for (int b = 0x80; b < 0x100; ++b)
            if (single_[b])
                Learn(enc, single_[b]);
        for (char16_t cp : double_)
            if (cp)
                Learn(enc, cp);
        iconv_close(dec);
        iconv_close(enc);
    }

    // Appends the CP932 bytes of a BMP code point; false when CP932 has none.
    bool Encode(char32_t cp, std::string& out) const {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            return true;
        }
        if (cp > 0xFFFF || !encode_[cp])
            return false;
        const std::uint16_t code = encode_[cp];
        if (code > 0xFF)
            out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        return true;
    }

    // The code point of the character at bytes[i], advancing i; 0 when it does not decode.
    char16_t Decode(std::string_view bytes, std::size_t& i) const {
        const auto b = static_cast<unsigned char>(bytes[i++]);
        if (b < 0x80)
            return b == 0 ? 0xFFFF : b;  // NUL is kept apart from "invalid"
        if (single_[b])
            return single_[b];
        if (!lead_[b] || i >= bytes.size())
            return 0;
        return double_[b << 8 | static_cast<unsigned char>(bytes[i++])];
    }

  private:
    static char16_t DecodeBytes(iconv_t cd, const char* in, std::size_t n) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        char buf[8];
        char* dst = buf;
        std::size_t srcLeft = n, dstLeft = sizeof buf;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft ||
            dst - buf != 2)
            return 0;
        return static_cast<char16_t>(static_cast<unsigned char>(buf[0]) |
                                     static_cast<unsigned char>(buf[1]) << 8);
    }

    // Which bytes iconv writes for the code point (it picks among duplicates).
    void Learn(iconv_t cd, char16_t cp) {
        if (encode_[cp])
            return;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {static_cast<char>(cp & 0xFF), static_cast<char>(cp >> 8)};
        char* src = in;
        char buf[4];
        char* dst = buf;
        std::size_t srcLeft = 2, dstLeft = sizeof buf;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            return;
        const auto* u = reinterpret_cast<unsigned char*>(buf);
        encode_[cp] = dst - buf == 1 ? u[0] : static_cast<std::uint16_t>(u[0] << 8 | u[1]);
    }

    std::array<char16_t, 256> single_{};
    std::array<bool, 256> lead_{};
    std::array<char16_t, 65536> double_{};
    std::array<std::uint16_t, 65536> encode_{};
};

const Cp932Tables& Tables() {
    static const auto tables = std::make_unique<Cp932Tables>();
    return *tables;
}

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Writes the UTF-8 of a BMP code point at p and returns the end.
char* PutUtf8(char16_t cp, char* p) {
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | cp >> 6);
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xE0 | cp >> 12);
        *p++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
    if (IsAscii(utf8))
        return std::string(utf8);
    const Cp932Tables& t = Tables();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A character CP932 cannot hold is written as "?".
        if (!t.Encode(utf8::DecodeAt(utf8, i), out))
            out += '?';
    }
    return out;
}

std::string CharactersOutsideCp932(std::string_view utf8) {
    std::string missing;
    if (IsAscii(utf8))
        return missing;
    const Cp932Tables& t = Tables();
    std::string scratch;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        if (t.Encode(utf8::DecodeAt(utf8, i), scratch))
            continue;
        const std::string_view ch = utf8.substr(start, i - start);
        if (missing.find(ch) == std::string::npos)
            missing.append(ch);
    }
    return missing;
}

std::string AsCp932Keeps(std::string_view utf8) {
    std::string text;
    Cp932ToUtf8(Utf8ToCp932(utf8), text);
    return text;
}

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    if (IsAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    const Cp932Tables& t = Tables();
    // A CP932 character of one or two bytes never takes more than three in UTF-8.
    out.resize(bytes.size() * 3);
    char* p = out.data();
    for (std::size_t i = 0; i < bytes.size();) {
        const char16_t cp = t.Decode(bytes, i);
        if (cp == 0) {
            out.clear();
            return false;
        }
        p = PutUtf8(cp == 0xFFFF ? 0 : cp, p);
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return true;
}

std::size_t Cp932Length(std::string_view utf8) {
    return Utf8ToCp932(utf8).size();
}

}  // namespace morvane
