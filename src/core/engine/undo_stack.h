#pragma once
// A bounded history of steps that can be taken back and made again. A step is
// the change itself; Reversed(step) must give the step that takes it back.

#include <deque>
#include <optional>
#include <utility>

namespace morvane {

template <class Step>
class UndoStack {
  public:
    static constexpr int kMaxSteps = 100;

    // A change just made; what could be redone is discarded.
    void Record(Step step) {
        undone_.clear();
        done_.push_back(std::move(step));
        if (static_cast<int>(done_.size()) > kMaxSteps)
            done_.pop_front();
    }
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    int UndoSteps() const { return static_cast<int>(done_.size()); }
    int RedoSteps() const { return static_cast<int>(undone_.size()); }
    void Clear() {
        done_.clear();
        undone_.clear();
    }

    // carryOut(step) makes the step on the books and returns false, changing
    // nothing, when the books are not in the state the step starts from; the
    // history is then emptied. Returns the step made.
    template <class CarryOut>
    std::optional<Step> Undo(CarryOut&& carryOut) {
        return Move(done_, undone_, true, carryOut);
    }
    template <class CarryOut>
    std::optional<Step> Redo(CarryOut&& carryOut) {
        return Move(undone_, done_, false, carryOut);
    }

    const std::deque<Step>& DoneSteps() const { return done_; }
    const std::deque<Step>& UndoneSteps() const { return undone_; }

  private:
    template <class CarryOut>
    std::optional<Step> Move(std::deque<Step>& from, std::deque<Step>& to, bool reverse,
                             CarryOut& carryOut) {
        if (from.empty())
            return std::nullopt;
        Step made = reverse ? Reversed(from.back()) : from.back();
        if (!carryOut(static_cast<const Step&>(made))) {
            Clear();
            return std::nullopt;
        }
        to.push_back(std::move(from.back()));
        from.pop_back();
        return made;
    }

    std::deque<Step> done_, undone_;
};

}  // namespace morvane
