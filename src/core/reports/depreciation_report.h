#pragma once
// 減価償却費の計算: the register's rows as the form shows them, the total row,
// the print file "007 減価償却費の計算.txt" and the journal row of the year's amount.

#include <optional>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/records.h"
#include "core/reports/print_file.h"

namespace morvane {

enum class DepreciationColumn {
    Name,         // 名称等
    Quantity,     // 面積又は数量
    Acquired,     // 取得年月
    Cost,         // ① 取得価額
    Basis,        // ② 償却の基礎になる金額
    Method,       // 償却方法
    Life,         // 耐用年数
    Rate,         // ③ 償却率
    Months,       // ④ 本年中の償却期間
    Ordinary,     // ⑤ 本年分の普通償却費
    Special,      // ⑥ 特別償却費
    Total,        // ⑦ 本年分の償却費合計
    Business,     // ⑧ 事業専用割合
    Deductible,   // ⑨ 本年分の必要経費算入額
    ClosingBook,  // ⑩ 未償却残高（期末残高）
    Memo,         // 摘要
    Count
};
inline constexpr int kDepreciationColumns = static_cast<int>(DepreciationColumn::Count);

using DepreciationRow = std::vector<std::string>;  // one text per column

// The headings of the columns.
const DepreciationRow& DepreciationHeadings();
// One asset as shown (amounts "#,0", the rate "0.046", months "9/12", ratio "80%",
// 摘要 led by the note its cost limit asks for, AssetMemo).
DepreciationRow DepreciationRowOf(const FixedAsset& asset);
// "合計" with the sums of ⑤ ⑦ ⑨ ⑩.
DepreciationRow DepreciationTotalRow(const std::vector<FixedAsset>& assets);

PrintFile DepreciationPrintFile(const Books& books);

// The journal row of the deductible amount (⑨) of the given assets: the debit
// (770 減価償却費) and the credit (the asset's account) of the assets that have an
// amount this year. Several assets go into one row only when they share both codes.
struct DepreciationTransfer {
    std::optional<TSwkArray> row;  // none: nothing to transfer
    bool mixedCodes = false;       // the assets have different codes
};
DepreciationTransfer DepreciationJournalRow(const Books& books,
                                            const std::vector<FixedAsset>& assets);

}  // namespace morvane
