/*
 * Turns the fixed-asset register into the depreciation form's rows, its print file and a single
 * journal row. Each asset row combines DepreciateAsset's result with the asset's own fields, and
 * the total row comes from TotalsOf. The print file quotes every heading and writes the amount
 * columns as plain numbers. DepreciationJournalRow sums only the assets that have a deductible
 * amount this year, and it gives no row when their debit or credit codes differ.
 */
#include "core/reports/depreciation_report.h"

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/text_fields.h"
#include "core/engine/asset_limits.h"
#include "core/engine/code_index.h"
#include "core/engine/depreciation.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

using C = DepreciationColumn;

// AssetYen is widened to long double for FormatComma.
std::string Amount(AssetYen value) {
    return FormatComma(static_cast<long double>(value));
}

std::string& At(DepreciationRow& row, C column) {
    return row[static_cast<std::size_t>(column)];
}

// These seven columns hold "#,0" amounts; in the print file's data rows they are written through
// CsvLine::Amount, and every other column is quoted.
bool IsAmountColumn(int column) {
    switch (static_cast<C>(column)) {
        case C::Cost:
        case C::Basis:
        case C::Ordinary:
        case C::Special:
        case C::Total:
        case C::Deductible:
        case C::ClosingBook:
            return true;
        default:
            return false;
    }
}

std::string AccountName(const Books& books, const std::string& code) {
    const int at = CodeIndex(books).Find(StoredCode(code));
    // A code that Find cannot place (a negative index) yields an empty name instead of an index
    // into CtrlArray.
    return at < 0 ? std::string() : books.CtrlArray[static_cast<std::size_t>(at)].Name;
}

}  // namespace

const DepreciationRow& DepreciationHeadings() {
    // Built once on first use; its order must match DepreciationColumn, since every row is indexed
    // by that enum.
    static const DepreciationRow headings = {"名称等",
                                             "面積又は数量",
                                             "取得年月",
                                             "①取得価額",
                                             "②償却の基礎になる金額",
                                             "償却方法",
                                             "耐用年数",
                                             "③償却率",
                                             "④本年中の償却期間",
                                             "⑤本年分の普通償却費",
                                             "⑥特別償却費",
                                             "⑦本年分の償却費合計",
                                             "⑧事業専用割合",
                                             "⑨本年分の必要経費算入額",
                                             "⑩未償却残高（期末残高）",
                                             "摘要"};
    return headings;
}

DepreciationRow DepreciationRowOf(const FixedAsset& asset) {
    const DepreciationResult r = DepreciateAsset(asset);
    DepreciationRow row(kDepreciationColumns);
    At(row, C::Name) = asset.name;
    At(row, C::Quantity) = asset.quantity;
    At(row, C::Acquired) = AcquiredText(asset);
    At(row, C::Cost) = Amount(asset.cost);
    At(row, C::Basis) = Amount(r.basis);
    At(row, C::Method) = std::string(DepreciationMethodName(asset.method));
    // The 3-year pool always shows life 3, rate 1/3 and 12 months; a small expensed asset shows no
    // life or rate; a spread result shows rate 1/5 instead of the asset's own rate.
    const bool pooled = asset.method == DepreciationMethod::Pool3Years;
    const bool small = asset.method == DepreciationMethod::SmallExpensed;
    At(row, C::Life) = pooled ? "3" : small ? "" : std::to_string(asset.life);
    At(row, C::Rate) = pooled ? "1/3" : small ? "" : r.spread ? "1/5" : RateText(asset.rate);
    At(row, C::Months) = (pooled ? "12" : std::to_string(asset.months)) + "/12";
    At(row, C::Ordinary) = Amount(r.ordinary);
    // ⑥ always stays empty, so ⑦ repeats ⑤.
    At(row, C::Special) = "";
    At(row, C::Total) = Amount(r.ordinary);
    At(row, C::Business) = std::to_string(asset.businessPercent) + "%";
    At(row, C::Deductible) = Amount(r.deductible);
    At(row, C::ClosingBook) = Amount(r.closingBook);
    At(row, C::Memo) = AssetMemo(asset);
    return row;
}

DepreciationRow DepreciationTotalRow(const std::vector<FixedAsset>& assets) {
    // Only ⑤, ⑦, ⑨ and ⑩ are filled; ⑦ again equals ⑤, and every other cell apart from the label
    // stays empty.
    const RegisterTotals totals = TotalsOf(assets);
    DepreciationRow row(kDepreciationColumns);
    At(row, C::Name) = "合計";
    At(row, C::Ordinary) = Amount(totals.ordinary);
    At(row, C::Total) = Amount(totals.ordinary);
    At(row, C::Deductible) = Amount(totals.deductible);
    At(row, C::ClosingBook) = Amount(totals.closingBook);
    return row;
}

PrintFile DepreciationPrintFile(const Books& books) {
    PrintFile file;
    file.name = "007 減価償却費の計算.txt";
    file.title = TitleText("減価償却費の計算：", books.TargetYear, 0);
    // Exporting this file leaves the CSV button enabled.
    file.after = AfterExport::KeepButton;
    auto line = [&](const DepreciationRow& row, bool heading) {
        CsvLine csv;
        for (int column = 0; column < kDepreciationColumns; ++column) {
            const std::string& text = row[static_cast<std::size_t>(column)];
            // The heading row is quoted in every column; data rows write the amount columns bare
            // so a spreadsheet reads them as numbers.
            if (!heading && IsAmountColumn(column))
                csv.Amount(text);
            else
                csv.Quoted(text);
        }
        file.lines.push_back(csv);
    };
    line(DepreciationHeadings(), true);
    // Order: the headings, one line per asset in register order, then the total row over all
    // assets.
    for (const FixedAsset& asset : books.Assets.assets) line(DepreciationRowOf(asset), false);
    line(DepreciationTotalRow(books.Assets.assets), false);
    return file;
}

DepreciationTransfer DepreciationJournalRow(const Books& books,
                                            const std::vector<FixedAsset>& assets) {
    // Assets with no deductible amount this year are dropped before the codes are compared, so a
    // zero-amount asset with other codes does not block the transfer.
    std::vector<FixedAsset> charged;
    for (const FixedAsset& asset : assets)
        if (DepreciateAsset(asset).deductible > 0)
            charged.push_back(asset);
    DepreciationTransfer transfer;
    // With no charged asset the result has no row, and mixedCodes stays false.
    if (charged.empty())
        return transfer;
    const FixedAsset& first = charged.front();
    // Any charged asset that differs from the first in its debit or credit code stops the
    // transfer: mixedCodes is set and no row is made.
    for (const FixedAsset& asset : charged)
        if (asset.debitCode != first.debitCode || asset.creditCode != first.creditCode) {
            transfer.mixedCodes = true;
            return transfer;
        }
    TSwkArray row;
    row.KariCode = first.debitCode;
    row.KariName = AccountName(books, row.KariCode);
    // Both sides carry the same formatted sum of ⑨ over the charged assets; for example, 120,000
    // and 30,000 give "150,000" on each side.
    row.KariKin = Amount(TotalsOf(charged).deductible);
    row.KasiCode = first.creditCode;
    row.KasiName = AccountName(books, row.KasiCode);
    row.KasiKin = row.KariKin;
    // A single asset's name goes into the memo; several assets get the bare label.
    row.Comnt = charged.size() == 1 ? "減価償却費 " + first.name : "減価償却費";
    transfer.row = row;
    return transfer;
}

}  // namespace morvane
