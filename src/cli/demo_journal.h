#pragma once
// The journal rows of a demo year: a landlord's months and the closing entries.

#include <functional>
#include <string>
#include <vector>

#include "core/books/records.h"

namespace cli {

// The account name of a code, as the journal screen fills it in.
using NameOf = std::function<std::string(const std::string& code)>;

// Rows of months 1..12 and 決算, dates never going backwards, SerNo numbered.
std::vector<morvane::TSwkArray> DemoJournal(int year, const NameOf& nameOf);

}  // namespace cli
