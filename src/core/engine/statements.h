#pragma once
// The figures and line tables of the profit-and-loss statement and the
// balance sheet. Computed from the opening balances and the journal rows, not
// from TotKin.

#include "core/books/books.h"

namespace morvane {

// Line numbers of TaisyakuArray (0-based) that the computed figures use.
inline constexpr int kLineAssetTotal = 24;      // 340 合計
inline constexpr int kLineFirstLiability = 25;  // 400
inline constexpr int kLineLastLiability = 45;   // 600
inline constexpr int kLineJigyonushiKari = 46;  // 610 事業主借
inline constexpr int kLineMotoire = 47;         // 620 元入金
inline constexpr int kLineIncome = 48;          // 630 青色申告特別控除前の所得金額
inline constexpr int kLineRightTotal = 49;      // 640 合計

// Both balance-sheet columns up to month m, then leaves the profit-and-loss
// figures of months 1..m in StmtWork. The opening 元入金 is computed from the
// opening assets and liabilities and is carried unchanged into the closing column.
void ComputeStatements(Books& books, int m);

// Only the profit-and-loss figures of months 1..m, left in StmtWork.
void ComputeProfitAndLoss(Books& books, int m);

// SonekiArray: code and name of each level-1 profit-and-loss account, amount 0.
void BuildSonekiLines(Books& books);

// TaisyakuArray: code, name and use count of each level-1 balance-sheet
// account, both amounts 0.
void BuildTaisyakuLines(Books& books);

// KingakF of line i = StmtWork[i + 1].
void CopyWorkToSoneki(Books& books);

}  // namespace morvane
