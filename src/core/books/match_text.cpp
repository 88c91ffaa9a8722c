/*
 * Builds comparison keys from UTF-8 text through utf8proc. CompatibilityForm maps the text to NFKC
 * with case folding, and MatchKey then walks its code points and keeps all but spaces and tabs.
 * IsValidUtf8 walks the text the same way and only reports whether the walk reached the end.
 */
#include "core/books/match_text.h"

#include <utf8proc.h>

#include <cstdlib>

namespace morvane {

namespace {

std::string Mapped(std::string_view utf8, int options) {
    utf8proc_uint8_t* out = nullptr;
    const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                            static_cast<utf8proc_ssize_t>(utf8.size()), &out,
                                            static_cast<utf8proc_option_t>(options));
    // On a utf8proc error the input comes back as it was.
    if (n < 0)
        return std::string(utf8);
    std::string result(reinterpret_cast<const char*>(out), static_cast<std::size_t>(n));
    // utf8proc_map allocates the result with malloc, so it is released with free once copied.
    std::free(out);
    return result;
}

}  // namespace

std::string CompatibilityForm(std::string_view utf8) {
    return Mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD);
}

namespace {

// Calls onChar(code point, its bytes) for each character; false at the first
// invalid sequence.
template <class F>
bool ForEachCodePoint(std::string_view text, F onChar) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t ch = 0;
        const utf8proc_ssize_t len = utf8proc_iterate(p, left, &ch);
        if (len <= 0)
            return false;
        onChar(ch,
               std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len)));
        p += len;
        left -= len;
    }
    return true;
}

}  // namespace

std::string MatchKey(std::string_view utf8) {
    const std::string folded = CompatibilityForm(utf8);
    std::string key;
    key.reserve(folded.size());
    ForEachCodePoint(folded, [&](utf8proc_int32_t ch, std::string_view bytes) {
        // Drops every character in the Unicode space-separator category (U+0020, U+3000 and
        // others), and tab as well.
        if (utf8proc_category(ch) != UTF8PROC_CATEGORY_ZS && ch != '\t')
            key.append(bytes);
    });
    return key;
}

bool IsValidUtf8(std::string_view bytes) {
    // Empty text counts as valid.
    return ForEachCodePoint(bytes, [](utf8proc_int32_t, std::string_view) {});
}

}  // namespace morvane
