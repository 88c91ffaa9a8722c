/*
 * Derives opening balances (KisyuZanF) in the chart, where -1 marks an account that has no opening
 * balance. SumKisyuZan makes parents sum their children. CheckOpeningBalance compares the opening
 * balance sheet, taken from the statements ComputeStatements gives for 13, with account 620.
 * RollChartIntoNextYear carries closing figures into openings and clears every account's use count
 * and totals.
 */
#include "core/engine/openings.h"

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/statements.h"

namespace morvane {

namespace {

constexpr Extended kNoOpening = -1;

bool HasOpening(const TCtrlArray& a) {
    return a.KisyuZanF != kNoOpening;
}

int ParentOf(const Books& books, int i) {
    const int p = books.CtrlArray[i].TotLvl;
    // TotLvl holds the parent's index. Only an index before the child counts as a parent, so a bad
    // link is treated as no parent.
    return p >= 0 && p < i ? p : -1;  // parents come first; anything else is no parent
}

}  // namespace

void SumKisyuZan(Books& books) {
    auto& chart = books.CtrlArray;
    const int n = static_cast<int>(chart.size());
    // First pass: zero every parent that will take a sum. That is a parent holding an opening
    // already, or a parent in KisyuZanCodes with a child that holds one. Any other parent keeps
    // -1, and its children are not added into it.
    for (int i = n - 1; i >= 0; --i) {
        const int p = ParentOf(books, i);
        if (p >= 0 && (HasOpening(chart[p]) ||
                       (HasOpening(chart[i]) && CodeInSet(chart[p].Code, KisyuZanCodes))))
            chart[p].KisyuZanF = 0;
    }
    // Second pass, from the end. Example: A is the parent of B, and B is the parent of C. With C =
    // 5 and B = 3, B first becomes 0 and then 5, and then A gets 5. B's own 3 is replaced, not
    // added.
    for (int i = n - 1; i >= 0; --i) {
        const int p = ParentOf(books, i);
        if (p >= 0 && HasOpening(chart[i]) && HasOpening(chart[p]))
            chart[p].KisyuZanF += chart[i].KisyuZanF;
    }
}

Extended OpeningCapital(const Books& books) {
    return ComputeStatements(books, 13).taisyaku[kLineMotoire].KinBgnF;
}

OpeningBalance CheckOpeningBalance(const Books& books) {
    const std::vector<TTaisyakuArray> lines = ComputeStatements(books, 13).taisyaku;
    OpeningBalance o;
    o.assets = lines[kLineAssetTotal].KinBgnF;
    for (int i = kLineFirstLiability; i <= kLineLastLiability; ++i)
        o.liabilities += lines[i].KinBgnF;
    // If no account has exactly code 620, or it has no opening, the capital stays 0.
    const CodeSearch capital = FindCtrlCode(books, SearchDir::Fwd, "620", -1);
    if (capital.result == CodeFound::Exact && HasOpening(books.CtrlArray[capital.index]))
        o.capital = books.CtrlArray[capital.index].KisyuZanF;
    return o;
}

std::string OpeningImbalanceText(const OpeningBalance& o) {
    if (o.Balanced())
        return {};
    return "期首残高の資産と負債の差が元入金と合いません\n資産 " + FormatComma(o.assets) +
           " － 負債 " + FormatComma(o.liabilities) + " ＝ " +
           FormatComma(o.assets - o.liabilities) + "\n元入金 " + FormatComma(o.capital) +
           "（差額 " + FormatComma(o.Difference()) + "）";
}

void RollChartIntoNextYear(Books& books) {
    const std::vector<TTaisyakuArray> lines = ComputeStatements(books, 13).taisyaku;
    const auto closing = [&lines](int line) { return lines[line].KinEndF; };
    const Extended capital = closing(kLineMotoire) + closing(kLineIncome) +
                             closing(kLineJigyonushiKari) - closing(kLineJigyonushiKasi);
    for (TCtrlArray& a : books.CtrlArray) {
        if (!a.Name.empty()) {
            const int prefix = CodePrefix(a.Code);
            // Prefixes 10–32 and 40–60 add the year's balance TotKin[0][2] to the opening: an
            // opening of 100 with a balance of 40 opens at 140. Prefixes 33 and 61 open at 0, and
            // 62 opens at capital.
            if ((prefix >= 10 && prefix <= 32) || (prefix >= 40 && prefix <= 60))
                a.KisyuZanF += a.TotKin[0][2];
            else if (prefix == 33 || prefix == 61)
                a.KisyuZanF = 0;
            else if (prefix == 62)
                a.KisyuZanF = capital;
        }
        // Use counts and every period's totals are cleared for every account, named or not.
        a.CnoUseSu = 0;
        for (auto& period : a.TotKin) period = {0, 0, 0};
    }
}

}  // namespace morvane
