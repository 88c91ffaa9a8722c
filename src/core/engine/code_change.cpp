/*
 * Changes an account code through the journal in two steps: PlanCodeChange records which side of
 * which row holds the old code and the names found there, and ApplyCodeSwap unposts each side,
 * rewrites code and name, and posts it again. Reversed trades the from and to parts of a plan,
 * keeping its sides, so applying it restores the old code and each row's old name.
 */
#include "core/engine/code_change.h"

#include <utility>

namespace morvane {

namespace {

std::string& CodeOf(TSwkArray& r, Side side) {
    return side == Side::Kari ? r.KariCode : r.KasiCode;
}

std::string& NameOf(TSwkArray& r, Side side) {
    return side == Side::Kari ? r.KariName : r.KasiName;
}

}  // namespace

std::vector<ChangedSide> ChangeAccountCode(Books& books, Messages& messages,
                                           const std::string& oldCode, const std::string& newCode,
                                           const std::string& newName) {
    CodeSwap swap = PlanCodeChange(books, oldCode, newCode, newName);
    ApplyCodeSwap(books, messages, swap);
    return std::move(swap.sides);
}

CodeSwap PlanCodeChange(const Books& books, const std::string& oldCode, const std::string& newCode,
                        const std::string& newName) {
    CodeSwap swap{oldCode, newCode, newName, {}, {}, {}, {}};
    for (int i = 0; i < books.SwkCount; ++i) {
        // A copy, since NameOf takes a non-const row.
        TSwkArray r = books.SwkArray[i];
        const bool kari = r.KariCode == oldCode;
        if (!kari && r.KasiCode != oldCode)
            continue;
        const Side side = kari ? Side::Kari : Side::Kasi;
        const std::string& name = NameOf(r, side);
        // The first row's name becomes fromName; only rows whose name differs from it go into
        // fromNames, keeping the plan small.
        if (swap.sides.empty())
            swap.fromName = name;
        else if (name != swap.fromName)
            swap.fromNames[i] = name;
        swap.sides.push_back({i, side});
    }
    return swap;
}

void ApplyCodeSwap(Books& books, Messages& messages, const CodeSwap& swap) {
    // Only journal codes change here, so one index serves the whole run.
    const CodeIndex index(books);
    for (const ChangedSide& c : swap.sides) {
        TSwkArray& r = books.SwkArray[c.index];
        // Unposting before the code changes takes the amount off the old account; posting
        // afterwards puts it on the new one.
        PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, c.index, index);
        CodeOf(r, c.side) = swap.toCode;
        const auto own = swap.toNames.find(c.index);
        NameOf(r, c.side) = own == swap.toNames.end() ? swap.toName : own->second;
        PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, c.index, index);
    }
}

CodeSwap Reversed(const CodeSwap& swap) {
    return {swap.toCode, swap.fromCode, swap.fromName, swap.fromNames,
            swap.toName, swap.toNames,  swap.sides};
}

}  // namespace morvane
