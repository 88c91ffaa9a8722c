/*
 * Builds one CSV line by appending fields, each followed by a comma; every appender returns the
 * line itself so calls chain, and Empty(3) appends ",,,".
 */
#include "core/reports/csv_line.h"

#include "core/books/text_fields.h"

namespace morvane {

CsvLine& CsvLine::Bare(std::string_view text) {
    text_ += text;
    text_ += ',';
    return *this;
}

CsvLine& CsvLine::Quoted(std::string_view text) {
    text_ += '"';
    text_ += text;
    text_ += "\",";
    return *this;
}

CsvLine& CsvLine::Amount(std::string_view shown) {
    return Bare(RightAlignPlain(shown, 0));
}

CsvLine& CsvLine::Empty(int count) {
    text_.append(count, ',');
    return *this;
}

}  // namespace morvane
