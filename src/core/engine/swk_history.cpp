#include "core/engine/swk_history.h"

#include <utility>

#include "core/engine/swk_rows.h"

namespace morvane {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

bool SameButMark(TSwkArray a, TSwkArray b) {
    a.Fusen.clear();
    b.Fusen.clear();
    return a == b;
}

bool RowIs(const Books& books, int i, const TSwkArray& row) {
    return i >= 0 && i < books.SwkCount && i < static_cast<int>(books.SwkArray.size()) &&
           SameButMark(books.SwkArray[i], row);
}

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

std::size_t RowBytes(const TSwkArray& r) {
    std::size_t n = sizeof(TSwkArray);
    for (const std::string* s : {&r.Fusen, &r.SerNo, &r.DenNo, &r.MonDay, &r.KariCode, &r.KariName,
                                 &r.KariKin, &r.KasiCode, &r.KasiName, &r.KasiKin, &r.Comnt})
        if (s->capacity() > 15)
            n += s->capacity() + 1;
    return n;
}

std::size_t ChangeBytes(const SwkChange& change) {
    return std::visit(
        Overloaded{[](const RowAdded& c) { return sizeof(SwkChange) + RowBytes(c.row); },
                   [](const RowRemoved& c) { return sizeof(SwkChange) + RowBytes(c.row); },
                   [](const RowReplaced& c) {
                       return sizeof(SwkChange) + RowBytes(c.before) + RowBytes(c.after);
                   },
                   [](const CodeSwap& c) {
                       std::size_t n = sizeof(SwkChange) + c.sides.capacity() * sizeof(ChangedSide);
                       for (const auto* names : {&c.toNames, &c.fromNames})
                           for (const auto& [row, name] : *names) n += 64 + name.capacity();
                       return n;
                   }},
        change);
}

}  // namespace

SwkChange Reversed(const SwkChange& change) {
    return std::visit(Overloaded{[](const RowAdded& c) -> SwkChange {
                                     return RowRemoved{c.index, c.row};
                                 },
                                 [](const RowRemoved& c) -> SwkChange {
                                     return RowAdded{c.index, c.row};
                                 },
                                 [](const RowReplaced& c) -> SwkChange {
                                     return RowReplaced{c.index, c.after, c.before};
                                 },
                                 [](const CodeSwap& c) -> SwkChange { return Reversed(c); }},
                      change);
}

void ApplySwkChange(Books& books, Messages& messages, const SwkChange& change) {
    std::visit(
        Overloaded{[&](const RowAdded& c) { InsertWholeRow(books, messages, c.row, c.index); },
                   [&](const RowRemoved& c) { DeleteSwkRow(books, messages, c.index); },
                   [&](const RowReplaced& c) {
                       // A correction leaves the row's sticky mark as it is now.
                       TSwkArray row = c.after;
                       row.Fusen = books.SwkArray.at(c.index).Fusen;
                       ReplaceWholeRow(books, messages, row, c.index);
                   },
                   [&](const CodeSwap& c) { ApplyCodeSwap(books, messages, c); }},
        change);
}

bool ChangeIsLatest(const Books& books, const SwkChange& change) {
    return std::visit(
        Overloaded{[&](const RowAdded& c) { return RowIs(books, c.index, c.row); },
                   [&](const RowRemoved& c) { return c.index >= 0 && c.index <= books.SwkCount; },
                   [&](const RowReplaced& c) { return RowIs(books, c.index, c.after); },
                   [&](const CodeSwap& c) { return SidesHold(books, c); }},
        change);
}

void SwkHistory::Record(SwkChange change) {
    undone_.clear();
    done_.push_back(std::move(change));
    if (static_cast<int>(done_.size()) > kMaxSteps)
        done_.pop_front();
}

std::optional<SwkChange> SwkHistory::Undo(Books& books, Messages& messages) {
    if (done_.empty())
        return std::nullopt;
    if (!ChangeIsLatest(books, done_.back())) {
        Clear();
        return std::nullopt;
    }
    SwkChange back = Reversed(done_.back());
    ApplySwkChange(books, messages, back);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return back;
}

std::optional<SwkChange> SwkHistory::Redo(Books& books, Messages& messages) {
    if (undone_.empty())
        return std::nullopt;
    if (!ChangeIsLatest(books, Reversed(undone_.back()))) {
        Clear();
        return std::nullopt;
    }
    ApplySwkChange(books, messages, undone_.back());
    SwkChange again = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(again);
    return again;
}

void SwkHistory::Clear() {
    done_.clear();
    undone_.clear();
}

std::size_t SwkHistory::MemoryBytes() const {
    std::size_t n = sizeof(*this);
    for (const auto* steps : {&done_, &undone_})
        for (const SwkChange& c : *steps) n += ChangeBytes(c);
    return n;
}

}  // namespace morvane
