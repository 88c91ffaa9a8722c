/*
 * Builds and cleans the descriptions of imported rows. FillPattern expands a rule's placeholders.
 * PatternOfDescription goes the other way, turning a hand-written description back into a pattern
 * by putting {摘要}, {借主} and {月} where the bank text, a tenant name and the month appear.
 * SafeOutsideText and WithoutControls strip control characters, VisibleControls shows them
 * escaped, and FitBytes cuts UTF-8 text to a CP932 byte limit. Texts are walked character by
 * character with utf8::DecodeAt, which advances the index past each character.
 */
#include "core/bank/import_description.h"

#include <cstdio>

#include "core/books/encoding.h"
#include "text/utf8.h"

namespace morvane {

namespace {

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that holds the searched text is
    // not replaced again.
    for (std::size_t at = s.find(what); at != std::string::npos;
         at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

bool StartsLikeFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t").find(text.front()) != std::string_view::npos;
}

bool IsDigitBefore(const std::string& s, std::size_t at) {
    if (at == 0)
        return false;
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    const char32_t ch = utf8::DecodeAt(s, start);
    return (ch >= '0' && ch <= '9') || (ch >= U'０' && ch <= U'９');
}

// "4月" or "４月" becomes {月}, never the 2月 inside 12月.
void ReplaceMonth(std::string& s, int month) {
    std::string fullWidth;
    // Full-width digits are U+FF10 plus the digit: month 12 gives "１２".
    for (char d : std::to_string(month)) fullWidth += utf8::Encode(U'０' + (d - '0'));
    for (const std::string& digits : {std::to_string(month), fullWidth}) {
        const std::string what = digits + "月";
        for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) {
            if (IsDigitBefore(s, at))
                continue;
            s.replace(at, what.size(), "{月}");
        }
    }
}

bool IsControl(char32_t ch) {
    return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch == 0x2028 || ch == 0x2029;
}

// The income breakdown gives a row to the tenant whose name begins the
// description: "5月分家賃 {借主}" becomes "{借主} 5月分家賃".
void TenantFirst(std::string& pattern) {
    constexpr std::string_view tenant = "{借主}";
    if (pattern.starts_with(tenant))
        return;
    // One adjoining space goes with the name: half-width before full-width, and for each width the
    // space before the name before the one after. "5月分家賃 {借主}" loses " {借主}", then gains "{借主} "
    // in front.
    std::size_t from = pattern.find(tenant), to = from + tenant.size();
    for (std::string_view space : {" ", "　"}) {
        if (std::string_view(pattern).substr(0, from).ends_with(space)) {
            from -= space.size();
            break;
        }
        if (std::string_view(pattern).substr(to).starts_with(space)) {
            to += space.size();
            break;
        }
    }
    pattern.erase(from, to - from);
    pattern.insert(0, std::string(tenant) + " ");
}

}  // namespace

std::string FillPattern(std::string_view pattern, int month, std::string_view bankText,
                        std::string_view tenant) {
    std::string out(pattern);
    // The bank text goes in last, so a {月} or {借主} inside it stays as written.
    ReplaceAll(out, "{月}", std::to_string(month) + "月");
    ReplaceAll(out, "{借主}", tenant);
    ReplaceAll(out, "{摘要}", bankText);
    return out;
}

DescriptionPattern PatternOfDescription(std::string_view description, int month,
                                        std::string_view bankText,
                                        const std::vector<std::string>& tenants) {
    DescriptionPattern out;
    const std::string bank = SafeOutsideText(bankText);
    // A description that is just the bank text, as SetDescription would store it, becomes the bare
    // {摘要}.
    if (description == FitBytes(bank).text) {
        out.pattern = "{摘要}";
        return out;
    }
    out.pattern = std::string(description);
    // An empty bank text would match at every position.
    if (!bank.empty())
        ReplaceAll(out.pattern, bank, "{摘要}");
    // Only the first name of the list found in the description is used; empty names are skipped.
    for (const std::string& name : tenants) {
        if (name.empty() || out.pattern.find(name) == std::string::npos)
            continue;
        ReplaceAll(out.pattern, name, "{借主}");
        out.tenant = name;
        TenantFirst(out.pattern);
        break;
    }
    // The month goes last, after the bank text is already {摘要}, so the bank text's digits are left
    // alone.
    ReplaceMonth(out.pattern, month);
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

std::string VisibleControls(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t ch = utf8::DecodeAt(text, i);
        if (!IsControl(ch)) {
            out.append(text.substr(start, i - start));
            continue;
        }
        char shown[8];
        std::snprintf(shown, sizeof shown, ch < 0x80 ? "\\x%02X" : "\\u%04X",
                      static_cast<unsigned>(ch));
        out += shown;
    }
    return out;
}

FittedText FitBytes(std::string_view text, std::size_t limit) {
    // Within the limit, the text comes back whole and cut stays false.
    if (Cp932Length(text) <= limit)
        return {std::string(text), false};
    std::string out;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        utf8::DecodeAt(text, i);
        const std::string_view ch = text.substr(start, i - start);
        const std::size_t width = Cp932Length(ch);
        // The first character that would pass the limit ends the text, so a 2-byte character after
        // 39 bytes leaves 39.
        if (bytes + width > limit)
            break;
        bytes += width;
        out.append(ch);
    }
    return {out, true};
}

}  // namespace morvane
