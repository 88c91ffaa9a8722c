#pragma once
// The fields of one line of a data file, with conversions whose errors name
// the file, the line and the field.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/records.h"

namespace morvane {

// "<path> の 3 行目、11 番目の項目: ": where a reader's error or warning points.
std::string FieldPlace(const std::string& path, int lineNo, int n);

class FieldReader {
  public:
    FieldReader(const std::string& path, int lineNo, std::string_view line);

    // The number of fields on the line.
    int Count() const { return static_cast<int>(fields_.size()); }
    // Refuses a line of fewer than n fields, which the writers never write.
    void RequireFields(int n, std::string_view record) const;
    // Field n (1-based) as written; empty when the line has fewer fields.
    const std::string& Text(int n) const;
    // Field n as a number / an integer / "#,0" text. Throw ConversionError.
    Extended Number(int n) const;
    int Integer(int n) const;
    std::string Comma(int n) const;
    // A piece of field n as an integer.
    int IntegerOf(std::string_view text, int n) const;

    // Field n of a kind written without quotes; refused when it holds a quote,
    // which would have joined the fields after it.
    const std::string& Plain(int n) const;
    // The text of a field written in double quotes (raw: field n as the record
    // takes it, trimmed or not): the enclosing quotes removed, quotes inside
    // kept. Refused when a quote is left open.
    std::string Quoted(int n, std::string_view raw) const;
    std::string Quoted(int n) const { return Quoted(n, Text(n)); }
    // Field n as whole yen of at most 15 digits: a value / "#,0" text.
    Extended Yen(int n) const;
    std::string YenComma(int n) const;

    // Throws the ConversionError of field n.
    [[noreturn]] void Fail(int n, const std::string& why) const;

  private:
    void RequireYen(int n) const;
    // convert(text), its conversion error told with this file, line and field n.
    template <typename Convert>
    auto Converted(int n, std::string_view text, Convert convert) const;

    const std::string& path_;
    int lineNo_;
    std::vector<std::string> fields_;
};

}  // namespace morvane
