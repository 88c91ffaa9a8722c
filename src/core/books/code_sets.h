#pragma once
// The six fixed sets of two-digit code prefixes and the membership test.

#include <initializer_list>
#include <string_view>
#include <utility>

namespace morvane {

class PrefixSet {
  public:
    // Inclusive ranges of prefixes.
    constexpr PrefixSet(std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [lo, hi] : ranges)
            for (int p = lo; p <= hi; ++p) members_[p] = true;
    }
    constexpr bool Has(int prefix) const { return prefix >= 8 && prefix <= 95 && members_[prefix]; }

  private:
    bool members_[96]{};
};

inline constexpr PrefixSet FixNameCodes{{10, 27}, {33, 33}, {40, 42}, {61, 62},
                                        {70, 72}, {74, 80}, {86, 86}, {89, 89}};
inline constexpr PrefixSet TotalLineCodes{{34, 34}, {63, 64}, {73, 73}, {87, 88}, {90, 93}};
inline constexpr PrefixSet SonekiCodes{{70, 93}};
inline constexpr PrefixSet TaisyakuCodes{{10, 34}, {40, 64}};
inline constexpr PrefixSet KariZanCodes{{10, 34}, {74, 93}};
inline constexpr PrefixSet KisyuZanCodes{{10, 34}, {40, 64}};

// Integer of the first two characters of a code. Throws ConversionError when they
// are not two half-width digits.
int CodePrefix(std::string_view code);

// Whether the code's prefix is in the set; false for a prefix outside 8..95.
bool CodeInSet(std::string_view code, const PrefixSet& set);

}  // namespace morvane
