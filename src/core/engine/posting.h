#pragma once
// Posting journal rows into the account totals (TotKin, CnoUseSu) with the
// roll-up through the parent chain.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/code_index.h"

namespace morvane {

// "+" posts, "-" unposts.
enum class Sign { Plus, Minus };

// Whether a posting changes the use counts (CnoUseSu) along the chain too.
enum class Count { UseCounts, TotalsOnly };

// "kari" debit (kind 0), "kasi" credit (kind 1).
enum class Side { Kari, Kasi };

// The TotKin period a row goes to: a fixed one ("area=0", "area=1", ...) or
// the month of the row's date ("area=tuki", 1..13).
struct Area {
    static constexpr Area Period(int p) { return Area{false, p}; }
    static constexpr Area Tuki() { return Area{true, 0}; }

    bool tuki = false;
    int period = 0;
};

// Adds one amount to account k and to each of its ancestors. The balance kind
// follows the posted code, not the ancestor's own code.
void PostAmount(Books& books, Sign sign, Count count, Side side, int k, Extended amount, int period,
                std::string_view code);

// Posts (or unposts) both sides of journal row i. A code that is not in the
// chart is reported and its side skipped; the other side is still posted.
void PostSwkRow(Books& books, Messages& messages, Sign sign, Area area, Count count, int i);

// The same with the codes looked up in an index built once for a whole run.
void PostSwkRow(Books& books, Messages& messages, Sign sign, Area area, Count count, int i,
                const CodeIndex& index);

// The same into `chart` instead of the books: a report's own copy of the
// chart, whose codes are those the index was built from.
void PostSwkRow(std::vector<TCtrlArray>& chart, Messages& messages, Sign sign, Area area,
                Count count, const TSwkArray& row, const CodeIndex& index);

// All or nothing: posts row i only when each code it holds is in the index.
// Otherwise nothing is posted and the first code missing (debit side first) is
// returned for the caller to tell; empty when posted or a comment row.
std::string PostWholeSwkRow(Books& books, Sign sign, Area area, Count count, int i,
                            const CodeIndex& index);

}  // namespace morvane
