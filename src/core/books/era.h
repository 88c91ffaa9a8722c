#pragma once
// The era in force for a Western year, as Japanese tax forms name it. The books
// store Western years; the era is shown only.

#include <string>
#include <string_view>

namespace morvane {

struct EraOfYear {
    std::string name;    // "平成", "令和"
    std::string number;  // "28", "元" for the first year
};
EraOfYear EraOf(int year);

// "平成28", "令和元", "令和8": the era and its year number.
std::string EraYear(int year);

// The Western year of an era's year number ("平成", 28 -> 2016); 0 for a name
// that is not an era or a number past the era's end (平成32).
int WesternYear(std::string_view eraName, int number);

// The era's last year number (昭和 64, 平成 31); 0 for the era in force.
int EraLastNumber(std::string_view eraName);

// EraYear with 年: "平成28年", "令和元年".
std::string EraYearText(int year);

}  // namespace morvane
