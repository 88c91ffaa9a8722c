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

}  // namespace morvane
