#pragma once
// Figures of the statement's pages that must agree, and what the law does not
// let the statement take as the books hold it, and what to say: printed in red
// on page 1 and reported by the command-line check.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/engine/statements.h"
#include "core/reports/income_form.h"

namespace morvane {

// Page 2 against page 1 (賃貸料, 礼金・権利金・更新料) with the revenue rows that
// belong to no tenant, page 2's deposits against the balance sheet's 保証金・敷金,
// page 3's depreciation against page 1 (the journal's 770 rows), and
// depreciable assets of the balance sheet that the register does not hold;
// 専従者給与 below business scale, a land interest given beside journal rows on
// 930 or above the interest, a property's area that is no number of ㎡.
// `income` is none when the books give no page 2.
std::vector<std::string> StatementMismatches(const Books& books, const IncomeForm* income,
                                             const StatementFigures& figures);

// The same from the books alone (page 2 built without questions).
std::vector<std::string> StatementMismatches(const Books& books);

}  // namespace morvane
