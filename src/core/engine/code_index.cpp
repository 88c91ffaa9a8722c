#include "core/engine/code_index.h"

#include <algorithm>

#include "core/books/account_codes.h"

namespace morvane {

namespace {

constexpr int kThreeDigitSlots = 1000;
constexpr int kSlots = kThreeDigitSlots + 10000;

bool Digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// Table slot of a code as it is looked up ("100", "100 ", "1011"), or -1.
int Slot(std::string_view code) {
    if (code.size() == 4 && code[3] == ' ')
        code.remove_suffix(1);
    if (code.size() == 3 && Digits(code))
        return Number(code);
    if (code.size() == 4 && Digits(code))
        return kThreeDigitSlots + Number(code);
    return -1;
}

}  // namespace

CodeIndex::CodeIndex(const Books& books) : byNumber_(kSlots, -1) {
    const auto& a = books.CtrlArray;
    const int n = std::min(books.CtrlCount, static_cast<int>(a.size()));
    const std::string* greatest = nullptr;  // greatest code before i
    for (int i = 0; i < n; ++i) {
        if (greatest && !(*greatest < a[i].Code))
            continue;
        Enter(a[i].Code, i);
        greatest = &a[i].Code;
    }
}

void CodeIndex::Enter(const std::string& storedCode, int i) {
    // A stored three-digit code always carries its blank; "100" without it
    // is found by no search and must not take the slot of "100 ".
    const bool bareThree = storedCode.size() == 3;
    if (const int slot = Slot(storedCode); slot >= 0 && !bareThree)
        byNumber_[slot] = i;
    else
        others_.emplace(storedCode, i);
}

int CodeIndex::Find(std::string_view code) const {
    if (const int slot = Slot(code); slot >= 0)
        return byNumber_[slot];
    const auto it = others_.find(StoredCode(code));
    return it == others_.end() ? -1 : it->second;
}

}  // namespace morvane
