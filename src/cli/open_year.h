#pragma once
// Opening a registered year the way the program does after the start-up dialog.

#include <memory>
#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/books/year_lock.h"

namespace cli {

enum class YearUse {
    Read,     // reports and checks: a year open elsewhere is read as last saved
    Rebuild,  // recounts and saves: the year must be free, and stays taken
    Change,   // read as saved, changed and saved: the year must be free, and stays taken
};

// Throws UsageError for a year that is not four digits or not registered, and
// YearInUse when a rebuild or a change finds the year open in another process. A read of a
// year in use elsewhere is noted on stderr. The lock returned (Rebuild and Change) is
// held until it is destroyed.
std::unique_ptr<morvane::YearLock> OpenRegisteredYear(morvane::Books& books,
                                                      const std::string& dataRoot,
                                                      const std::string& year, YearUse use,
                                                      morvane::Messages& messages);

}  // namespace cli
