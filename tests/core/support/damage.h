#pragma once
// Damage to a data file's bytes, as a disk or a careless hand makes it.

#include <random>
#include <string>

namespace morvane::testing {

// A few bytes replaced, dropped or added where the field rules are most fragile.
std::string Damage(std::string text, std::mt19937& rng);

}  // namespace morvane::testing
