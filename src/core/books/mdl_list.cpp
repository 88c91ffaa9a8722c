/*
 * Edits the journal model list in place, keeping SwkMdlCount equal to the vector's size after
 * every change that alters its length. The single-model functions take 0-based indexes. The range
 * functions take 1-based model numbers, check them against SwkMdlCount and throw std::out_of_range
 * before changing anything. Moves and copies take the models out first and insert them with Place,
 * which also reports their new numbers.
 */
#include "core/books/mdl_list.h"

#include <stdexcept>

namespace morvane {

namespace {

void Recount(Books& books) {
    books.SwkMdlCount = static_cast<int>(books.SwkMdlArray.size());
}

void RequireRange(const Books& books, MdlRange range) {
    if (!ValidMdlRange(books, range))
        throw std::out_of_range("model range " + std::to_string(range.start) + "-" +
                                std::to_string(range.end) + " outside the " +
                                std::to_string(books.SwkMdlCount) + " models");
}

// A target of SwkMdlCount + 1 means after the last model.
void RequireTarget(const Books& books, int target) {
    if (target < 1 || target > books.SwkMdlCount + 1)
        throw std::out_of_range("model target " + std::to_string(target));
}

std::vector<TSwkMdlArray> Models(const Books& books, MdlRange range) {
    return {books.SwkMdlArray.begin() + (range.start - 1), books.SwkMdlArray.begin() + range.end};
}

std::vector<int> Rows(int first, int count) {
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(first + i);
    return rows;
}

// Puts the models in at index (0-based) and gives their numbers.
std::vector<int> Place(Books& books, int index, const std::vector<TSwkMdlArray>& models) {
    books.SwkMdlArray.insert(books.SwkMdlArray.begin() + index, models.begin(), models.end());
    Recount(books);
    return Rows(index + 1, static_cast<int>(models.size()));
}

}  // namespace

void InsertMdlRow(Books& books, int index, const TSwkMdlArray& model) {
    // index may equal the count, which appends.
    if (index < 0 || index > books.SwkMdlCount)
        throw std::out_of_range("model index " + std::to_string(index));
    books.SwkMdlArray.insert(books.SwkMdlArray.begin() + index, model);
    Recount(books);
}

void ReplaceMdlRow(Books& books, int index, const TSwkMdlArray& model) {
    if (index < 0 || index >= books.SwkMdlCount)
        throw std::out_of_range("model index " + std::to_string(index));
    books.SwkMdlArray[index] = model;
}

void DeleteMdlRow(Books& books, int index) {
    if (index < 0 || index >= books.SwkMdlCount)
        throw std::out_of_range("model index " + std::to_string(index));
    books.SwkMdlArray.erase(books.SwkMdlArray.begin() + index);
    Recount(books);
}

void AppendMdlRow(Books& books, const TSwkMdlArray& model) {
    books.SwkMdlArray.push_back(model);
    Recount(books);
}

bool ValidMdlRange(const Books& books, MdlRange range) {
    return range.start >= 1 && range.start <= range.end && range.end <= books.SwkMdlCount;
}

MdlPlacement MoveMdlRange(Books& books, MdlRange range, int target) {
    RequireRange(books, range);
    RequireTarget(books, target);
    // The models are copied before the erase, which shifts the later ones forward.
    const std::vector<TSwkMdlArray> models = Models(books, range);
    const int k = range.Count();
    books.SwkMdlArray.erase(books.SwkMdlArray.begin() + (range.start - 1),
                            books.SwkMdlArray.begin() + range.end);
    // A target inside the range names a model that moves with it: the range stays.
    int index = range.start - 1;
    // Take five models, range 2-3 and target 5: three remain after the erase, and the target is
    // past end + 1. So index is 5 - 1 - 2 = 2, the order becomes 1, 4, 2, 3, 5, and the placed
    // rows are 3 and 4. Target 1 gives index 0.
    if (target <= range.start)
        index = target - 1;
    else if (target > range.end + 1)
        index = target - 1 - k;
    return {{}, Place(books, index, models)};
}

MdlPlacement CopyMdlRange(Books& books, MdlRange range, int target) {
    RequireRange(books, range);
    RequireTarget(books, target);
    const int k = range.Count();
    std::vector<int> sources;
    // Originals at or after the target move back by k. Range 2-3 copied before model 2 leaves the
    // originals at 4 and 5, with the copies at 2 and 3.
    for (int r = range.start; r <= range.end; ++r) sources.push_back(r < target ? r : r + k);
    // Models builds a separate vector before Place runs, so the insertion never reads from the
    // vector it grows.
    return {sources, Place(books, target - 1, Models(books, range))};
}

MdlPlacement MoveMdlRangeToEnd(Books& books, MdlRange range) {
    // With target SwkMdlCount + 1, MoveMdlRange's index becomes SwkMdlCount - k, the end of the
    // shortened list.
    return MoveMdlRange(books, range, books.SwkMdlCount + 1);
}

MdlPlacement CopyMdlRangeToEnd(Books& books, MdlRange range) {
    return CopyMdlRange(books, range, books.SwkMdlCount + 1);
}

}  // namespace morvane
