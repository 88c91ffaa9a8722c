#pragma once
// "000 仕訳日記帳.txt": the whole journal for printing, with a heading line at
// each new month.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/csv_export.h"
#include "core/reports/print_file.h"

namespace morvane {

inline constexpr std::string_view kJournalEmpty =
    "仕訳日記帳は登録されていません\nＣＳＶの書き出しは中止します";

// A line of the printed journal: the heading of a month ("1月" .. "12月",
// "決算") before its first dated row, or a journal row.
struct JournalPrintLine {
    std::string monthHeading;
    const TSwkArray* row = nullptr;
};
std::vector<JournalPrintLine> JournalPrintLines(const Books& books);

// Title, header and rows of the journal file.
PrintFile JournalPrintFile(const Books& books);

// The journal screen's export: refuses an empty journal before the question and
// a journal whose dates go backwards after it (the date check tells the user).
ExportResult ExportJournalCsv(const Books& books, Messages& messages, const PrintTarget& target);

}  // namespace morvane
