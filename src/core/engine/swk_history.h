#pragma once
// The undo history of the open year's journal: each step is the change itself
// (a row added, removed or replaced, or a code swap), never a copy of the
// journal, and is undone and redone through the same posting as the actions,
// so the totals move with the rows.

#include <cstddef>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/code_change.h"

namespace morvane {

struct RowAdded {
    int index;  // row of SwkArray
    TSwkArray row;
};

struct RowRemoved {
    int index;
    TSwkArray row;
};

struct RowReplaced {
    int index;
    TSwkArray before, after;
};

// Several rows added as one step (an import): in the order they went in, each
// index the row's place when it was added.
struct RowsAdded {
    std::vector<RowAdded> rows;
};

// The same rows taken out again, last added first.
struct RowsRemoved {
    std::vector<RowAdded> rows;
};

using SwkChange = std::variant<RowAdded, RowRemoved, RowReplaced, CodeSwap, RowsAdded, RowsRemoved>;

// Where each row of a step stands once all of them are in.
std::vector<int> FinalPlaces(const std::vector<RowAdded>& rows);

// The change that takes the journal back.
SwkChange Reversed(const SwkChange& change);

// Carries the change out on the books through the posting routines.
void ApplySwkChange(Books& books, Messages& messages, const SwkChange& change);

// Whether the books are in the state the change leaves (rows compared without
// their sticky marks, which are set apart from the actions).
bool ChangeIsLatest(const Books& books, const SwkChange& change);

class SwkHistory {
  public:
    static constexpr int kMaxSteps = 100;

    // A change just made; what could be redone is discarded.
    void Record(SwkChange change);
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    int UndoSteps() const { return static_cast<int>(done_.size()); }
    int RedoSteps() const { return static_cast<int>(undone_.size()); }

    // Takes the last change back and returns what was applied to the books;
    // nothing when there is nothing to undo or the journal no longer matches
    // the step (the history is then emptied).
    std::optional<SwkChange> Undo(Books& books, Messages& messages);
    std::optional<SwkChange> Redo(Books& books, Messages& messages);

    void Clear();

    // Bytes the steps hold (for the memory figure of the bench).
    std::size_t MemoryBytes() const;

  private:
    std::deque<SwkChange> done_, undone_;
};

}  // namespace morvane
