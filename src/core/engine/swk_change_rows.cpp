/*
 * Turns one journal change into the log rows its history entry keeps. Single adds and removes give
 * one row, a replacement gives a Before and an After row, and multi-row steps give one row per
 * row. A code swap rebuilds each touched row's earlier state from the books. LogRowsOf picks the
 * case from the variant; the swap case reads the books, so it must run after the swap has been
 * applied.
 */
#include "core/engine/swk_change_rows.h"

#include "core/engine/overloaded.h"

namespace morvane {

namespace {

// Each changed side yields a Before row and an After row. After is the row as it stands now.
// Before is that row with only the swapped side's code set back to fromCode and its name set to
// the row's entry in fromNames, or to fromName if it has none. at() throws if an index lies past
// SwkArray.
std::vector<LogRow> SwapRows(const Books& books, const CodeSwap& swap) {
    std::vector<LogRow> rows;
    for (const ChangedSide& c : swap.sides) {
        const TSwkArray& after = books.SwkArray.at(c.index);
        TSwkArray before = after;
        const auto named = swap.fromNames.find(c.index);
        const std::string& name = named == swap.fromNames.end() ? swap.fromName : named->second;
        (c.side == Side::Kari ? before.KariCode : before.KasiCode) = swap.fromCode;
        (c.side == Side::Kari ? before.KariName : before.KasiName) = name;
        rows.push_back({LogOp::Before, c.index, before});
        rows.push_back({LogOp::After, c.index, after});
    }
    return rows;
}

}  // namespace

std::vector<LogRow> LogRowsOf(const Books& books, const SwkChange& change) {
    return std::visit(
        Overloaded{
            [](const RowAdded& c) -> std::vector<LogRow> {
                return {{LogOp::Added, c.index, c.row}};
            },
            [](const RowRemoved& c) -> std::vector<LogRow> {
                return {{LogOp::Removed, c.index, c.row}};
            },
            [](const RowReplaced& c) -> std::vector<LogRow> {
                return {{LogOp::Before, c.index, c.before}, {LogOp::After, c.index, c.after}};
            },
            [&](const CodeSwap& c) { return SwapRows(books, c); },
            [](const RowsAdded& c) {
                std::vector<LogRow> rows;
                // Added rows keep their insertion order, and each index is the row's place at the
                // moment it went in.
                for (const RowAdded& r : c.rows) rows.push_back({LogOp::Added, r.index, r.row});
                return rows;
            },
            [](const RowsRemoved& c) {
                std::vector<LogRow> rows;
                // Walking backwards puts the last-added row first. Each index is then still valid
                // at its removal, because undoing the later inserts restores the layout that row
                // was added into.
                for (auto r = c.rows.rbegin(); r != c.rows.rend(); ++r)
                    rows.push_back({LogOp::Removed, r->index, r->row});
                return rows;
            }},
        change);
}

}  // namespace morvane
