#pragma once
// The blue-return special deduction (青色申告特別控除) a year's real-estate
// income may take, as the settings offer it.

#include <string>
#include <vector>

namespace morvane {

// The choices of the year, in amount order: なし, 10万円, 55万円 (from 2020),
// 65万円.
std::vector<std::string> DeductionChoices(int year);

// The choices of the year (TargetYear text), and the text the books hold after
// them when the year does not offer it, so that a stored choice stays in view.
std::vector<std::string> DeductionChoicesShowing(const std::string& targetYear,
                                                 const std::string& held);

}  // namespace morvane
