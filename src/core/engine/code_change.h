#pragma once
// The bulk change of an account code through the whole journal: each row that
// holds the old code is unposted, changed and posted again, so the totals and
// use counts move with it. The caller sets the change flags.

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

// A row with the old code on both sides has only its debit side changed.
std::vector<ChangedSide> ChangeAccountCode(Books& books, Messages& messages,
                                           const std::string& oldCode, const std::string& newCode,
                                           const std::string& newName);

}  // namespace morvane
