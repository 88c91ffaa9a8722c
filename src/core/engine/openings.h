#pragma once
// Opening balances that follow from other figures: the parents' sums, the
// capital that balances the opening balance sheet, and the next year's openings.

#include <string>

#include "core/books/books.h"

namespace morvane {

// Every parent's opening balance becomes the sum of its children's (children come
// after their parent, so a grandchild is added into its child first). Accounts
// without an opening balance (the marker -1) take no part; a parent that carries
// openings but holds the marker is set to its children's sum.
void SumKisyuZan(Books& books);

// 元入金 as the opening balance sheet leaves it: opening assets less liabilities.
Extended OpeningCapital(const Books& books);

// The opening balance sheet against the 元入金 the chart holds. The balance
// sheet computes 元入金 as opening assets less liabilities, the trial balance
// and the monthly list show the stored one: they differ when this does not balance.
struct OpeningBalance {
    Extended assets = 0;
    Extended liabilities = 0;
    Extended capital = 0;  // 620 元入金's opening balance

    Extended Difference() const { return assets - liabilities - capital; }
    bool Balanced() const { return Difference() == 0; }
};
OpeningBalance CheckOpeningBalance(const Books& books);

// What the user is told when the openings do not balance, with the amounts;
// empty when they do.
std::string OpeningImbalanceText(const OpeningBalance& openings);

// Turns the chart of a year into the next year's: every named account of assets
// and liabilities opens with its closing balance, 事業主貸 and 事業主借 with 0, 元入金
// with 元入金 + income + 事業主借 − 事業主貸 of the year; the rest keep theirs. Use
// counts and totals are cleared. The journal is left to the caller.
void RollChartIntoNextYear(Books& books);

}  // namespace morvane
