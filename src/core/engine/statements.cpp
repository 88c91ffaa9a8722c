/*
 * Assembles the balance sheet and the profit-and-loss figures from work areas. Each column starts
 * from a cleared StmtWork, takes opening balances and/or journal rows, is summed, and is then
 * added into the line tables. The opening 元入金 needs the opening column in place first. The closing
 * adjustments run last because they overwrite lines the summing filled.
 */
#include "core/engine/statements.h"

#include <string>

#include "core/books/business_scale.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

void OpeningColumn(const Books& books, std::vector<TTaisyakuArray>& lines) {
    StmtWork work{};
    AddKisyuToWork(books, work);
    SumStmtWork(books, StmtMode::Taisyaku, work);
    AddWorkToTaisyaku(work, StmtColumn::Kisyu, lines);
}

// 元入金 = assets - liabilities (事業主借 stays out of it).
void OpeningCapital(std::vector<TTaisyakuArray>& t) {
    // Example: opening assets of 5,000,000 and liabilities of 1,200,000 give a 元入金 of 3,800,000.
    Extended capital = t[kLineAssetTotal].KinBgnF;
    for (int i = kLineFirstLiability; i <= kLineLastLiability; ++i) capital -= t[i].KinBgnF;
    t[kLineMotoire].KinBgnF = capital;
}

void ClosingColumn(const Books& books, int m, std::vector<TTaisyakuArray>& lines) {
    StmtWork work{};
    AddKisyuToWork(books, work);
    // The closing column is the opening balances plus months 1..m of the journal.
    AddSwkToWork(books, StmtMode::Taisyaku, 1, m, work);
    SumStmtWork(books, StmtMode::Taisyaku, work);
    AddWorkToTaisyaku(work, StmtColumn::Kimatu, lines);
}

}  // namespace

StmtWork ComputeProfitAndLoss(const Books& books, int m) {
    StmtWork work{};
    AddSwkToWork(books, StmtMode::Soneki, 1, m, work);
    SumStmtWork(books, StmtMode::Soneki, work);
    return work;
}

Extended FamilyWagesNotDeducted(const Books& books, int m) {
    if (AtBusinessScale(books.Details))
        return 0;
    StmtWork work{};
    AddSwkToWork(books, StmtMode::Soneki, 1, m, work);
    return work[kFamilyWagesLine];
}

StatementFigures ComputeStatements(const Books& books, int m) {
    StatementFigures f{BuildTaisyakuLines(books)};
    auto& t = f.taisyaku;
    OpeningColumn(books, t);
    OpeningCapital(t);
    ClosingColumn(books, m, t);
    f.soneki = ComputeProfitAndLoss(books, m);
    // Wages that are no expense were a payment for the household.
    if (const Extended wages = FamilyWagesNotDeducted(books, m); wages != 0) {
        // The asset total grows with 事業主貸, so the right-hand total copied from it below includes
        // the wages as well.
        t[kLineJigyonushiKasi].KinEndF += wages;
        t[kLineAssetTotal].KinEndF += wages;
    }
    t[kLineIncome].KinEndF = f.soneki[21];
    t[kLineRightTotal].KinEndF = t[kLineAssetTotal].KinEndF;
    // Postings to 元入金 during the year do not reach the closing column.
    t[kLineMotoire].KinEndF = t[kLineMotoire].KinBgnF;
    return f;
}

std::vector<TSonekiArray> BuildSonekiLines(const Books& books) {
    std::vector<TSonekiArray> lines(kSonekiLines);
    int n = 0;
    for (const TCtrlArray& a : books.CtrlArray) {
        if (!IsLevelOne(a) || !CodeInSet(a.Code, SonekiCodes))
            continue;
        // Accounts past the 24th are dropped; unfilled lines keep their default values.
        if (n == kSonekiLines)
            break;
        lines[n++] = TSonekiArray{a.Code, a.Name, 0};
    }
    return lines;
}

std::vector<TTaisyakuArray> BuildTaisyakuLines(const Books& books) {
    std::vector<TTaisyakuArray> lines(kTaisyakuLines);
    int n = 0;
    for (const TCtrlArray& a : books.CtrlArray) {
        if (!IsLevelOne(a) || CodeInSet(a.Code, SonekiCodes))
            continue;
        if (n == kTaisyakuLines)
            break;
        lines[n++] = TTaisyakuArray{a.Code, a.Name, a.CnoUseSu, 0, 0};
    }
    return lines;
}

void CopyWorkToSoneki(const StmtWork& work, std::vector<TSonekiArray>& lines) {
    if (lines.size() < kSonekiLines)
        lines.resize(kSonekiLines);
    for (int i = 0; i < kSonekiLines; ++i) lines[i].KingakF = work[i + 1];
}

}  // namespace morvane
