#pragma once
// The rows the journal's search by date, amount and text finds, as the search
// screen lists them and `morvane-cli search` prints them.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/engine/journal_search.h"
#include "core/reports/report_grid.h"

namespace morvane {

enum SearchColumn {
    kFoundSerNo,
    kFoundDenNo,
    kFoundMonDay,
    kFoundKari,
    kFoundKariKin,
    kFoundKasi,
    kFoundKasiKin,
    kFoundComnt,
};

struct SearchResult {
    ReportGrid grid;
    std::vector<int> rows;  // the journal row (0-based) of each grid row
};

// An account as the lists show it: "740 租税公課", the name alone without a code.
std::string AccountText(const std::string& code, const std::string& name);

SearchResult BuildSearchGrid(const Books& books, const SwkFilter& filter);

}  // namespace morvane
