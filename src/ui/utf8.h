#pragma once
// Code-point access to UTF-8 texts: caret positions in entry fields count code points.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::utf8 {

std::vector<char32_t> Decode(std::string_view s);
std::string Encode(char32_t ch);
std::size_t Length(std::string_view s);
// Byte offset of code point n (the end of s when n is past it).
std::size_t Offset(std::string_view s, std::size_t n);
// n code points from code point `from`.
std::string Sub(std::string_view s, std::size_t from, std::size_t n = std::string_view::npos);

}  // namespace ui::utf8
