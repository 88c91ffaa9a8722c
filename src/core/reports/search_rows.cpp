/*
 * Builds the search screen's grid from the journal rows that the filter selects. Each grid row
 * shows the row's number, slip, date, both accounts and amounts, and its description.
 */
#include "core/reports/search_rows.h"

namespace morvane {

std::string AccountText(const std::string& code, const std::string& name) {
    // An empty code gives the name alone, with no leading space.
    return code.empty() ? name : code + " " + name;
}

SearchResult BuildSearchGrid(const Books& books, const SwkFilter& filter) {
    SearchResult found;
    found.grid.headers = {"連番",     "伝票",     "月/日",    "借方科目",
                          "借方金額", "貸方科目", "貸方金額", "摘   　要"};
    // One flag per header: only the two amount columns, 借方金額 and 貸方金額, are marked as amounts.
    found.grid.amountColumns = {false, false, false, false, true, false, true, false};
    // These are 0-based indexes into books.SwkArray, in the order the filter returns them. The
    // loop below reads each one back to fill the grid row at the same position.
    found.rows = FilterSwkRows(books, filter);
    for (int i : found.rows) {
        const TSwkArray& r = books.SwkArray[i];
        found.grid.AddRow() = {r.SerNo,   r.DenNo,
                               r.MonDay,  AccountText(r.KariCode, r.KariName),
                               r.KariKin, AccountText(r.KasiCode, r.KasiName),
                               r.KasiKin, r.Comnt};
    }
    return found;
}

}  // namespace morvane
