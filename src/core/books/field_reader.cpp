/*
 * Splits one line into fields once, at construction, and converts them on request. Every failure
 * goes through Fail, which throws a ConversionError whose message starts with FieldPlace: the
 * file, the line and the 1-based field number. Converted wraps a parser so that the parser's own
 * ConversionError is thrown again with that place. Yen and YenComma first check the whole-yen form
 * of at most 15 digits, then convert.
 */
#include "core/books/field_reader.h"

#include "core/books/errors.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"

namespace morvane {

// path_ keeps a reference to path, so the caller's string must outlive the reader.
FieldReader::FieldReader(const std::string& path, int lineNo, std::string_view line)
    : path_(path), lineNo_(lineNo), fields_(SplitCsvFields(line)) {}

const std::string& FieldReader::Text(int n) const {
    return FieldAt(fields_, n);
}

std::string FieldPlace(const std::string& path, int lineNo, int n) {
    return path + " の " + std::to_string(lineNo) + " 行目、" + std::to_string(n) + " 番目の項目: ";
}

void FieldReader::Fail(int n, const std::string& why) const {
    throw ConversionError(FieldPlace(path_, lineNo_, n) + why);
}

void FieldReader::RequireFields(int n, std::string_view record) const {
    // The error points at the first missing field, Count() + 1.
    if (Count() < n)
        Fail(Count() + 1, std::string(record) + "の項目が足りません（" + std::to_string(Count()) +
                              " 個、" + std::to_string(n) + " 個必要です）");
}

template <typename Convert>
auto FieldReader::Converted(int n, std::string_view text, Convert convert) const {
    try {
        return convert(text);
    } catch (const ConversionError& e) {
        // Fail never returns, so this branch needs no return value.
        Fail(n, e.what());
    }
}

Extended FieldReader::Number(int n) const {
    return Converted(n, Text(n), [](std::string_view t) { return ParseAmount(t); });
}

int FieldReader::Integer(int n) const {
    return IntegerOf(Text(n), n);
}

int FieldReader::IntegerOf(std::string_view text, int n) const {
    return Converted(n, text, [](std::string_view t) { return ParseInt(t); });
}

std::string FieldReader::Comma(int n) const {
    return Converted(n, Text(n), [](std::string_view t) { return RightAlignComma(t, 0); });
}

const std::string& FieldReader::Plain(int n) const {
    const std::string& text = Text(n);
    if (std::string why = UnquotedFault(text); !why.empty())
        Fail(n, Shown(text) + " " + why);
    return text;
}

std::string FieldReader::Quoted(int n, std::string_view raw) const {
    std::string_view inner = raw;
    // A field without a leading quote is checked as it is. One that opens with a quote must also
    // end with one, and a lone quote of size 1 counts as unclosed.
    if (!raw.empty() && raw.front() == '"') {
        if (raw.size() < 2 || raw.back() != '"')
            Fail(n, Shown(raw) + " の引用符が閉じていません");
        inner = raw.substr(1, raw.size() - 2);
    }
    // The writer puts quotes inside down in pairs; an odd one left the last
    // stretch open (the split can end a field nowhere else).
    if (FindQuotedFault(inner) != TextFault::None)
        Fail(n, Shown(raw) + " の引用符が閉じていません");
    return std::string(inner);
}

void FieldReader::RequireYen(int n) const {
    if (!IsFileAmount(Text(n)))
        Fail(n, Shown(Text(n)) + " は15桁までの円単位の金額ではありません");
}

Extended FieldReader::Yen(int n) const {
    RequireYen(n);
    return Number(n);
}

std::string FieldReader::YenComma(int n) const {
    RequireYen(n);
    return Comma(n);
}

}  // namespace morvane
