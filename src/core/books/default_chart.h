#pragma once
// The fixed tables of a new year: the 74-line chart and the candidate accounts.

#include <array>
#include <string_view>

namespace morvane {

struct DefaultChartLine {
    std::string_view code;  // three digits
    std::string_view name;  // empty for a slot the user may name
};

extern const std::array<DefaultChartLine, 74> kDefaultChart;

// "class,name," (headings ",name,").
extern const std::array<std::string_view, 24> kCandidateLines;

}  // namespace morvane
