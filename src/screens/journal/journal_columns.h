#pragma once
// The columns and row counts of the journal list.

namespace screens::journal_list {

inline constexpr int kColumns = 16;
// Header plus three empty rows below the last journal row.
inline constexpr int kSpareRows = 4;
// An empty journal still shows twenty empty rows.
inline constexpr int kEmptyRows = 21;

enum Col {
    kMark = 0,
    kHidden = 1,
    kFusen = 2,
    kSerNo = 3,
    kDenNo = 4,
    kMonDay = 5,
    kKariCode = 7,
    kKariName = 8,
    kKariKin = 9,
    kKasiCode = 11,
    kKasiName = 12,
    kKasiKin = 13,
    kComnt = 15,
};

}  // namespace screens::journal_list
