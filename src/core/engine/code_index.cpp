#include "core/engine/code_index.h"

#include <algorithm>

#include "core/books/account_codes.h"

namespace morvane {

CodeIndex::CodeIndex(const Books& books) {
    const auto& a = books.CtrlArray;
    const int n = std::min(books.CtrlCount, static_cast<int>(a.size()));
    index_.reserve(n);
    const std::string* greatest = nullptr;  // greatest code before i
    for (int i = 0; i < n; ++i) {
        if (greatest && !(*greatest < a[i].Code))
            continue;
        index_.emplace(a[i].Code, i);
        greatest = &a[i].Code;
    }
}

int CodeIndex::Find(std::string_view code) const {
    const auto it = index_.find(StoredCode(code));
    return it == index_.end() ? -1 : it->second;
}

}  // namespace morvane
