#pragma once
// UTF-8 in memory, CP932 (Windows Shift-JIS) on disk.

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// CP932 bytes of a UTF-8 text; a character CP932 cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

// The characters of a UTF-8 text that CP932 cannot hold, each once, in order.
std::string CharactersOutsideCp932(std::string_view utf8);

// The text as a CP932 file gives it back: "?" for each character it cannot hold.
std::string AsCp932Keeps(std::string_view utf8);

// UTF-8 text of CP932 bytes. Returns false when the bytes do not decode.
bool Cp932ToUtf8(std::string_view bytes, std::string& out);

// Length of the text in CP932 bytes (half-width 1, full-width 2).
std::size_t Cp932Length(std::string_view utf8);

}  // namespace morvane
