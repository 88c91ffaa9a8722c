#pragma once
// The description of an imported row: the rule's pattern filled in, the bank's
// text made safe for the print files that spreadsheets open, and cut to the
// journal's description limit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The journal's description field holds 40 CP932 bytes (half-width 40).
inline constexpr std::size_t kComntBytes = 40;

// {月} the month of the date, {摘要} the bank text, {借主} the tenant.
std::string FillPattern(std::string_view pattern, int month, std::string_view bankText,
                        std::string_view tenant);

// The pattern a rule keeps for a description given to a line by hand, so that
// the next month reads right: the line's bank text becomes {摘要}, its month
// ("4月") {月}, and the first of the tenants' names found {借主}.
struct DescriptionPattern {
    std::string pattern;
    std::string tenant;  // the name {借主} stands for
};
DescriptionPattern PatternOfDescription(std::string_view description, int month,
                                        std::string_view bankText,
                                        const std::vector<std::string>& tenants);

// The text without control characters (line breaks and tabs included).
std::string WithoutControls(std::string_view text);

// The text with each control character written visibly ("\x1B", "\u009B"), so
// that printing it to a terminal sends no escape sequence.
std::string VisibleControls(std::string_view text);

// Control characters removed, a double quote made full-width (the journal file
// cannot hold it); a text that would start with =, +, -, @ or a tab
// gets a leading apostrophe so that no spreadsheet reads it as a formula.
std::string SafeOutsideText(std::string_view text);

struct FittedText {
    std::string text;
    bool cut = false;
};
// The text within limit CP932 bytes, cut between characters.
FittedText FitBytes(std::string_view text, std::size_t limit = kComntBytes);

}  // namespace morvane
