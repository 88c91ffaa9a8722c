#pragma once
// Everything the screens share: the open year, the program-wide state and the
// notebook (one for all years).

#include <memory>

#include "core/books/books.h"
#include "core/books/notebook_file.h"
#include "core/books/year_lock.h"
#include "core/engine/edit_histories.h"
#include "screens/common/app_state.h"

namespace screens {

struct ProgramState {
    morvane::Books books;
    AppState app;
    morvane::Notebook notebook;
    // Held from the start-up dialog's OK until the year is left.
    std::unique_ptr<morvane::YearLock> yearLock;
    // What the settings and model screens can take back; ends with the year.
    morvane::EditHistories histories;
};

}  // namespace screens
