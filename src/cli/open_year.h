#pragma once
// Opening a registered year the way the program does after the start-up dialog.

#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace cli {

// Throws UsageError for a year that is not four digits or not registered.
void OpenRegisteredYear(morvane::Books& books, const std::string& dataRoot, const std::string& year,
                        bool rebuild, morvane::Messages& messages);

}  // namespace cli
