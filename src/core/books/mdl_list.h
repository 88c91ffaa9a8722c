#pragma once
// The list of journal models (SwkMdlArray): single models inserted, appended
// and deleted, and ranges moved or copied before another model or to the end.
// Ranges and targets are model numbers (連番, 1-based); SwkMdlCount follows.

#include <vector>

#include "core/books/books.h"

namespace morvane {

// Puts a model (empty unless given) in at index (0-based); the later models move back.
void InsertMdlRow(Books& books, int index, const TSwkMdlArray& model = {});
// The model at index (0-based) replaced.
void ReplaceMdlRow(Books& books, int index, const TSwkMdlArray& model);
// Removes the model at index (0-based); the later models move forward.
void DeleteMdlRow(Books& books, int index);
// Adds the model after the last one.
void AppendMdlRow(Books& books, const TSwkMdlArray& model);

// A range of model numbers, first to last.
struct MdlRange {
    int start = 0;
    int end = 0;
    int Count() const { return end - start + 1; }
};
// Whether start ≤ end and both name a model.
bool ValidMdlRange(const Books& books, MdlRange range);

// Where the models of a move or copy stand afterwards: the source models (a
// copy keeps them) and the placed ones, as model numbers in order.
struct MdlPlacement {
    std::vector<int> sourceRows;
    std::vector<int> placedRows;
};

// The range goes before model `target` (1 .. SwkMdlCount + 1). A target inside
// the range (after its first model) or just after it leaves the order as it is.
MdlPlacement MoveMdlRange(Books& books, MdlRange range, int target);
// Copies of the range go before model `target`; the originals stay.
MdlPlacement CopyMdlRange(Books& books, MdlRange range, int target);
// The range goes after the last model.
MdlPlacement MoveMdlRangeToEnd(Books& books, MdlRange range);
// Copies of the range go after the last model.
MdlPlacement CopyMdlRangeToEnd(Books& books, MdlRange range);

}  // namespace morvane
