#pragma once
// The report screens' text on how far the journal is filled in; the CLI tells
// the same text when it refuses a report.

#include <string>

#include "core/books/swk_file.h"

namespace morvane {

std::string SwkFilledLabel(const SwkExtent& extent);

}  // namespace morvane
