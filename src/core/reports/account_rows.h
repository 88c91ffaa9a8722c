#pragma once
// What the account-based reports share: which accounts they list, the account
// column text, and the opening balance as these reports count it.

#include <functional>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/reports/report_grid.h"

namespace morvane {

// Indentation by level, the trimmed code, one blank, the name.
std::string AccountLabel(const TCtrlArray& account);

// Accounts with journal use or a positive opening balance (the ledger list).
bool HasUseOrOpening(const TCtrlArray& account);

// The trial balance and the monthly list: no total line, a name, and use or a
// positive opening balance.
bool IsListedAccount(const TCtrlArray& account);

// Rows of the grid after a reset: the trial balance and the monthly list.
inline constexpr int kAccountListRows = 21;

// One grid row per listed account of the chart, in order, then empty rows up to
// the grid's size after a reset (a display never removes rows).
void ListAccounts(const std::vector<TCtrlArray>& chart, ReportGrid& grid,
                  const std::function<std::vector<std::string>(const TCtrlArray&)>& row);

// The opening balance, the -1 of "never entered" counting as 0.
Extended OpeningOrZero(const TCtrlArray& account);

// "#,0" of the opening balance for a balance-sheet account, empty for others.
std::string OpeningCell(const TCtrlArray& account);

}  // namespace morvane
