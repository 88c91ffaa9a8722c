#pragma once
// UTF-8 <-> UTF-16 for the routines that count UTF-16 code units.

#include <string>
#include <string_view>

namespace morvane {

// Decodes the code point at s[i] and moves i past it; U+FFFD for a bad sequence.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);

// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

// The first n characters (code points) of a UTF-8 text.
std::string FirstChars(std::string_view s, int n);

}  // namespace morvane
