/*
 * Turns book values into the shapes that e-Tax base types accept. EtaxText buffers runs of
 * half-width katakana so that their voiced marks compose. It maps any character outside gen:str's
 * blocks to ？ and counts code points for the length cut. Amounts round to whole yen, and era
 * elements get their era code and year from EraNumberOf. Phone numbers are split into digit
 * groups. An element that cannot be formed comes back with no children, so a writer that drops
 * empty elements leaves it out.
 */
#include "core/reports/etax_values.h"

#include <utf8proc.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/books/era.h"
#include "core/books/errors.h"
#include "text/utf8.h"

namespace morvane {

namespace {

bool HalfWidthKana(char32_t c) {
    // The half-width katakana block, including its punctuation and voiced sound marks.
    return c >= 0xFF61 && c <= 0xFF9F;
}

// The blocks of gen:str's pattern.
bool AllowedInStr(char32_t c) {
    struct Block {
        char32_t first, last;
    };
    // Closed code-point ranges; half-width katakana never reach this test because EtaxText
    // collects and converts them first.
    static constexpr Block kBlocks[] = {
        {0x20, 0x7E},     {0xA0, 0xFF},     {0x370, 0x3FF},   {0x400, 0x4FF},   {0x2000, 0x206F},
        {0x2150, 0x218F}, {0x2190, 0x21FF}, {0x2200, 0x22FF}, {0x2460, 0x24FF}, {0x2500, 0x257F},
        {0x25A0, 0x25FF}, {0x3000, 0x303F}, {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x3200, 0x32FF},
        {0x3300, 0x33FF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFF65}, {0xFFA0, 0xFFEF}};
    for (const Block& b : kBlocks)
        if (c >= b.first && c <= b.last)
            return true;
    return false;
}

// ｶﾞ → ガ: NFKC composes the voiced marks of a run of half-width katakana.
std::string FullWidthKana(const std::string& run) {
    utf8proc_uint8_t* out = utf8proc_NFKC(reinterpret_cast<const utf8proc_uint8_t*>(run.c_str()));
    // When utf8proc fails (for example on invalid UTF-8) it returns null, and the run is kept as
    // it was.
    if (out == nullptr)
        return run;
    std::string text(reinterpret_cast<const char*>(out));
    // utf8proc allocates the result with malloc, so the caller frees it after copying.
    std::free(out);
    return text;
}

// Only full-width digits are mapped to ASCII; every other character passes through unchanged.
std::string Digits(std::string_view text) {
    std::string out;
    for (char32_t c : utf8::Decode(text)) {
        if (c >= U'０' && c <= U'９')
            c = U'0' + (c - U'０');
        out += utf8::Encode(c);
    }
    return out;
}

std::vector<std::string> DigitGroups(std::string_view text) {
    // Starts with one empty group, and a non-digit opens a new group only after a filled one, so
    // runs of separators make no empty groups. "03-1234-5678" gives {"03","1234","5678"}, and an
    // input with no digits gives an empty list once the trailing empty group is popped.
    std::vector<std::string> groups(1);
    for (char c : Digits(text)) {
        if (c >= '0' && c <= '9')
            groups.back() += c;
        else if (!groups.back().empty())
            groups.emplace_back();
    }
    if (groups.back().empty())
        groups.pop_back();
    return groups;
}

XmlElement Number(std::string_view name, int value) {
    return Leaf(std::string(kGenPrefix) + std::string(name), std::to_string(value));
}

}  // namespace

std::string EtaxText(std::string_view text, std::size_t maxLength, bool keepLines) {
    std::string out, kana;
    std::size_t count = 0;
    // The limit counts characters after conversion, so a composed ガ counts as one, and once
    // maxLength is reached every later piece is dropped.
    auto put = [&](const std::string& piece) {
        for (char32_t c : utf8::Decode(piece)) {
            if (maxLength > 0 && count == maxLength)
                return;
            out += utf8::Encode(c);
            ++count;
        }
    };
    auto flushKana = [&] {
        if (!kana.empty())
            put(FullWidthKana(kana));
        kana.clear();
    };
    for (char32_t c : utf8::Decode(text)) {
        if (HalfWidthKana(c)) {
            kana += utf8::Encode(c);
            continue;
        }
        flushKana();
        // CR is dropped, so CRLF yields a single space, or a single LF when lines are kept.
        if (c == U'\r')
            continue;
        if (c == U'\n' || c == U'\t')
            put(keepLines && c == U'\n' ? "\n" : " ");
        else
            put(AllowedInStr(c) ? utf8::Encode(c) : "？");
    }
    // A kana run at the end of the text is otherwise never written.
    flushKana();
    return out;
}

std::string YenText(Extended amount) {
    // llround rounds halves away from zero: 1200.5 gives 1201 and -0.5 gives -1.
    return std::to_string(std::llround(amount));
}

XmlElement Yen(std::string name, Extended amount, bool skipZero) {
    const long long yen = std::llround(amount);
    // The test is on the rounded yen, so 0.4 is left out too when skipZero is set.
    return Leaf(std::move(name), skipZero && yen == 0 ? "" : std::to_string(yen));
}

std::optional<EraNumber> EraNumberOf(int year, int month) {
    // 元号を改める政令: 令和は2019年5月1日から。その前の月は平成31年。
    if (year == 2019 && month < 5)
        return EraNumber{4, 31};
    // Only the three names below get a code; any other era name gives none. 元 is year 1.
    const EraOfYear e = EraOf(year);
    static constexpr std::pair<const char*, int> kCodes[] = {{"昭和", 3}, {"平成", 4}, {"令和", 5}};
    for (const auto& [name, code] : kCodes)
        if (e.name == name)
            return EraNumber{code, e.number == "元" ? 1 : std::atoi(e.number.c_str())};
    return std::nullopt;
}

XmlElement EraYearElement(std::string name, int year) {
    XmlElement e = Group(std::move(name), {});
    // The era is taken at December, so 2019 is 令和元 {5, 1} and not 平成.
    if (const auto era = EraNumberOf(year, 12))
        e.Add(Number("era", era->era)).Add(Number("yy", era->year));
    return e;
}

XmlElement EraMonthElement(std::string name, int year, int month) {
    XmlElement e = Group(std::move(name), {});
    const auto era = EraNumberOf(year, month);
    // A month outside 1–12 leaves the group without children.
    if (era && month >= 1 && month <= 12)
        e.Add(Number("era", era->era)).Add(Number("yy", era->year)).Add(Number("mm", month));
    return e;
}

XmlElement EraDateElement(std::string name, int year, int month, int day) {
    XmlElement e = EraMonthElement(std::move(name), year, month);
    // The day is added only when the year and month were formed; the day itself is not
    // range-checked.
    if (!e.children.empty())
        e.Add(Number("dd", day));
    return e;
}

XmlElement MonthDayElement(std::string name, int month, int day) {
    return Group(std::move(name), {Number("mm", month), Number("dd", day)});
}

XmlElement PhoneElement(std::string name, std::string_view phone) {
    std::vector<std::string> g = DigitGroups(phone);
    // A mobile number written without separators: 090-1234-5678.
    if (g.size() == 1 && g[0].size() == 11)
        g = {g[0].substr(0, 3), g[0].substr(3, 4), g[0].substr(7)};
    XmlElement e = Group(std::move(name), {});
    const std::string tel = std::string(kGenPrefix) + "tel";
    // Three groups fill tel1–tel3; two groups are taken as a local number without an area code and
    // fill tel2 and tel3 only. Any other shape leaves the element empty.
    if (g.size() == 3 && g[0].size() <= 6 && g[1].size() <= 4 && g[2].size() <= 4)
        e.Add(Leaf(tel + "1", g[0])).Add(Leaf(tel + "2", g[1])).Add(Leaf(tel + "3", g[2]));
    else if (g.size() == 2 && g[0].size() <= 4 && g[1].size() <= 4)
        e.Add(Leaf(tel + "2", g[0])).Add(Leaf(tel + "3", g[1]));
    return e;
}

std::string XsdDate(std::string_view date) {
    const std::string d(date);
    // Checks the shape only, not the calendar, so "2024/13/40" passes and becomes "2024-13-40".
    const bool shaped = d.size() == 10 && d[4] == '/' && d[7] == '/' &&
                        d.find_first_not_of("0123456789/") == std::string::npos;
    if (!shaped)
        throw ConversionError("作成日は yyyy/MM/dd で指定してください: " + d);
    return d.substr(0, 4) + '-' + d.substr(5, 2) + '-' + d.substr(8, 2);
}

XmlElement Ref(std::string name, std::string id) {
    XmlElement e = Leaf(std::move(name), "");
    e.Attribute("IDREF", std::move(id));
    return e;
}

}  // namespace morvane
