#include "core/books/field_reader.h"

#include "core/books/errors.h"
#include "core/books/text_fields.h"

namespace morvane {

FieldReader::FieldReader(const std::string& path, int lineNo, std::string_view line)
    : path_(path), lineNo_(lineNo), fields_(SplitCsvFields(line)) {}

const std::string& FieldReader::Text(int n) const {
    return FieldAt(fields_, n);
}

void FieldReader::Fail(int n, const std::string& why) const {
    throw ConversionError(path_ + " の " + std::to_string(lineNo_) + " 行目、" + std::to_string(n) +
                          " 番目の項目: " + why);
}

template <typename Convert>
auto FieldReader::Converted(int n, std::string_view text, Convert convert) const {
    try {
        return convert(text);
    } catch (const ConversionError& e) {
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

}  // namespace morvane
