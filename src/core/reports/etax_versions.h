#pragma once
// The versions of the income-tax procedure (RKO0010) and of the statement form
// (KOA220) for each return year. The e-Tax software reads a procedure and form
// pair only as the year it belongs to, so a year is never written with another
// year's procedure unless the user is told.

#include <string>

namespace morvane {

struct IncomeTaxVersions {
    int year = 0;  // the return year (年分)
    const char* procedure = "";
    const char* koa220 = "";
    bool known = true;  // false: the last known year's, for a year not in the table
};

// The year's versions; for a year the table does not hold, the last known year's
// with known false.
IncomeTaxVersions IncomeTaxVersionsOf(int year);

// What the user is told when a year's versions are not known: which were used and
// what to check.
std::string UnknownVersionsText(int year, const IncomeTaxVersions& used);

}  // namespace morvane
