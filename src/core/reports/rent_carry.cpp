/*
 * Follows rent arrears back through the years saved on disk to find what carries into the open
 * year. Each step opens the year before into a fresh Books. It first gets that year's own carry by
 * going one more year back, then closes the year with ClosingCarry.
 */
#include "core/reports/rent_carry.h"

#include "core/books/file_ops.h"
#include "core/books/messages.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/open_year.h"

namespace morvane {

namespace {

RentCarry CarryInto(const std::string& dataRoot, int year, int yearsBack) {
    // The chain stops after kRentYearsBack years, or at the first year without a control file.
    // That year and all those before it hand on nothing.
    if (yearsBack == 0)
        return {};
    const std::string previous = std::to_string(year - 1);
    Books books;
    SetYearPaths(books, dataRoot, previous);
    if (!DataFilePresent(books.CtrlFile))
        return {};
    SilentMessages quiet;  // no recount: nothing to tell
    LoadYearBooks(books, dataRoot, previous, false, quiet);
    // The inner call runs before ClosingCarry, so the oldest year is closed first and its arrears
    // and advances flow forward year by year.
    return ClosingCarry(books, CarryInto(dataRoot, year - 1, yearsBack - 1));
}

}  // namespace

RentCarry PreviousYearsCarry(const std::string& dataRoot, const Books& books) {
    return CarryInto(dataRoot, ParseInt(books.TargetYear), kRentYearsBack);
}

RentRoll RentRollOnDisk(const std::string& dataRoot, const Books& books, int upTo) {
    return BuildRentRoll(books, upTo, PreviousYearsCarry(dataRoot, books));
}

}  // namespace morvane
