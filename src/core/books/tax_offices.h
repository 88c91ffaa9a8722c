#pragma once
// The tax office a return is filed with, by its five-digit e-Tax number.

#include <optional>
#include <string_view>

namespace morvane {

// "01101" -> "麹町"; none for a number that is no tax office.
std::optional<std::string_view> TaxOfficeName(std::string_view code);

}  // namespace morvane
