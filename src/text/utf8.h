#pragma once
// UTF-8 texts, for the books and for the entry fields alike: code points, their
// positions, and UTF-16 for the routines that count UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

std::string Encode(char32_t ch);

// The code point at s[i], moving i past it; U+FFFD for a bad sequence.
char32_t DecodeAt(std::string_view s, std::size_t& i);

// Every code point; a stray byte counts as one of its own value, so that the
// count agrees with Length and the caret positions of an entry field.
std::vector<char32_t> Decode(std::string_view s);

std::size_t Length(std::string_view s);
// Byte offset of code point n (the end of s when n is past it).
std::size_t Offset(std::string_view s, std::size_t n);
// n code points from code point `from`.
std::string Sub(std::string_view s, std::size_t from, std::size_t n = std::string_view::npos);

// Invalid UTF-8 bytes become U+FFFD; unpaired surrogates are kept as they are.
std::u16string ToUtf16(std::string_view s);
std::string FromUtf16(std::u16string_view s);

}  // namespace utf8
