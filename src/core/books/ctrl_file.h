#pragma once
// Control.txt: company data, deduction, tax mode, models, accounts, tenants.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

// Mode "All" reads every record kind; a kind letter ("D", "E", "G", ...) only that kind.
void ReadCtrlFile(Books& books, const std::string& path, std::string_view mode);

// The file's bytes (CP932, CR LF) in the current layouts.
std::string BuildCtrlFileBytes(const Books& books);

// Writes CtrlFile in the current layouts (through a temporary file).
void WriteCtrlFile(const Books& books);

// Replaces CtrlArray by the 74-line default chart (Attr/TotLvl left to the caller).
void BuildDefaultChart(Books& books);

// Fills CandidateLines with the 24 candidate account lines.
void LoadCandidateLines(Books& books);

// "なし" 0, "10万円" 100000, "65万円" 650000.
Extended DeductionFromText(const std::string& text);

}  // namespace morvane
