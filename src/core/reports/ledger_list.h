#pragma once
// The ledger's account list and the display name of an account.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// One account of the ledger list.
struct TCnoNameArray {
    std::string Oyacno;  // code of the level-1 account of the entry's family
    std::string cno;     // trimmed code
    std::string name;    // the account's own name
    int cnocnt = 0;      // 0 for level 1, else the position within the family from 1

    bool operator==(const TCnoNameArray&) const = default;
};

inline constexpr std::string_view kMotoAllItem = "**** すべてを順に表示";

struct LedgerList {
    std::vector<std::string> items;      // the account box, the all-in-turn item first
    std::vector<TCnoNameArray> entries;  // CnoNameArray, one per account item
};

// The accounts with journal use or a positive opening balance, in chart order.
LedgerList BuildCnoNameArray(const Books& books);

// level-1 name＞level-2 name>own name as far as the account's level goes; empty
// when the code or a parent it needs is missing.
std::string MotoFullName(const Books& books, std::string_view code);

}  // namespace morvane
