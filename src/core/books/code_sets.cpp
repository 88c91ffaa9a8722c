/*
 * Reads a code's two leading digits as a number and tests it against a prefix set: "33A" gives 33,
 * while "3" or "A1" throws ConversionError.
 */
#include "core/books/code_sets.h"

#include "core/books/errors.h"

namespace morvane {

int CodePrefix(std::string_view code) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (code.size() < 2 || !digit(code[0]) || !digit(code[1]))
        throw ConversionError("\"" + std::string(code) + "\" は科目ｺｰﾄﾞではありません");
    return (code[0] - '0') * 10 + (code[1] - '0');
}

bool CodeInSet(std::string_view code, const PrefixSet& set) {
    return set.Has(CodePrefix(code));
}

}  // namespace morvane
