#pragma once
// Helpers of the report tests: a year with the standard chart, its journal
// posted into the year totals, and expected file bytes stated line by line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/engine_fixture.h"
#include "core/books/encoding.h"
#include "core/books/records.h"
#include "core/books/text_fields.h"
#include "core/engine/posting.h"
#include "core/reports/csv_export.h"
#include "core/reports/month_choice.h"

namespace morvane::testing {

// Expected file: UTF-8 lines, each written as CP932 with CR LF.
inline std::string FileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += Utf8ToCp932(line) + "\r\n";
    return bytes;
}

// A journal row with the account names the entry screen stores beside the codes.
inline TSwkArray Named(TSwkArray r, const std::string& kariName, const std::string& kasiName) {
    r.KariName = kariName;
    r.KasiName = kasiName;
    return r;
}

// The choice of a month box item that exists.
inline MonthChoice Month(const char* item) {
    return ParseMonthChoice(item).value();
}

inline constexpr const char* kToday = "2016/01/30";

class ReportTest : public ::testing::Test {
  protected:
    ReportTest() : books(MakeYearBooks(dir.path().string(), "2016")) {}

    // Standard chart plus sub-accounts, then the journal posted into period 0.
    void Open(const std::vector<std::string>& subAccounts, std::vector<TSwkArray> rows) {
        SetStandardChart(books, subAccounts);
        SetJournal(books, std::move(rows));
        for (int i = 0; i < books.SwkCount; ++i)
            PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i);
    }

    void Tenants(std::vector<TTenantSyuArray> tenants) {
        books.TenantSyuArray = std::move(tenants);
        books.TenantCount = static_cast<int>(books.TenantSyuArray.size());
    }

    std::string Folder() const { return (dir.path() / "Y2016" / "ExcelInp").string(); }
    std::string PrintPath(const std::string& name) const { return Folder() + "/" + name; }
    PrintTarget Target() const { return MakePrintTarget(dir.path().string(), books, kToday); }

    TempDir dir;
    Books books;
    RecordingMessages messages;
};

}  // namespace morvane::testing
