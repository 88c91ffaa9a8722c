#pragma once
// Texts compared the way a person reads them: Unicode compatibility forms folded
// (half-width ﾔﾏﾀﾞ equals full-width ヤマダ, full-width digits equal ASCII), case
// folded, and every space removed.

#include <string>
#include <string_view>

namespace morvane {

// NFKC with case folding, through utf8proc. Invalid UTF-8 comes back as it is.
std::string CompatibilityForm(std::string_view utf8);

// CompatibilityForm without any space (U+0020, U+3000 and the other blanks).
std::string MatchKey(std::string_view utf8);

// Whether the bytes are valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace morvane
