#pragma once
// Control.txt: company data, deduction, tax mode, models, accounts, tenants.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

// Every record kind, or the Z record and one kind (the value is its letter).
enum class CtrlRecords : char {
    All = 0,
    Company = 'A',
    Deduction = 'B',
    Tax = 'C',
    Models = 'D',
    Accounts = 'E',
    Tenants = 'G',
};
void ReadCtrlFile(Books& books, const std::string& path, CtrlRecords records);

// The file's bytes (CP932, CR LF) in the current layouts. The Z record names
// journalLayout as the layout of the year's journal file ("2" unless the journal
// on disk could not be rewritten).
std::string BuildCtrlFileBytes(const Books& books, std::string_view journalLayout = "2");

// Writes CtrlFile in the current layouts (through a temporary file).
void WriteCtrlFile(const Books& books);

// Replaces CtrlArray by the 74-line default chart (Attr/TotLvl left to the caller).
void BuildDefaultChart(Books& books);

// Fills CandidateLines with the 24 candidate account lines.
void LoadCandidateLines(Books& books);

// "なし" 0, otherwise the digits before "万" times 10,000 ("55万円" 550000).
Extended DeductionFromText(const std::string& text);

}  // namespace morvane
