#pragma once
// The statements under tests/fixtures/bank and a year with the standard chart.

#include <string>

#include "../engine/engine_fixture.h"
#include "core/bank/statement_reader.h"
#include "core/books/text_file.h"

namespace morvane::testing {

inline std::string StatementBytes(const std::string& name) {
    return ReadFileBytes(std::string(MORVANE_FIXTURES) + "/bank/" + name);
}

inline Statement ReadFixtureStatement(const std::string& name) {
    return ReadStatement(StatementBytes(name), std::nullopt);
}

// CP932 statement lines as a file's bytes.
inline std::string Cp932Statement(const std::vector<std::string>& lines) {
    TextFileWriter w;
    for (const std::string& l : lines) w.Line(l);
    return w.Bytes();
}

// A 2016 year with the standard chart; its journal file exists, so that a
// recount reposts the rows.
class BankYearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        books = MakeYearBooks(dir.path().string());
        SetStandardChart(books);
        WriteBytes(books.SwkFile, "journal");
    }

    TempDir dir;
    Books books;
    RecordingMessages messages;
};

}  // namespace morvane::testing
