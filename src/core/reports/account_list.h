#pragma once
// The account grid of the settings screen and the account list file
// 勘定科目一覧.txt, which lies in the year folder itself.

#include <string>

#include "core/books/books.h"
#include "core/reports/print_file.h"
#include "core/reports/report_grid.h"

namespace morvane {

inline constexpr std::string_view kAccountListName = "勘定科目一覧.txt";

// One row per account that is not a total line, named or not: class, (empty),
// indent + code, indent + name, opening balance "#,0", memo. The n-th pick
// mark ("KamoZ") belongs to row n.
ReportGrid CtrlGridRows(const Books& books);

// The year folder the list is written to.
std::string AccountListFolder(const std::string& dataRoot, const Books& books);

// Title, header and one line per named account of the grid.
PrintFile AccountListFile(const Books& books);

}  // namespace morvane
