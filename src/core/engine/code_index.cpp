#include "core/engine/code_index.h"

#include <algorithm>
#include <string>

#include "core/books/account_codes.h"

namespace morvane {

CodeIndex::CodeIndex(const Books& books) : accounts_(&books.CtrlArray) {
    const auto& a = *accounts_;
    const int n = std::min(books.CtrlCount, static_cast<int>(a.size()));
    runMax_.reserve(n);
    for (int i = 0; i < n; ++i) {
        const bool greater = runMax_.empty() || a[runMax_.back()].Code < a[i].Code;
        runMax_.push_back(greater ? i : runMax_.back());
    }
}

int CodeIndex::Find(std::string_view code) const {
    const std::string key = StoredCode(code);
    const auto& a = *accounts_;
    auto it = std::partition_point(runMax_.begin(), runMax_.end(),
                                   [&](int m) { return a[m].Code < key; });
    if (it == runMax_.end()) return -1;
    const int i = static_cast<int>(it - runMax_.begin());
    return a[i].Code == key ? i : -1;
}

}  // namespace morvane
