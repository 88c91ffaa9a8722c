#pragma once
// Field splitting, delimiter search, amount alignment, digit and date checks.
// Texts are UTF-8; positions and lengths count UTF-16 code units, 1-based.

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Every field of a line, split at the commas outside quoted stretches (an
// unclosed quote runs to the end of the line).
// A line ending in a comma has an empty last field.
std::vector<std::string> SplitCsvFields(std::string_view s);

// Field n (1-based) of a split line, empty when absent.
const std::string& FieldAt(const std::vector<std::string>& fields, int n);

enum class Extract {
    Found,       // the piece between the delimiters
    EmptyPiece,  // the delimiters enclose nothing
    NoStart,     // start not found: the piece is empty
    NoEnd,       // end not found: the piece runs to the end of s
    OpenQuote,   // a delimiter search met an unclosed quote: out is unchanged
};
// The piece of s between two delimiters.
Extract ExtractBetween(std::string_view s, std::string_view start, std::string_view q,
                       std::string_view end, std::string& out);

enum class Removal { Done, OpenQuote };
// Deletes every occurrence of d (outside quotes when q is given); stops at an
// unclosed quote.
Removal RemoveText(std::string_view d, std::string& s, std::string_view q);

// Removes blanks and control characters (up to U+0020) at both ends.
std::string Trim(std::string_view s);
std::string TrimRight(std::string_view s);

// Amount text without separators, right-aligned to width (0 = as is).
std::string RightAlignPlain(std::string_view text, int width);

// Plain number formatted "#,0", right-aligned to width. Throws ConversionError.
std::string RightAlignComma(std::string_view text, int width);

// Extended value as "#0" and as "#,0" (whole yen, rounded half away from zero).
std::string FormatPlain(long double value);
std::string FormatComma(long double value);

// A plain number text as a value. Throws ConversionError.
long double ParseAmount(std::string_view text);
// A decimal integer text as a value. Throws ConversionError.
int ParseInt(std::string_view text);

enum class DigitText {
    Empty,
    Number,  // digits with a non-zero
    AllZeros,
    NotDigits,  // something other than 0-9
};
DigitText CheckDigitText(std::string_view text);

// A valid date is named by its digit counts: MmDd "04/05", MmD "04/5",
// MDd "4/05", MD "4/5". Only MmDd is the stored form.
enum class MonthDay { Empty, MmDd, MmD, MDd, MD, Invalid };
// febLastDay is "28" or "29".
MonthDay CheckMonthDay(std::string_view text, std::string_view febLastDay);

// A date typed as four digits, "1229", read as MMDD: "12/29". Any other text
// comes back as it is.
std::string SlashedMonthDay(std::string_view text);

// 0 match, the failing pattern position, or -1 for an unclosed quote.
int MatchPattern(std::string_view text, std::string_view pattern);

// Length in UTF-16 code units.
int Utf16Length(std::string_view s);

}  // namespace morvane
