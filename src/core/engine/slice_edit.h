#pragma once
// The change between two states of a short list (tenants, models) as the run
// of elements that differ, so a history keeps the change and not the list.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace morvane {

template <class T>
struct SliceEdit {
    int start = 0;
    std::vector<T> before, after;  // the differing run, as it was and as it is

    bool Empty() const { return before.empty() && after.empty(); }
};

template <class T>
SliceEdit<T> Reversed(const SliceEdit<T>& edit) {
    return {edit.start, edit.after, edit.before};
}

template <class T>
SliceEdit<T> DiffSlices(const std::vector<T>& before, const std::vector<T>& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const auto run = [head, tail](const std::vector<T>& v) {
        return std::vector<T>(v.begin() + static_cast<std::ptrdiff_t>(head),
                              v.end() - static_cast<std::ptrdiff_t>(tail));
    };
    return {static_cast<int>(head), run(before), run(after)};
}

// Puts edit.after in place of edit.before; false, changing nothing, when the
// list does not hold edit.before at edit.start.
template <class T>
bool ApplySlice(std::vector<T>& list, const SliceEdit<T>& edit) {
    const auto at = static_cast<std::size_t>(edit.start);
    if (edit.start < 0 || at + edit.before.size() > list.size() ||
        !std::equal(edit.before.begin(), edit.before.end(),
                    list.begin() + static_cast<std::ptrdiff_t>(at)))
        return false;
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(at);
    list.erase(first, first + static_cast<std::ptrdiff_t>(edit.before.size()));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), edit.after.begin(),
                edit.after.end());
    return true;
}

}  // namespace morvane
