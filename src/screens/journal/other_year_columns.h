#pragma once
// The columns of the other-year journal list and its page.

namespace screens::other_year_list {

inline constexpr int kColumns = 15;
// Rows of the list in view; the jumps and the wheel need more than a page.
inline constexpr int kPageRows = 19;

enum Col {
    kSerNo = 0,
    kHidden = 1,
    kFusen = 2,
    kDenNo = 3,
    kMonDay = 4,
    kKariCode = 6,
    kKariName = 7,
    kKariKin = 8,
    kKasiCode = 10,
    kKasiName = 11,
    kKasiKin = 12,
    kComnt = 14,
};

// 右端: the amounts and the description come into view.
inline constexpr int kRightPartCol = 5;

}  // namespace screens::other_year_list
