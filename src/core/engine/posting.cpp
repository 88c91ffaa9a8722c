/*
 * Posts journal rows into the chart's totals. Each side's amount, with its sign, is added to
 * TotKin for the row's period in the account and in every parent up its TotLvl chain. With
 * Count::UseCounts, the use counts move by one too. A row is checked whole (period, amounts, both
 * parent chains) before either side is posted. PostSwkRow reports an unknown code in a message and
 * still posts the other side. PostWholeSwkRow returns the first unknown code and posts nothing.
 */
#include "core/engine/posting.h"

#include <stdexcept>
#include <string>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/errors.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

int RowPeriod(const TSwkArray& row, Area area) {
    if (area.tuki) {
        // A month of a damaged date must never reach the year bucket (period 0).
        const std::string month = row.MonDay.substr(0, 2);
        // Only a two-digit month from 1 to 13 is taken. "04/15" gives 4, while "  /15" gives 0 and
        // throws.
        const bool digits = month.size() == 2 && CheckDigitText(month) != DigitText::NotDigits;
        const int m = digits ? ParseInt(month) : 0;
        if (m < 1 || m > 13)
            throw ConversionError("連番 " + row.SerNo + " の月/日 \"" + row.MonDay +
                                  "\" は正しくありません");
        return m;
    }
    // Without tuki, the period comes from area and must lie in 0..kPeriods-1.
    const int period = area.period;
    if (period < 0 || period >= kPeriods)
        throw std::out_of_range("TotKin period " + std::to_string(period) + " of row " + row.SerNo);
    return period;
}

Extended SideAmount(const std::string& kin, Sign sign) {
    const Extended amount = ParseAmount(RightAlignPlain(kin, 0));
    // Minus posts the negated amount, so posting a row Plus and then Minus leaves the debit and
    // credit totals as they were.
    return sign == Sign::Minus ? -amount : amount;
}

// Every parent link must lead to an earlier account, so that the walk up the
// chain ends; a broken link is told before anything is posted.
void CheckParentChain(const std::vector<TCtrlArray>& chart, int k, std::string_view code) {
    const int count = static_cast<int>(chart.size());
    // Walks up from k, where each parent must be -1 or a smaller index. The indexes fall at every
    // step, so the walk ends. Example: 5 → 2 → -1 passes, and 5 → 7 throws. A k of -1 passes at
    // once.
    for (int child = k; child != -1;) {
        const bool inChart = child >= 0 && child < count;
        const int parent = inChart ? chart[child].TotLvl : child;
        if (!inChart || parent >= child || parent < -1)
            throw ConversionError("科目ｺｰﾄﾞ " + std::string(code) +
                                  " の親科目へのつながりが壊れています");
        child = parent;
    }
}

void PostAmountInto(std::vector<TCtrlArray>& chart, Sign sign, Count count, Side side, int k,
                    Extended amount, int period, std::string_view code) {
    CheckParentChain(chart, k, code);
    // The balance rule comes from the posted code, not from each parent's. For a code in
    // KariZanCodes the balance is debit − credit, otherwise credit − debit, and that rule is
    // written into every account up the chain.
    const bool kariZan = CodeInSet(code, KariZanCodes);
    // TotKin columns: 0 is debit, 1 is credit, 2 is the balance.
    const int kind = side == Side::Kari ? 0 : 1;
    while (k != -1) {
        TCtrlArray& a = chart.at(k);
        // With UseCounts, every account up the chain counts the row, +1 on Plus and −1 on Minus.
        if (count == Count::UseCounts)
            a.CnoUseSu += sign == Sign::Plus ? 1 : -1;
        auto& tot = a.TotKin.at(period);
        tot[kind] += amount;
        tot[2] = kariZan ? tot[0] - tot[1] : tot[1] - tot[0];
        k = a.TotLvl;
    }
}

void PostSide(std::vector<TCtrlArray>& chart, Messages& messages, Sign sign, Count count, Side side,
              const std::string& code, int k, Extended amount, int period) {
    // An empty code skips its side silently. A missing account is reported, and the other side is
    // still posted.
    if (code.empty())
        return;
    if (k < 0) {
        messages.Info("科目ｺｰﾄﾞ：" + code + " がありません。\n無視します");
        return;
    }
    PostAmountInto(chart, sign, count, side, k, amount, period, code);
}

// Account of a side's code, -1 for an empty code or one not in the index.
int SideAccount(const std::string& code, const CodeIndex& index) {
    return code.empty() ? -1 : index.Find(code);
}

template <typename Find>
void PostRow(std::vector<TCtrlArray>& chart, Messages& messages, Sign sign, Area area, Count count,
             const TSwkArray& row, Find find) {
    // Codes are trimmed before lookup. A row with both codes empty returns before its date is
    // checked.
    const std::string d = Trim(row.KariCode), c = Trim(row.KasiCode);
    if (d.empty() && c.empty())
        return;  // comment row
    const int period = RowPeriod(row, area);
    // Both amounts and both parent chains are checked before anything is
    // posted, so a row that cannot be posted is never posted by half.
    const Extended kari = d.empty() ? 0 : SideAmount(row.KariKin, sign);
    const Extended kasi = c.empty() ? 0 : SideAmount(row.KasiKin, sign);
    // An unknown code gives -1. CheckParentChain lets -1 pass, and PostSide then reports the code.
    const int kd = d.empty() ? -1 : find(d), kc = c.empty() ? -1 : find(c);
    CheckParentChain(chart, kd, d);
    CheckParentChain(chart, kc, c);
    PostSide(chart, messages, sign, count, Side::Kari, d, kd, kari, period);
    PostSide(chart, messages, sign, count, Side::Kasi, c, kc, kasi, period);
}

}  // namespace

void PostAmount(Books& books, Sign sign, Count count, Side side, int k, Extended amount, int period,
                std::string_view code) {
    PostAmountInto(books.CtrlArray, sign, count, side, k, amount, period, code);
}

void PostSwkRow(Books& books, Messages& messages, Sign sign, Area area, Count count, int i) {
    const auto find = [&books](const std::string& code) {
        const CodeSearch s = FindCtrlCode(books, SearchDir::Fwd, code, -1);
        // Only an exact match posts; any other search result counts as no account.
        return s.result == CodeFound::Exact ? s.index : -1;
    };
    PostRow(books.CtrlArray, messages, sign, area, count, books.SwkArray.at(i), find);
}

void PostSwkRow(Books& books, Messages& messages, Sign sign, Area area, Count count, int i,
                const CodeIndex& index) {
    PostSwkRow(books.CtrlArray, messages, sign, area, count, books.SwkArray.at(i), index);
}

void PostSwkRow(std::vector<TCtrlArray>& chart, Messages& messages, Sign sign, Area area,
                Count count, const TSwkArray& row, const CodeIndex& index) {
    PostRow(chart, messages, sign, area, count, row,
            [&](const std::string& code) { return index.Find(code); });
}

std::string PostWholeSwkRow(Books& books, Sign sign, Area area, Count count, int i,
                            const CodeIndex& index) {
    const TSwkArray& row = books.SwkArray.at(i);
    const std::string d = Trim(row.KariCode), c = Trim(row.KasiCode);
    if (d.empty() && c.empty())
        return {};  // comment row
    // All or nothing: an unknown code is returned before the period is checked or anything is
    // posted. With debit "101" known and credit "999" unknown, "999" is returned and the chart is
    // untouched.
    const int kd = SideAccount(d, index), kc = SideAccount(c, index);
    if (!d.empty() && kd < 0)
        return d;
    if (!c.empty() && kc < 0)
        return c;
    const int period = RowPeriod(row, area);
    const Extended kari = kd >= 0 ? SideAmount(row.KariKin, sign) : 0;
    const Extended kasi = kc >= 0 ? SideAmount(row.KasiKin, sign) : 0;
    // Both chains are checked before the first PostAmount, so a broken second chain cannot leave
    // the debit posted alone.
    CheckParentChain(books.CtrlArray, kd, d);
    CheckParentChain(books.CtrlArray, kc, c);
    if (kd >= 0)
        PostAmount(books, sign, count, Side::Kari, kd, kari, period, d);
    if (kc >= 0)
        PostAmount(books, sign, count, Side::Kasi, kc, kasi, period, c);
    return {};
}

}  // namespace morvane
