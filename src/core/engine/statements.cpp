#include "core/engine/statements.h"

#include <string>

#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/stmt_work.h"

namespace morvane {

namespace {

void ClearColumns(Books& books) {
    for (TTaisyakuArray& line : books.TaisyakuArray) line.KinBgnF = line.KinEndF = 0;
}

void OpeningColumn(Books& books) {
    ClearStmtWork(books);
    AddKisyuToWork(books);
    SumStmtWork(books, StmtMode::Taisyaku);
    AddWorkToTaisyaku(books, StmtColumn::Kisyu);
}

// 元入金 = assets - liabilities (事業主借 stays out of it).
void OpeningCapital(Books& books) {
    auto& t = books.TaisyakuArray;
    Extended capital = t[kLineAssetTotal].KinBgnF;
    for (int i = kLineFirstLiability; i <= kLineLastLiability; ++i) capital -= t[i].KinBgnF;
    t[kLineMotoire].KinBgnF = capital;
}

void ClosingColumn(Books& books, int m) {
    ClearStmtWork(books);
    AddKisyuToWork(books);
    AddSwkToWork(books, StmtMode::Taisyaku, 1, m);
    SumStmtWork(books, StmtMode::Taisyaku);
    AddWorkToTaisyaku(books, StmtColumn::Kimatu);
}

}  // namespace

void ComputeProfitAndLoss(Books& books, int m) {
    ClearStmtWork(books);
    AddSwkToWork(books, StmtMode::Soneki, 1, m);
    SumStmtWork(books, StmtMode::Soneki);
}

void ComputeStatements(Books& books, int m) {
    if (books.TaisyakuArray.size() < kTaisyakuLines)
        books.TaisyakuArray.resize(kTaisyakuLines);
    ClearColumns(books);
    OpeningColumn(books);
    OpeningCapital(books);
    ClosingColumn(books, m);
    ComputeProfitAndLoss(books, m);
    auto& t = books.TaisyakuArray;
    t[kLineIncome].KinEndF = books.StmtWork[21];
    t[kLineRightTotal].KinEndF = t[kLineAssetTotal].KinEndF;
    // Postings to 元入金 during the year do not reach the closing column.
    t[kLineMotoire].KinEndF = t[kLineMotoire].KinBgnF;
}

void BuildSonekiLines(Books& books) {
    books.SonekiArray.assign(kSonekiLines, TSonekiArray{});
    int n = 0;
    for (const TCtrlArray& a : books.CtrlArray) {
        if (!IsLevelOne(a) || !CodeInSet(a.Code, SonekiCodes))
            continue;
        if (n == kSonekiLines)
            break;
        books.SonekiArray[n++] = TSonekiArray{a.Code, a.Name, 0};
    }
}

void BuildTaisyakuLines(Books& books) {
    books.TaisyakuArray.assign(kTaisyakuLines, TTaisyakuArray{});
    int n = 0;
    for (const TCtrlArray& a : books.CtrlArray) {
        if (!IsLevelOne(a) || CodeInSet(a.Code, SonekiCodes))
            continue;
        if (n == kTaisyakuLines)
            break;
        books.TaisyakuArray[n++] = TTaisyakuArray{a.Code, a.Name, a.CnoUseSu, 0, 0};
    }
}

void CopyWorkToSoneki(Books& books) {
    if (books.SonekiArray.size() < kSonekiLines)
        books.SonekiArray.resize(kSonekiLines);
    for (int i = 0; i < kSonekiLines; ++i) books.SonekiArray[i].KingakF = books.StmtWork[i + 1];
}

}  // namespace morvane
