#pragma once
// Whether the open year's asset register follows from the previous year's, and
// what in it the law or the books do not allow.

#include <string>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// The breaks between the previous year's register (its file under dataRoot) and
// the open year's (see RegisterBreaks). Nothing when the previous year has no
// register. A malformed previous register throws ConversionError.
std::vector<std::string> RegisterBreaksWithPreviousYear(const Books& books,
                                                        const std::string& dataRoot);

// One thing the register holds that it should not, at its place in the file.
struct RegisterFinding {
    std::string file;  // the register file
    int line = 0;      // the asset's line in it
    int field = 0;     // the field's number on the line
    std::string message;
};

// The rules of the law the open year's register breaks (AssetRuleBreaks) and the
// account codes that are not in the chart, asset by asset. An asset entered on
// the screen since the file was read is placed at its position in the register.
std::vector<RegisterFinding> RegisterFindings(const Books& books);

// "FILE の 3 行目、5 番目の項目: message", the file named as given.
std::string FindingText(const RegisterFinding& finding, const std::string& file);

// The texts of RegisterFindings, each naming the register's path.
std::vector<std::string> RegisterWarnings(const Books& books);

}  // namespace morvane
