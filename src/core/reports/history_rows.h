#pragma once
// The journal's history as the list shows it (the history screen and
// `morvane-cli history`): one line per row an entry touched, the entry's number,
// time and kind on its first line.

#include <string>
#include <vector>

#include "core/books/journal_log.h"
#include "core/reports/report_grid.h"

namespace morvane {

struct LogFilter {
    std::string from, to;  // yyyy/mm/dd, both included; empty: open
    int row = 0;           // an entry touching this row number; 0: any
    int after = 0;         // only the entries numbered after it (申告済み's); 0: all

    bool Passes(const LogEntry& entry) const;
};

enum HistoryColumn {
    kHistNumber,
    kHistWhen,
    kHistKind,
    kHistLate,
    kHistOp,
    kHistSerNo,
    kHistMonDay,
    kHistKari,
    kHistKariKin,
    kHistKasi,
    kHistKasiKin,
    kHistComnt,
    kHistNote,
};

ReportGrid BuildHistoryGrid(const std::vector<LogEntry>& entries, const LogFilter& filter);

}  // namespace morvane
