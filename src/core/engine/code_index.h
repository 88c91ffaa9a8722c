#pragma once
// Exact code look-up for runs over the whole journal. FindCtrlCode scans the
// chart linearly; a recount of a full year would scan it tens of thousands of
// times, so the run builds this index once.

#include <string_view>
#include <vector>

#include "core/books/books.h"

namespace morvane {

class CodeIndex {
public:
    // Covers the first CtrlCount accounts, as FindCtrlCode does. Valid as long
    // as the codes of books.CtrlArray do not change.
    explicit CodeIndex(const Books& books);

    // Index of the account with exactly this code, or -1. Same answer as
    // FindCtrlCode (Fwd, code, -1) with result 0, even for an unsorted chart.
    int Find(std::string_view code) const;

private:
    const std::vector<TCtrlArray>* accounts_;
    // runMax_[i]: index of the greatest code among accounts 0..i. The forward
    // scan stops at the first code not less than the key, which is also the
    // first i whose running maximum is not less than the key; running maxima
    // are sorted, so a binary search finds it.
    std::vector<int> runMax_;
};

}  // namespace morvane
