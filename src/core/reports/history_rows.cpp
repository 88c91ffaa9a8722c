/*
 * Lists the journal's log entries as a report grid. LogFilter decides for each entry whether it is
 * shown. BuildHistoryGrid writes a passing entry's own fields on its first line and adds one line
 * per row it touched, with the operation, the row number and the row's contents. Column positions
 * come from HistoryColumn, whose order must match the headers built here.
 */
#include "core/reports/history_rows.h"

#include <algorithm>

#include "core/reports/search_rows.h"

namespace morvane {

namespace {

std::string_view OpName(LogOp op) {
    switch (op) {
        case LogOp::Added:
            return "追加";
        case LogOp::Removed:
            return "削除";
        case LogOp::Before:
            return "訂正前";
        // Any op other than the three above is shown as 訂正後.
        default:
            return "訂正後";
    }
}

void PutEntry(std::vector<std::string>& line, const LogEntry& entry) {
    // The line must already be as wide as the headers, as the line AddRow returns is.
    line[kHistNumber] = std::to_string(entry.number);
    line[kHistWhen] = entry.when;
    line[kHistKind] = LogKindName(entry.kind);
    line[kHistLate] = entry.late ? "期間経過後入力" : "";
    line[kHistNote] = entry.note;
}

void PutRow(std::vector<std::string>& line, const LogRow& r) {
    line[kHistOp] = OpName(r.op);
    // The index is 0-based and is shown 1-based, which is the numbering LogFilter's row uses.
    line[kHistSerNo] = std::to_string(r.index + 1);
    line[kHistMonDay] = r.row.MonDay;
    line[kHistKari] = AccountText(r.row.KariCode, r.row.KariName);
    line[kHistKariKin] = r.row.KariKin;
    line[kHistKasi] = AccountText(r.row.KasiCode, r.row.KasiName);
    line[kHistKasiKin] = r.row.KasiKin;
    line[kHistComnt] = r.row.Comnt;
}

}  // namespace

bool LogFilter::Passes(const LogEntry& entry) const {
    // With after 12, entries 1–12 are hidden and 13 on are shown.
    if (entry.number <= after)
        return false;
    // The time's date part compares as text: yyyy/mm/dd.
    const std::string date = entry.when.substr(0, 10);
    if ((!from.empty() && date < from) || (!to.empty() && date > to))
        return false;
    // Row 5 matches a logged row whose index is 4.
    return row == 0 || std::any_of(entry.rows.begin(), entry.rows.end(),
                                   [this](const LogRow& r) { return r.index + 1 == row; });
}

ReportGrid BuildHistoryGrid(const std::vector<LogEntry>& entries, const LogFilter& filter) {
    ReportGrid grid;
    grid.headers = {"番号",     "日時",     "種類",     "期間経過", "操作",      "連番", "月/日",
                    "借方科目", "借方金額", "貸方科目", "貸方金額", "摘   　要", "備考"};
    // Only the two amount columns are flagged, and the flag list matches the header count.
    grid.amountColumns.assign(grid.headers.size(), false);
    grid.amountColumns[kHistKariKin] = grid.amountColumns[kHistKasiKin] = true;
    for (const LogEntry& entry : entries) {
        if (!filter.Passes(entry))
            continue;
        // An entry with no rows still gets one line carrying only its own fields.
        PutEntry(grid.AddRow(), entry);
        for (std::size_t k = 0; k < entry.rows.size(); ++k) {
            // Lines after the first carry the row's fields only; the entry's columns stay blank.
            if (k > 0)
                grid.AddRow();
            PutRow(grid.rows.back(), entry.rows[k]);
        }
    }
    return grid;
}

}  // namespace morvane
