#pragma once
// Whether the open year's asset register follows from the previous year's.

#include <string>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// The breaks between the previous year's register (its file under dataRoot) and
// the open year's (see RegisterBreaks). Nothing when the previous year has no
// register. A malformed previous register throws ConversionError.
std::vector<std::string> RegisterBreaksWithPreviousYear(const Books& books,
                                                        const std::string& dataRoot);

// What the register read for the open year holds that the books cannot use: an
// acquisition after the year, an account code not in the chart. Each names the
// file, the line and the field.
std::vector<std::string> RegisterWarnings(const Books& books);

}  // namespace morvane
