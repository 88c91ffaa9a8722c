/*
 * Builds the account help list: one grid row for each account in CtrlArray up to CtrlCount that is
 * neither a total line nor unnamed. Code and name are indented by level, and the memo follows. The
 * use marks come separately from BuildPickMarks in Help mode.
 */
#include "core/reports/account_help_rows.h"

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"

namespace morvane {

HelpRows AccountHelpRows(const Books& books) {
    HelpRows out;
    out.grid.headers = {"区分", "", "ｺｰﾄﾞ", "科 目 名", "メ　モ"};
    // None of the five columns is an amount, so none is aligned as one.
    out.grid.amountColumns = {false, false, false, false, false};
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        if (CodeInSet(a.Code, TotalLineCodes) || a.Name.empty())
            continue;
        const std::string indent = LevelIndent(a.Attr);
        out.grid.AddRow() = {AccountClassName(a.Code), "", indent + Trim(a.Code), indent + a.Name,
                             a.Memo};
    }
    out.marks = BuildPickMarks(books, PickMode::Help);
    return out;
}

}  // namespace morvane
