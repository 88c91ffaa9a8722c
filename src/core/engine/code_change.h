#pragma once
// The bulk change of an account code through the journal: each row that
// holds the old code is unposted, changed and posted again, so the totals and
// use counts move with it. The caller sets the change flags.

#include <map>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/posting.h"

namespace morvane {

struct ChangedSide {
    int index;  // row of SwkArray
    Side side;  // the side that now holds the new code
};

// One code swap, kept small enough to be undone: the sides it touches and the
// names they get. A row whose name differs from `toName` has its own.
struct CodeSwap {
    std::string fromCode, toCode, toName;
    std::map<int, std::string> toNames;  // row -> name, where not toName
    std::string fromName;
    std::map<int, std::string> fromNames;  // row -> name it had, where not fromName
    std::vector<ChangedSide> sides;
};

// A row with the old code on both sides has only its debit side changed.
std::vector<ChangedSide> ChangeAccountCode(Books& books, Messages& messages,
                                           const std::string& oldCode, const std::string& newCode,
                                           const std::string& newName);

// The swap ChangeAccountCode would make, with the names the rows have now.
CodeSwap PlanCodeChange(const Books& books, const std::string& oldCode, const std::string& newCode,
                        const std::string& newName);

// Unposts each side of the swap, gives it the new code and name, posts again.
void ApplyCodeSwap(Books& books, Messages& messages, const CodeSwap& swap);

// The swap that takes the rows back.
CodeSwap Reversed(const CodeSwap& swap);

}  // namespace morvane
