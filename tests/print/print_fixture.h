#pragma once
// The demo data root with its year 2016 read, and the folder the documents go to.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/open_year.h"
#include "core/reports/print_file.h"
#include "core/support/test_support.h"

namespace morvane::testing {

inline constexpr const char* kPrintDate = "2017/01/10";

class DemoYearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ostringstream out;
        ASSERT_EQ(cli::MakeDemo(Root(), out), 0);
        cli::OpenRegisteredYear(books, Root(), "2016", cli::YearUse::Read, messages);
        ASSERT_GT(books.SwkCount, 0);
    }

    std::string Root() const { return (root.path() / "ZEMTARw").string(); }
    std::string Folder() const { return PrintFolder(Root(), books); }

    TempDir root;
    Books books;
    RecordingMessages messages;
};

}  // namespace morvane::testing
