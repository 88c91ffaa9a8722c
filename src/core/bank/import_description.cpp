#include "core/bank/import_description.h"

#include "core/books/encoding.h"
#include "text/utf8.h"

namespace morvane {

namespace {

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (std::size_t at = s.find(what); at != std::string::npos;
         at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

bool StartsLikeFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t").find(text.front()) != std::string_view::npos;
}

bool IsControl(char32_t ch) {
    return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch == 0x2028 || ch == 0x2029;
}

}  // namespace

std::string FillPattern(std::string_view pattern, int month, std::string_view bankText,
                        std::string_view tenant) {
    std::string out(pattern);
    ReplaceAll(out, "{月}", std::to_string(month) + "月");
    ReplaceAll(out, "{借主}", tenant);
    ReplaceAll(out, "{摘要}", bankText);
    return out;
}

std::string SafeOutsideText(std::string_view text) {
    std::string safe = WithoutControls(text);
    // A control removed in front of "=" must not leave a formula behind.
    if (StartsLikeFormula(text) || StartsLikeFormula(safe))
        safe.insert(0, "'");
    // The journal file quotes its descriptions and holds no quote inside one.
    ReplaceAll(safe, "\"", "＂");
    return safe;
}

std::string WithoutControls(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t ch = utf8::DecodeAt(text, i);
        if (!IsControl(ch))
            out.append(text.substr(start, i - start));
    }
    return out;
}

FittedText FitBytes(std::string_view text, std::size_t limit) {
    if (Cp932Length(text) <= limit)
        return {std::string(text), false};
    std::string out;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        utf8::DecodeAt(text, i);
        const std::string_view ch = text.substr(start, i - start);
        const std::size_t width = Cp932Length(ch);
        if (bytes + width > limit)
            break;
        bytes += width;
        out.append(ch);
    }
    return {out, true};
}

}  // namespace morvane
