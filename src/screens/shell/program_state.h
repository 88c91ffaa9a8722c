#pragma once
// Everything the screens share: the open year, the program-wide state and the
// notebook (one for all years).

#include "core/books/books.h"
#include "core/books/notebook_file.h"

namespace screens {

struct ProgramState {
    morvane::Books books;
    morvane::AppState app;
    morvane::Notebook notebook;
};

}  // namespace screens
