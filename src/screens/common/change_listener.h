#pragma once
// A screen's ear on the open year: told when what it shows changed, for as
// long as the screen lives.

#include <functional>

#include "core/books/books.h"
#include "core/books/books_changes.h"

namespace screens {

class ChangeListener {
  public:
    // refresh runs when any of interest changed (and when the year is read anew).
    ChangeListener(morvane::Books& books, morvane::ChangeSet interest,
                   std::function<void(morvane::ChangeSet)> refresh)
        : books_(books), id_(books.Announcer.Listen([interest, refresh](morvane::ChangeSet what) {
              if (what.Any(interest))
                  refresh(what);
          })) {}
    ~ChangeListener() { books_.Announcer.Forget(id_); }
    ChangeListener(const ChangeListener&) = delete;
    ChangeListener& operator=(const ChangeListener&) = delete;

  private:
    morvane::Books& books_;
    int id_;
};

}  // namespace screens
