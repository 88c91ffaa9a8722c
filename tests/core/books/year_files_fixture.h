#pragma once
// A saved year of the standard chart, and the same year read again from its
// files: for the tests of a file kept beside the journal.

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"

namespace morvane::testing {

class YearFilesTest : public ::testing::Test {
  protected:
    TempDir root;
    Books books = MakeYearBooks(root.path().string());
    Notebook notebook;
    RecordingMessages messages;

    Books Reopen() {
        Books b;
        ResetYearState(b);
        LoadYearBooks(b, root.path().string(), "2016", false, messages);
        return b;
    }
};

}  // namespace morvane::testing
