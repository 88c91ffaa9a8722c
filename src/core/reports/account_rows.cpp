/*
 * Decides which chart accounts the account-based reports list, and builds the cells those reports
 * share: the indented label and the opening-balance text. ListAccounts runs the chart through
 * IsListedAccount, lets the caller's row function build each listed account's cells, then pads the
 * grid with empty rows.
 */
#include "core/reports/account_rows.h"

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"

namespace morvane {

std::string AccountLabel(const TCtrlArray& account) {
    return LevelIndent(account.Attr) + Trim(account.Code) + " " + account.Name;
}

bool HasUseOrOpening(const TCtrlArray& account) {
    return account.CnoUseSu > 0 || account.KisyuZanF > 0;
}

bool IsListedAccount(const TCtrlArray& account) {
    // Unlike HasUseOrOpening, any nonzero use count lists the account here, a negative CnoUseSu
    // included.
    return !CodeInSet(account.Code, TotalLineCodes) && !account.Name.empty() &&
           (account.CnoUseSu != 0 || account.KisyuZanF > 0);
}

void ListAccounts(const std::vector<TCtrlArray>& chart, ReportGrid& grid,
                  const std::function<std::vector<std::string>(const TCtrlArray&)>& row) {
    grid.rows.clear();
    for (const TCtrlArray& a : chart)
        if (IsListedAccount(a))
            grid.rows.push_back(row(a));
    grid.PadRows(kAccountListRows);
}

Extended OpeningOrZero(const TCtrlArray& account) {
    // Only -1 becomes 0; any other value passes through unchanged, negative ones included.
    return account.KisyuZanF == -1 ? 0 : account.KisyuZanF;
}

std::string OpeningCell(const TCtrlArray& account) {
    return CodeInSet(account.Code, KisyuZanCodes) ? FormatComma(OpeningOrZero(account)) : "";
}

}  // namespace morvane
