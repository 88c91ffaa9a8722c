#pragma once
// The account list of the account help: the named accounts that are not total
// lines, with their use marks.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/reports/report_grid.h"

namespace morvane {

struct HelpRows {
    // Class, (empty), indent + code, indent + name, memo; one row per account.
    ReportGrid grid;
    // "*" for an account used in the journal, one per row.
    std::vector<std::string> marks;
};

HelpRows AccountHelpRows(const Books& books);

}  // namespace morvane
