#pragma once
// What the account-based reports share: which accounts they list, the account
// column text, and the opening balance as these reports count it.

#include <string>

#include "core/books/records.h"

namespace morvane {

// Indentation by level, the trimmed code, one blank, the name.
std::string AccountLabel(const TCtrlArray& account);

// Accounts with journal use or a positive opening balance (the ledger list).
bool HasUseOrOpening(const TCtrlArray& account);

// The trial balance and the monthly list: no total line, a name, and use or a
// positive opening balance.
bool IsListedAccount(const TCtrlArray& account);

// The opening balance, the -1 of "never entered" counting as 0.
Extended OpeningOrZero(const TCtrlArray& account);

// "#,0" of the opening balance for a balance-sheet account, empty for others.
std::string OpeningCell(const TCtrlArray& account);

}  // namespace morvane
