#pragma once
// The general ledger of one account: its journal lines in journal order with the
// counter account and the running balance, a total line after each month and a
// grand-total line.

#include <optional>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/report_grid.h"

namespace morvane {

// The ledger lines of the account with this code. An account missing from the
// chart is told to the user and gives none.
std::optional<std::vector<TMotoArray>> BuildMoto(const Books& books, Messages& messages,
                                                 std::string_view code);

// The ledger grid: header row and one row per line, amounts "#,0".
ReportGrid MotoGrid(const std::vector<TMotoArray>& moto);

// The grid before anything is shown: 25 empty rows.
ReportGrid EmptyMotoGrid();

}  // namespace morvane
