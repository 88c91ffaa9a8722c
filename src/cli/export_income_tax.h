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

// What the tax export is asked: sets "LINE=AMOUNT" for the prompted lines,
// "2:LINE=AMOUNT" for the second period of a year in which the rate changed;
// the method "simplified" (or empty), "2wari" or "3wari".
struct TaxRequest {
    std::vector<std::string> sets;
    std::string method;
    std::string date;
};

// The return as "005 消費税申告書.txt". Line (15) not set takes the taxable
// sales of the books, whose breakdown by tenant and account goes to err.
int ExportTax(const morvane::Books& books, const std::string& dataRoot, const TaxRequest& request,
              PrintingMessages& messages, std::ostream& out, std::ostream& err);

// The same return as e-Tax data, "005 消費税申告書.xtx".
int ExportTaxXtx(const morvane::Books& books, const std::string& dataRoot,
                 const TaxRequest& request, PrintingMessages& messages, std::ostream& out,
                 std::ostream& err);

}  // namespace cli
