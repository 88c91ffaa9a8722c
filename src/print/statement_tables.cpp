// Pages 3 and 4 of the statement: depreciation and the detail tables, the
// balance sheet.

#include "core/books/text_fields.h"
#include "print/page_parts.h"
#include "print/statement_pages.h"

namespace morvane::print {

namespace {

constexpr double kDepreciationWidths[] = {58, 44, 30, 40, 40, 28, 18, 22,
                                          22, 36, 20, 36, 20, 38, 42, 33};
constexpr double kBalanceHalf = 258;

std::vector<Column> DepreciationColumns() {
    std::vector<Column> columns;
    const DepreciationRow& headings = DepreciationHeadings();
    for (int col = 0; col < kDepreciationColumns; ++col) {
        const auto c = static_cast<DepreciationColumn>(col);
        const bool left = c == DepreciationColumn::Name || c == DepreciationColumn::Quantity ||
                          c == DepreciationColumn::Memo || c == DepreciationColumn::Method;
        columns.push_back(
            {headings[col], kDepreciationWidths[col], left ? Align::Left : Align::Right});
    }
    return columns;
}

std::vector<TableRow> DepreciationTableRows(const StatementSheets& sheets) {
    std::vector<TableRow> rows;
    for (const DepreciationRow& row : sheets.depreciation) rows.push_back({row});
    if (!rows.empty())
        rows.back().bold = true;
    else
        rows.push_back({{}, "固定資産台帳に登録がありません"});
    return rows;
}

// The year's amount of the 損益計算書 line with this name, blank without one.
std::string ProfitLossAmount(const ReportGrid& grid, std::string_view name) {
    for (int row = 1; row < grid.RowCount(); ++row)
        if (Trim(grid.Cell(1, row)) == name)
            return grid.Cell(2, row);
    return "";
}

// A detail table whose only figure the books hold is the year's expense of
// one account, shown in the last column.
std::vector<TableRow> ExpenseRows(const ReportGrid& soneki, std::string_view account,
                                  std::size_t columns) {
    std::vector<TableRow> rows(2, TableRow{std::vector<std::string>(columns), "", false});
    const std::string amount = ProfitLossAmount(soneki, account);
    if (!amount.empty() && amount != "0") {
        rows[0].cells[0] = "（帳簿の「" + std::string(account) + "」の合計）";
        rows[0].cells[columns - 1] = amount;
    }
    return rows;
}

std::vector<Column> BalanceColumns(const ReportGrid& grid, int first) {
    return {{"科　目", 116},
            {Trim(grid.Cell(first + 1, 0)), 71, Align::Right},
            {Trim(grid.Cell(first + 2, 0)), 71, Align::Right}};
}

std::vector<TableRow> BalanceRows(const ReportGrid& grid, int first) {
    std::vector<TableRow> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(
            {{grid.Cell(first, row), grid.Cell(first + 1, row), grid.Cell(first + 2, row)}});
    return rows;
}

}  // namespace

void DrawDepreciationPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 3, "減価償却費の計算");
    y = DrawCaption(canvas, y, "減価償却費の計算");
    y = DrawTable(canvas, kMargin, y, DepreciationColumns(), DepreciationTableRows(sheets), 14, 5.5,
                  4) +
        14;

    y = DrawCaption(canvas, y, "地代家賃の内訳");
    const std::vector<Column> rent = {{"支払先の住所・氏名", 200},
                                      {"賃借物件", 107},
                                      {"本年中の賃借料・権利金等", 110, Align::Right},
                                      {"左の賃借料のうち必要経費算入額", 110, Align::Right}};
    y = DrawTable(canvas, kMargin, y, rent, ExpenseRows(sheets.soneki, "地代家賃", rent.size()), 15,
                  7, 2) +
        14;

    y = DrawCaption(canvas, y, "借入金利子の内訳（金融機関を除く）");
    const std::vector<Column> interest = {{"支払先の住所・氏名", 207},
                                          {"期末現在の借入金等の金額", 100, Align::Right},
                                          {"本年中の利子割引料", 110, Align::Right},
                                          {"左のうち必要経費算入額", 110, Align::Right}};
    y = DrawTable(canvas, kMargin, y, interest,
                  ExpenseRows(sheets.soneki, "借入金利子", interest.size()), 15, 7, 2) +
        14;

    y = DrawCaption(canvas, y, "税理士・弁護士等の報酬・料金の内訳");
    const std::vector<Column> fees = {
        {"支払先の住所・氏名", 207},
        {"本年中の報酬等の金額", 100, Align::Right},
        {"左のうち必要経費算入額", 110, Align::Right},
        {"所得税及び復興特別所得税の源泉徴収税額", 110, Align::Right}};
    DrawTable(canvas, kMargin, y, fees,
              std::vector<TableRow>(2, TableRow{std::vector<std::string>(fees.size()), "", false}),
              15, 7, 2);
}

void DrawBalanceSheetPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 4, "貸借対照表");
    y = DrawCaption(canvas, y, "貸借対照表（資産負債調）");
    const ReportGrid& grid = sheets.taisyaku;
    const double half = kBalanceHalf;
    canvas.Text(kMargin, y, half, "資産の部", {.size = 8.5, .bold = true, .align = Align::Centre});
    canvas.Text(kMargin + kBodyWidth - half, y, half, "負債・資本の部",
                {.size = 8.5, .bold = true, .align = Align::Centre});
    y += 14;
    DrawTable(canvas, kMargin, y, BalanceColumns(grid, 1), BalanceRows(grid, 1), 17, 7.5);
    DrawTable(canvas, kMargin + kBodyWidth - half, y, BalanceColumns(grid, 5), BalanceRows(grid, 5),
              17, 7.5);
}

}  // namespace morvane::print
