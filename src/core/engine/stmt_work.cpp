/*
 * Fills and totals the 1-based StmtWork array. Opening balances and journal sides are added in by
 * account prefix, SumStmtWork then derives the total and income lines, and AddWorkToTaisyaku moves
 * the result into the balance-sheet lines. Callers start from a value-initialised array, since
 * every step adds to what is already there.
 */
#include "core/engine/stmt_work.h"

#include <algorithm>
#include <string>

#include "core/books/business_scale.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

// StmtWork index of a prefix, or 0 when it is not on the mode's statement.
int WorkIndex(int prefix, StmtMode mode) {
    if (mode == StmtMode::Soneki)
        return SonekiCodes.Has(prefix) ? prefix - 69 : 0;
    if (!TaisyakuCodes.Has(prefix))
        return 0;
    // Prefix 34 maps to 25 and prefix 40 to 26, closing the gap between the two halves.
    return prefix <= 34 ? prefix - 9 : prefix - 14;
}

Extended PlainAmount(const std::string& kin) {
    std::string text = kin;
    // A grouped amount such as "1,200" reaches ParseAmount as "1200".
    RemoveText(",", text, "");
    return ParseAmount(text);
}

void AddSide(StmtWork& work, StmtMode mode, const std::string& code, const std::string& kin,
             bool debit) {
    if (code.empty())
        return;
    const int prefix = CodePrefix(code);
    const int index = WorkIndex(prefix, mode);
    if (index == 0)
        return;
    const Extended amount = PlainAmount(kin);
    // A debit to a debit-balance account, or a credit to a credit-balance account, adds; the other
    // two cases subtract. For example, a 1,000 debit to a credit-balance account lowers its line
    // by 1,000.
    work[index] += debit == KariZanCodes.Has(prefix) ? amount : -amount;
}

Extended Sum(const StmtWork& work, int from, int to) {
    Extended s = 0;
    for (int i = from; i <= to; ++i) s += work[i];
    return s;
}

// 租税特別措置法25条の2: the deduction never exceeds the income before it, and
// there is none on a loss.
Extended DeductionTaken(Extended before, Extended deduction) {
    if (before <= 0)
        return 0;
    // Example: an income of 400,000 with a deduction of 650,000 takes 400,000.
    return deduction < before ? deduction : before;
}

void SumSoneki(const Books& books, StmtWork& w) {
    w[4] = w[1] + w[2] + w[3];
    w[18] = w[18] + Sum(w, 5, 17);
    w[19] = w[4] - w[18];
    // 所得税法57条: 専従者給与 only from a letting at business scale.
    if (!AtBusinessScale(books.Details))
        w[kFamilyWagesLine] = 0;
    w[21] = w[19] - w[kFamilyWagesLine];
    w[22] = DeductionTaken(w[21], AllowedDeduction(books));
    w[23] = w[21] - w[22];
    // 租税特別措置法41条の4: given in the details, it replaces what journal rows put on 930.
    if (books.Details.landInterest > 0)
        w[kLandInterestLine] = static_cast<Extended>(books.Details.landInterest);
}

void SumTaisyaku(StmtWork& w) {
    w[25] = w[25] + Sum(w, 1, 24);
    w[50] = w[25];
}

}  // namespace

bool IsLevelOne(const TCtrlArray& account) {
    const std::string code = Trim(account.Code);
    return code.size() == 3 && code.back() == '0';
}

void AddKisyuToWork(const Books& books, StmtWork& work) {
    int n = 0;
    for (const TCtrlArray& a : books.CtrlArray) {
        if (!IsLevelOne(a) || !CodeInSet(a.Code, TaisyakuCodes))
            continue;
        // The account's position in chart order, not its prefix, picks the slot; accounts past the
        // 50th are dropped.
        if (++n > kStmtWorkSize)
            break;
        work[n] += a.KisyuZanF;
    }
}

void AddSwkToWork(const Books& books, StmtMode mode, int first, int last, StmtWork& work) {
    const int rows = std::min(books.SwkCount, static_cast<int>(books.SwkArray.size()));
    for (int i = 0; i < rows; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        if (row.MonDay.empty())
            continue;
        const int month = ParseInt(row.MonDay.substr(0, 2));
        if (month < first || month > last)
            continue;
        AddSide(work, mode, row.KariCode, row.KariKin, true);
        AddSide(work, mode, row.KasiCode, row.KasiKin, false);
    }
}

void SumStmtWork(const Books& books, StmtMode mode, StmtWork& work) {
    if (mode == StmtMode::Soneki)
        SumSoneki(books, work);
    else
        SumTaisyaku(work);
}

void AddWorkToTaisyaku(const StmtWork& work, StmtColumn column,
                       std::vector<TTaisyakuArray>& lines) {
    if (lines.size() < kTaisyakuLines)
        lines.resize(kTaisyakuLines);
    for (int i = 0; i < kTaisyakuLines; ++i) {
        TTaisyakuArray& line = lines[i];
        (column == StmtColumn::Kisyu ? line.KinBgnF : line.KinEndF) += work[i + 1];
    }
}

}  // namespace morvane
