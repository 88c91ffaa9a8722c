// Pages 3 and 4 of the statement: depreciation and the tables of rent,
// interest and fees paid, the balance sheet and the year's notes.

#include <algorithm>

#include "core/books/text_fields.h"
#include "print/page_parts.h"
#include "print/statement_pages.h"

namespace morvane::print {

namespace {

// One width per depreciation column, indexed by column number. DepreciationColumns reads
// kDepreciationColumns entries from it.
constexpr double kDepreciationWidths[] = {58, 44, 30, 40, 40, 28, 18, 22,
                                          22, 36, 20, 36, 20, 38, 42, 33};
// The three balance columns, 116 + 71 + 71 before Fitting, add up to this width. The right half
// starts at kMargin + kBodyWidth − 258.
constexpr double kBalanceHalf = 258;

// Headings come from the register's own heading row, except the business-share column. Name,
// Quantity, Memo and Method align left; every other column aligns right.
std::vector<Column> DepreciationColumns() {
    std::vector<Column> columns;
    const DepreciationRow& headings = DepreciationHeadings();
    for (int col = 0; col < kDepreciationColumns; ++col) {
        const auto c = static_cast<DepreciationColumn>(col);
        const bool left = c == DepreciationColumn::Name || c == DepreciationColumn::Quantity ||
                          c == DepreciationColumn::Memo || c == DepreciationColumn::Method;
        // The register's business share is, for a landlord, the share let (貸付割合).
        const std::string heading =
            c == DepreciationColumn::Business ? "⑧\n貸付\n割合" : headings[col];
        columns.push_back({heading, kDepreciationWidths[col], left ? Align::Left : Align::Right});
    }
    return Fitting(columns);
}

// The last row, the total that DepreciationRows appends, is set bold. With no assets, a single
// message row is shown instead.
std::vector<TableRow> DepreciationTableRows(const StatementSheets& sheets) {
    std::vector<TableRow> rows;
    for (const DepreciationRow& row : sheets.depreciation) rows.push_back({row});
    if (!rows.empty())
        rows.back().bold = true;
    else
        rows.push_back({{}, "固定資産台帳に登録がありません"});
    return rows;
}

// Detail amounts are converted to Extended for FormatComma, and zero is left blank.
std::string Amount(DetailYen value) {
    return value == 0 ? "" : FormatComma(static_cast<Extended>(value));
}

std::string Payee(const std::string& address, const std::string& name) {
    return address.empty() ? name : address + "\n" + name;
}

// The rows of a detail table, at least `least` of them so that the form's lines show.
template <class Payees, class Row>
std::vector<TableRow> PayeeRows(const Payees& payees, std::size_t least, Row row) {
    // Every payee prints. With fewer payees than least, default-constructed rows pad the table, so
    // one payee and least 2 give one filled row and one empty row.
    std::vector<TableRow> rows;
    for (const auto& p : payees) rows.push_back(row(p));
    while (rows.size() < least) rows.push_back(TableRow{});
    return rows;
}

// The rent and interest tables return 12 points under themselves so the next caption clears them;
// the fee table is last on the page and returns nothing.
double DrawRentTable(PdfCanvas& canvas, const StatementDetails& d, double y) {
    y = DrawCaption(canvas, y, "地代家賃の内訳");
    const std::vector<Column> rent =
        Fitting({{"支払先の住所・氏名", 170},
                 {"賃借物件", 87},
                 {"権利金", 60, Align::Right},
                 {"更新料", 60, Align::Right},
                 {"賃借料", 70, Align::Right},
                 {"左の賃借料のうち\n必要経費算入額", 80, Align::Right}});
    // Rows are 22 points tall, room for the payee cell of address over name.
    const auto rows = PayeeRows(d.rentPayees, 2, [](const RentPayee& p) {
        return TableRow{{Payee(p.address, p.name), p.object, Amount(p.keyMoney), Amount(p.renewal),
                         Amount(p.rent), Amount(p.expensed)}};
    });
    return DrawTable(canvas, kMargin, y, rent, rows, 22, 7, 2) + 12;
}

double DrawInterestTable(PdfCanvas& canvas, const StatementDetails& d, double y) {
    y = DrawCaption(canvas, y, "借入金利子の内訳（金融機関を除く）");
    const std::vector<Column> interest = Fitting({{"支払先の住所・氏名", 217},
                                                  {"期末現在の借入金等の金額", 100, Align::Right},
                                                  {"本年中の借入金利子", 100, Align::Right},
                                                  {"左のうち必要経費算入額", 110, Align::Right}});
    const auto rows = PayeeRows(d.interestPayees, 2, [](const InterestPayee& p) {
        return TableRow{
            {Payee(p.address, p.name), Amount(p.balance), Amount(p.interest), Amount(p.expensed)}};
    });
    return DrawTable(canvas, kMargin, y, interest, rows, 22, 7, 2) + 12;
}

void DrawFeeTable(PdfCanvas& canvas, const StatementDetails& d, double y) {
    y = DrawCaption(canvas, y, "税理士・弁護士等の報酬・料金の内訳");
    const std::vector<Column> fees =
        Fitting({{"支払先の住所・氏名", 207},
                 {"本年中の報酬等の金額", 100, Align::Right},
                 {"左のうち必要経費算入額", 110, Align::Right},
                 {"所得税及び復興特別所得税の源泉徴収税額", 110, Align::Right}});
    const auto rows = PayeeRows(d.feePayees, 2, [](const FeePayee& p) {
        return TableRow{
            {Payee(p.address, p.name), Amount(p.fee), Amount(p.expensed), Amount(p.withheld)}};
    });
    DrawTable(canvas, kMargin, y, fees, rows, 22, 7, 2);
}

// The two amount headers are the grid's row-0 texts at columns first+1 and first+2, so they follow
// whatever the report names its columns.
std::vector<Column> BalanceColumns(const ReportGrid& grid, int first) {
    return Fitting({{"科　目", 116},
                    {Trim(grid.Cell(first + 1, 0)), 71, Align::Right},
                    {Trim(grid.Cell(first + 2, 0)), 71, Align::Right}});
}

// Row 0 holds the headers and is skipped. Every other grid row gives one table row from the three
// columns starting at first, untrimmed.
std::vector<TableRow> BalanceRows(const ReportGrid& grid, int first) {
    std::vector<TableRow> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(
            {{grid.Cell(first, row), grid.Cell(first + 1, row), grid.Cell(first + 2, row)}});
    return rows;
}

void DrawNotes(PdfCanvas& canvas, const StatementDetails& d, double y) {
    y = DrawCaption(canvas, y, "本年中における特殊事情・保証金等の運用状況");
    const std::string text = NotesText(d.notes);
    const TextStyle style{.size = 8, .wrap = true};
    // The box is at least 60 points tall; beyond that it grows 12 points per wrapped line plus 4
    // points of padding top and bottom, so 7 lines give 12 × 7 + 8 = 92. Lines are counted at the
    // inner width, kBodyWidth − 8, the same width the text is drawn at.
    const double height = std::max(60.0, 12.0 * canvas.Lines(kBodyWidth - 8, text, style) + 8);
    canvas.Box(kMargin, y, kBodyWidth, height);
    canvas.Text(kMargin + 4, y + 4, kBodyWidth - 8, text, style);
}

}  // namespace

// Page 3 runs in this order: register findings in red, the depreciation table, then the rent,
// interest and fee tables, each starting at the y the previous one returned.
void DrawDepreciationPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 3, "減価償却費の計算");
    y = DrawWarnings(canvas, sheets.registerFindings, y);
    y = DrawCaption(canvas, y, "減価償却費の計算");
    y = DrawTable(canvas, kMargin, y, DepreciationColumns(), DepreciationTableRows(sheets), 18, 5.5,
                  4) +
        14;
    y = DrawRentTable(canvas, books.Details, y);
    y = DrawInterestTable(canvas, books.Details, y);
    DrawFeeTable(canvas, books.Details, y);
}

// Assets come from grid columns 1 to 3 and liabilities and capital from columns 5 to 7, drawn side
// by side from the same y. The notes go 12 points under whichever table ends lower.
void DrawBalanceSheetPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 4, "貸借対照表");
    y = DrawCaption(canvas, y, "貸借対照表（資産負債調）");
    const ReportGrid& grid = sheets.taisyaku;
    const double half = kBalanceHalf;
    canvas.Text(kMargin, y, half, "資産の部", {.size = 8.5, .bold = true, .align = Align::Centre});
    canvas.Text(kMargin + kBodyWidth - half, y, half, "負債・資本の部",
                {.size = 8.5, .bold = true, .align = Align::Centre});
    y += 14;
    const double left =
        DrawTable(canvas, kMargin, y, BalanceColumns(grid, 1), BalanceRows(grid, 1), 16, 7.5);
    const double right = DrawTable(canvas, kMargin + kBodyWidth - half, y, BalanceColumns(grid, 5),
                                   BalanceRows(grid, 5), 16, 7.5);
    DrawNotes(canvas, books.Details, std::max(left, right) + 12);
}

}  // namespace morvane::print
