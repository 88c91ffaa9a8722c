#pragma once
// The statement work area StmtWork (1..50) and the operations that fill it.
// Profit and loss: index = prefix - 69 (70 -> 1 ... 93 -> 24).
// Balance sheet: index = prefix - 9 for 10..34 (1..25, 25 = asset total) and
// prefix - 14 for 40..64 (26..50, 50 = total of the right-hand side).

#include <array>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// "Soneki" profit and loss, "Taisyaku" balance sheet.
enum class StmtMode { Soneki, Taisyaku };

// "kisyu" opening column, "kimatu" closing column of the balance sheet.
enum class StmtColumn { Kisyu, Kimatu };

inline constexpr int kStmtWorkSize = 50;
inline constexpr int kSonekiLines = 24;
inline constexpr int kTaisyakuLines = 50;

// The 50 amounts, 1-based (index 0 unused); a value-initialised one is cleared.
using StmtWork = std::array<Extended, kStmtWorkSize + 1>;

// A statement line: a three-digit code ending in 0. Four-digit codes never are,
// whatever their third digit.
bool IsLevelOne(const TCtrlArray& account);

// Adds the opening balances of the level-1 balance-sheet accounts, in chart order.
void AddKisyuToWork(const Books& books, StmtWork& work);

// Adds the sides of the dated journal rows whose month lies in first..last.
// Sub-accounts count in the line of their prefix.
void AddSwkToWork(const Books& books, StmtMode mode, int first, int last, StmtWork& work);

// Profit-and-loss lines the law treats apart: 890 専従者給与 and 930
// 土地等を取得するために要した負債の利子.
inline constexpr int kFamilyWagesLine = 20;
inline constexpr int kLandInterestLine = 24;

// Soneki: totals, 差引金額, income before and after the blue-return deduction;
// 専従者給与 taken only at business scale; 930 the details' land interest when given.
// Taisyaku: asset total, and the right-hand total set equal to it.
void SumStmtWork(const Books& books, StmtMode mode, StmtWork& work);

// Adds the work area into one column of the balance-sheet lines (line i gets [i + 1]).
void AddWorkToTaisyaku(const StmtWork& work, StmtColumn column, std::vector<TTaisyakuArray>& lines);

}  // namespace morvane
