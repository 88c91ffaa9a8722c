#pragma once
// A bank statement file read into dated lines with money in or out. A line that
// cannot be read is kept aside with its line number, never guessed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bank/statement_columns.h"
#include "core/bank/statement_date.h"

namespace morvane {

enum class StatementEncoding { Utf8WithBom, Utf8, Cp932 };

struct StatementLine {
    int lineNumber = 0;
    StatementDate date;
    std::string text;
    long long in = 0, out = 0;  // one of them is zero
};

struct UnreadLine {
    int lineNumber = 0;
    std::string reason;  // what could not be read, for the user
    std::string content;
};

struct Statement {
    StatementEncoding encoding = StatementEncoding::Utf8;
    ColumnMap columns;                     // as detected or as given
    std::vector<std::string> headerNames;  // the fields of the header line
    std::vector<StatementLine> lines;
    std::vector<UnreadLine> unread;
};

// The file's lines as UTF-8; a CP932 line that does not decode is nullopt.
struct DecodedLines {
    StatementEncoding encoding = StatementEncoding::Utf8;
    std::vector<std::optional<std::string>> lines;
};
DecodedLines DecodeStatement(std::string_view bytes);

// The fields of one CSV line, quotes taken off ("" inside quotes is one ").
std::vector<std::string> StatementFields(std::string_view line);

// The first line within the first lines of the file whose names make a complete
// map; else the line that names most columns (two at least), as an incomplete
// map for the user to finish; else an empty map (headerLine 0).
ColumnMap DetectColumns(const DecodedLines& decoded);

// Reads the lines after the header with the given columns, or with the
// detected ones when none are given. A line above it (or the header line
// itself) that reads as a dated amount is listed as unread, never dropped.
Statement ReadStatement(std::string_view bytes, const std::optional<ColumnMap>& columns);

}  // namespace morvane
