#pragma once
// The figures and line tables of the profit-and-loss statement and the
// balance sheet. Computed from the opening balances and the journal rows, not
// from TotKin.

#include <vector>

#include "core/books/books.h"
#include "core/engine/stmt_work.h"

namespace morvane {

// Line numbers of the balance-sheet lines (0-based) that the computed figures use.
inline constexpr int kLineJigyonushiKasi = 23;  // 330 事業主貸
inline constexpr int kLineAssetTotal = 24;      // 340 合計
inline constexpr int kLineFirstLiability = 25;  // 400
inline constexpr int kLineLastLiability = 45;   // 600
inline constexpr int kLineJigyonushiKari = 46;  // 610 事業主借
inline constexpr int kLineMotoire = 47;         // 620 元入金
inline constexpr int kLineIncome = 48;          // 630 青色申告特別控除前の所得金額
inline constexpr int kLineRightTotal = 49;      // 640 合計

struct StatementFigures {
    std::vector<TTaisyakuArray> taisyaku;  // the lines of BuildTaisyakuLines with both columns
    StmtWork soneki{};                     // the profit-and-loss figures
};

// Both balance-sheet columns up to month m, and the profit-and-loss figures of
// months 1..m. The opening 元入金 is computed from the opening assets and
// liabilities and is carried unchanged into the closing column; 専従者給与 that
// is no expense is added to the closing 事業主貸.
StatementFigures ComputeStatements(const Books& books, int m);

// The 専従者給与 of months 1..m that is no expense (below business scale, 所得税法57条);
// the closing balance sheet counts it in 事業主貸. 0 at business scale.
Extended FamilyWagesNotDeducted(const Books& books, int m);

// Only the profit-and-loss figures of months 1..m.
StmtWork ComputeProfitAndLoss(const Books& books, int m);

// SonekiArray: code and name of each level-1 profit-and-loss account, amount 0.
std::vector<TSonekiArray> BuildSonekiLines(const Books& books);

// TaisyakuArray: code, name and use count of each level-1 balance-sheet
// account, both amounts 0.
std::vector<TTaisyakuArray> BuildTaisyakuLines(const Books& books);

// KingakF of line i = work[i + 1].
void CopyWorkToSoneki(const StmtWork& work, std::vector<TSonekiArray>& lines);

}  // namespace morvane
