/*
 * Gives the settings the year's blue-return deduction choices from the law's table, and keeps a
 * stored choice the year lacks in that list so it stays selectable.
 */
#include "core/books/blue_deduction.h"

#include <algorithm>

#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "core/law/blue_return.h"

namespace morvane {

std::vector<std::string> DeductionChoices(int year) {
    return BlueDeductionChoices(year);
}

std::vector<std::string> DeductionChoicesShowing(const std::string& targetYear,
                                                 const std::string& held) {
    int year = 0;
    // A TargetYear that does not parse, empty included, gives year 0; an empty held text is never
    // appended, and a held one already offered is not added twice.
    try {
        year = ParseInt(targetYear);
    } catch (const ConversionError&) {
        year = 0;  // no year open: the choices of the oldest years
    }
    std::vector<std::string> choices = DeductionChoices(year);
    if (!held.empty() && std::find(choices.begin(), choices.end(), held) == choices.end())
        choices.push_back(held);
    return choices;
}

}  // namespace morvane
