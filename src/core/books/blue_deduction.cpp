#include "core/books/blue_deduction.h"

#include <algorithm>

#include "core/books/errors.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

// 租税特別措置法25条の2: 55万円 from 2020, when 65万円 came to need e-Tax or
// electronic books.
constexpr int kFiftyFiveFrom = 2020;

}  // namespace

std::vector<std::string> DeductionChoices(int year) {
    if (year >= kFiftyFiveFrom)
        return {"なし", "10万円", "55万円", "65万円"};
    return {"なし", "10万円", "65万円"};
}

std::vector<std::string> DeductionChoicesShowing(const std::string& targetYear,
                                                 const std::string& held) {
    int year = 0;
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
