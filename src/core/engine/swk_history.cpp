/*
 * Keeps the journal's undo and redo steps as changes rather than copies, and carries them out
 * through the row routines. Undo applies the reverse of the newest done step, and Redo replays the
 * newest undone one. Each goes ahead only after ChangeIsLatest finds the books in the state the
 * step expects; on a mismatch both lists are emptied. Record drops everything redoable and keeps
 * at most kMaxSteps steps. MemoryBytes adds up an estimate of what each kept step occupies.
 */
#include "core/engine/swk_history.h"

#include <algorithm>
#include <utility>

#include "core/books/year_log.h"
#include "core/engine/journal_edits.h"
#include "core/engine/overloaded.h"
#include "core/engine/swk_rows.h"

namespace morvane {

namespace {

// True only when i is inside both SwkCount and the array's size and the stored row equals the
// given one apart from its sticky mark.
bool RowIs(const Books& books, int i, const TSwkArray& row) {
    return i >= 0 && i < books.SwkCount && i < static_cast<int>(books.SwkArray.size()) &&
           SameButMark(books.SwkArray[i], row);
}

// Every listed side must still carry toCode. An index at or past SwkCount fails at once, before
// the array is read.
bool SidesHold(const Books& books, const CodeSwap& swap) {
    for (const ChangedSide& c : swap.sides) {
        if (c.index >= books.SwkCount)
            return false;
        const TSwkArray& r = books.SwkArray[c.index];
        if ((c.side == Side::Kari ? r.KariCode : r.KasiCode) != swap.toCode)
            return false;
    }
    return true;
}

// Estimate: the object itself, plus capacity + 1 for each string whose capacity exceeds 15.
// Shorter strings are counted as using no memory outside the object. A comment with capacity 30,
// for example, adds 31 bytes.
std::size_t RowBytes(const TSwkArray& r) {
    std::size_t n = sizeof(TSwkArray);
    for (const std::string* s : {&r.Fusen, &r.SerNo, &r.DenNo, &r.MonDay, &r.KariCode, &r.KariName,
                                 &r.KariKin, &r.KasiCode, &r.KasiName, &r.KasiKin, &r.Comnt})
        if (s->capacity() > 15)
            n += s->capacity() + 1;
    return n;
}

// One variant, plus the entry and row size of each row in the list.
std::size_t RowsBytes(const std::vector<RowAdded>& rows) {
    std::size_t n = sizeof(SwkChange);
    for (const RowAdded& r : rows) n += sizeof(RowAdded) + RowBytes(r.row);
    return n;
}

std::size_t ChangeBytes(const SwkChange& change) {
    return std::visit(
        Overloaded{[](const RowAdded& c) { return sizeof(SwkChange) + RowBytes(c.row); },
                   [](const RowRemoved& c) { return sizeof(SwkChange) + RowBytes(c.row); },
                   [](const RowReplaced& c) {
                       return sizeof(SwkChange) + RowBytes(c.before) + RowBytes(c.after);
                   },
                   [](const RowsAdded& c) { return RowsBytes(c.rows); },
                   [](const RowsRemoved& c) { return RowsBytes(c.rows); },
                   [](const CodeSwap& c) {
                       // The vector is counted by capacity, not size. Each name map entry adds a
                       // flat 64 bytes plus its string's capacity, for both maps.
                       std::size_t n = sizeof(SwkChange) + c.sides.capacity() * sizeof(ChangedSide);
                       for (const auto* names : {&c.toNames, &c.fromNames})
                           for (const auto& [row, name] : *names) n += 64 + name.capacity();
                       return n;
                   }},
        change);
}

bool RowsHold(const Books& books, const std::vector<RowAdded>& rows) {
    // Later inserts shift earlier rows, so each row is looked for at its place after the whole
    // step, not at its recorded index.
    const std::vector<int> places = FinalPlaces(rows);
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (!RowIs(books, places[k], rows[k].row))
            return false;
    return true;
}

}  // namespace

// Each later row inserted at or before a row's current place pushes it up one. Indices {2, 2, 0}:
// row 0 goes to 3 (second insert at 2), then to 4 (third insert at 0). Row 1 goes to 3. Row 2
// stays at 0. The result is {4, 3, 0}.
std::vector<int> FinalPlaces(const std::vector<RowAdded>& rows) {
    std::vector<int> places(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        int place = rows[k].index;
        for (std::size_t j = k + 1; j < rows.size(); ++j)
            if (rows[j].index <= place)
                ++place;
        places[k] = place;
    }
    return places;
}

// Add and remove swap, and a replacement swaps before and after. The multi-row steps hand over the
// same list unchanged, which works because RowsRemoved is always walked backwards.
SwkChange Reversed(const SwkChange& change) {
    return std::visit(
        Overloaded{[](const RowAdded& c) -> SwkChange {
                       return RowRemoved{c.index, c.row};
                   },
                   [](const RowRemoved& c) -> SwkChange {
                       return RowAdded{c.index, c.row};
                   },
                   [](const RowReplaced& c) -> SwkChange {
                       return RowReplaced{c.index, c.after, c.before};
                   },
                   [](const CodeSwap& c) -> SwkChange { return Reversed(c); },
                   [](const RowsAdded& c) -> SwkChange { return RowsRemoved{c.rows}; },
                   [](const RowsRemoved& c) -> SwkChange { return RowsAdded{c.rows}; }},
        change);
}

void ApplySwkChange(Books& books, Messages& messages, const SwkChange& change) {
    std::visit(
        Overloaded{[&](const RowAdded& c) { InsertWholeRow(books, messages, c.row, c.index); },
                   [&](const RowRemoved& c) { DeleteSwkRow(books, messages, c.index); },
                   [&](const RowReplaced& c) {
                       // A correction leaves the row's sticky mark as it is now.
                       TSwkArray row = c.after;
                       // at() throws on an index past the array. The mark is read before
                       // ReplaceWholeRow overwrites the row.
                       row.Fusen = books.SwkArray.at(c.index).Fusen;
                       ReplaceWholeRow(books, messages, row, c.index);
                   },
                   [&](const CodeSwap& c) { ApplyCodeSwap(books, messages, c); },
                   [&](const RowsAdded& c) {
                       // Inserted in the recorded order, so each index refers to the journal as it
                       // was when that row went in.
                       for (const RowAdded& r : c.rows)
                           InsertWholeRow(books, messages, r.row, r.index);
                   },
                   [&](const RowsRemoved& c) {
                       // Backwards, for the same reason as in LogRowsOf: each index is valid once
                       // the later rows are gone.
                       for (auto r = c.rows.rbegin(); r != c.rows.rend(); ++r)
                           DeleteSwkRow(books, messages, r->index);
                   }},
        change);
}

// A removal can only be checked by its index being a valid insert place, 0 to SwkCount inclusive,
// because the removed row is no longer in the books.
bool ChangeIsLatest(const Books& books, const SwkChange& change) {
    return std::visit(
        Overloaded{[&](const RowAdded& c) { return RowIs(books, c.index, c.row); },
                   [&](const RowRemoved& c) { return c.index >= 0 && c.index <= books.SwkCount; },
                   [&](const RowReplaced& c) { return RowIs(books, c.index, c.after); },
                   [&](const CodeSwap& c) { return SidesHold(books, c); },
                   [&](const RowsAdded& c) { return RowsHold(books, c.rows); },
                   [&](const RowsRemoved& c) {
                       // Added again in order, row k finds k rows more than now.
                       for (std::size_t k = 0; k < c.rows.size(); ++k)
                           if (c.rows[k].index < 0 ||
                               c.rows[k].index > books.SwkCount + static_cast<int>(k))
                               return false;
                       return true;
                   }},
        change);
}

void SwkHistory::Record(SwkChange change) {
    undone_.clear();
    done_.push_back(std::move(change));
    // The oldest step is dropped first, so at most kMaxSteps remain.
    if (static_cast<int>(done_.size()) > kMaxSteps)
        done_.pop_front();
}

std::optional<SwkChange> SwkHistory::Undo(Books& books, Messages& messages) {
    if (done_.empty())
        return std::nullopt;
    // A stale step would change the wrong rows, so the whole history is abandoned instead of
    // applying it.
    if (!ChangeIsLatest(books, done_.back())) {
        Clear();
        return std::nullopt;
    }
    // The reversed step is applied and returned. The original step moves to undone_ unchanged, so
    // Redo can replay it as it is.
    SwkChange back = Reversed(done_.back());
    MakeJournalChange(books, messages, back, LogKind::Undo);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return back;
}

std::optional<SwkChange> SwkHistory::Redo(Books& books, Messages& messages) {
    if (undone_.empty())
        return std::nullopt;
    // The books must be in the state the undo left, which is the state the reversed step produces.
    if (!ChangeIsLatest(books, Reversed(undone_.back()))) {
        Clear();
        return std::nullopt;
    }
    MakeJournalChange(books, messages, undone_.back(), LogKind::Redo);
    // The step is moved out only after MakeJournalChange has used it.
    SwkChange again = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(again);
    return again;
}

void SwkHistory::Clear() {
    done_.clear();
    undone_.clear();
}

// The object plus ChangeBytes of every step in both lists.
std::size_t SwkHistory::MemoryBytes() const {
    std::size_t n = sizeof(*this);
    for (const auto* steps : {&done_, &undone_})
        for (const SwkChange& c : *steps) n += ChangeBytes(c);
    return n;
}

}  // namespace morvane
