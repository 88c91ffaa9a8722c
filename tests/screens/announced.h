/*
 * Records every change set the books announce while an instance lives, so a test can count how
 * many announcements included a given change. The listener's callback appends each set to a
 * vector, which Count scans and Clear empties.
 */
#pragma once
// What the books announced while a test ran.

#include <vector>

#include "core/books/books.h"
#include "screens/common/change_listener.h"

namespace screens::testing {

class Announced {
  public:
    explicit Announced(morvane::Books& books)
        : listener_(books, kEverything,
                    [this](morvane::ChangeSet what) { sets_.push_back(what); }) {}

    // How many announcements told of c.
    int Count(morvane::Changed c) const {
        int n = 0;
        for (const morvane::ChangeSet& s : sets_) n += s.Has(c) ? 1 : 0;
        return n;
    }
    void Clear() { sets_.clear(); }

  private:
    static constexpr morvane::ChangeSet kEverything =
        morvane::Changed::Rows | morvane::Changed::Marks | morvane::Changed::Accounts |
        morvane::Changed::Tenants | morvane::Changed::Models | morvane::Changed::Company |
        morvane::Changed::Register | morvane::Changed::Details;
    // Declared before listener_, so the vector is built before the callback that pushes into it
    // can run.
    std::vector<morvane::ChangeSet> sets_;
    ChangeListener listener_;
};

}  // namespace screens::testing
