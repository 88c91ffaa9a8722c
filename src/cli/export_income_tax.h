#pragma once
// export income and export tax: the income breakdown by tenant and the
// consumption-tax return, written as their screens write them.

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "core/books/books.h"
#include "core/reports/month_choice.h"

namespace cli {

// A deposit booking that differs from the agreed deposit is taken from the
// journal, as the screen's Yes; each one is told on err.
int ExportIncome(const morvane::Books& books, const std::string& dataRoot,
                 const morvane::MonthChoice& month, const std::string& date,
                 PrintingMessages& messages, std::ostream& out, std::ostream& err);

// sets: "LINE=AMOUNT" for the prompted lines, "2:LINE=AMOUNT" for the second
// period of a year in which the rate changed. Line (15) not set takes the
// taxable sales of the books, whose breakdown by tenant and account goes to err.
int ExportTax(const morvane::Books& books, const std::string& dataRoot,
              const std::vector<std::string>& sets, const std::string& date,
              PrintingMessages& messages, std::ostream& out, std::ostream& err);

}  // namespace cli
