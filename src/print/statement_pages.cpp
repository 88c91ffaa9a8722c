// Pages 1 and 2 of the statement: the profit-and-loss statement with the
// taxpayer's box, and the income by tenant.

#include "print/statement_pages.h"

#include "core/books/business_scale.h"
#include "core/books/era.h"
#include "core/books/errors.h"
#include "core/books/text_fields.h"
#include "print/page_parts.h"

namespace morvane::print {

namespace {

constexpr double kRowHeight = 17;
constexpr double kFontSize = 8.5;

// 損益計算書 grid rows that head a group ("収入金額", "必要経費") carry no line number.
bool IsGroupHeading(const ReportGrid& grid, int row) {
    // Row 1 is always a heading, whatever its text; any other row is a heading only when its
    // trimmed name in column 1 is exactly 必要経費.
    const std::string name = Trim(grid.Cell(1, row));
    return row == 1 || name == "必要経費";
}

// Walks the grid from row 1, skipping row 0. Headings become bold rows with no number or amount.
// Data rows get line numbers 1, 2, 3… that skip the headings, with the name from column 1 and the
// amount from column 2 as the grid holds it.
std::vector<TableRow> ProfitLossRows(const ReportGrid& grid) {
    std::vector<TableRow> rows;
    int line = 0;
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (IsGroupHeading(grid, row)) {
            rows.push_back({{"", Trim(grid.Cell(1, row)), ""}, "", true});
            continue;
        }
        rows.push_back({{std::to_string(++line), Trim(grid.Cell(1, row)), grid.Cell(2, row)}});
    }
    return rows;
}

// The three address fields are joined with no separator between them.
std::string Address(const Books& books) {
    return books.Address1 + books.Address2 + books.Address3;
}

// "平成28年分 所得税青色申告決算書（不動産所得用）": the year as the form writes it.
std::string FormTitle(const Books& books) {
    // The year is printed in era form when TargetYear parses as an integer. If ParseInt throws,
    // the raw text is kept with 年分 appended, so a bad year still yields a title.
    std::string year;
    try {
        year = EraYearText(ParseInt(books.TargetYear)) + "分";
    } catch (const ConversionError&) {
        year = books.TargetYear + "年分";
    }
    return year + " 所得税青色申告決算書（不動産所得用）";
}

// 住所・フリガナ・氏名・職業・電話番号 and 依頼税理士等, as page 1 of the form heads them.
double DrawTaxpayerBox(PdfCanvas& canvas, const Books& books, double y) {
    const StatementDetails& d = books.Details;
    const std::vector<Column> owner = Fitting({{"住　所", 170},
                                               {"フリガナ", 80},
                                               {"氏　名", 80},
                                               {"職　業", 55},
                                               {"事業所の名称", 80},
                                               {"電話番号", 62}});
    y = DrawTable(canvas, kMargin, y, owner,
                  {{{Address(books), d.ownerKana, books.Owner, d.occupation, books.CompanyName,
                     books.Phone}}},
                  17, 7.5);
    const std::vector<Column> accountant =
        Fitting({{"依頼税理士等　事務所所在地", 250}, {"氏名（名称）", 170}, {"電話番号", 107}});
    const TaxAccountant& a = d.accountant;
    y = DrawTable(canvas, kMargin, y + 4, accountant, {{{a.address, a.name, a.phone}}}, 15, 7);
    return y + 8;
}

// The line names the stored deduction class. If that class is not one the law has, the line says
// なし and asks for a new choice. When AllowedDeduction differs from the stored amount, the allowed
// amount is appended with commas as the limit.
std::string DeductionLine(const Books& books) {
    // A stored amount the law does not have is never printed as the one taken.
    if (!DeductionChoiceFault(books).empty())
        return "青色申告特別控除の区分：なし（控除額 " + books.BlueDeduction +
               " は法律にない額です。初期設定で選び直してください）";
    std::string text = "青色申告特別控除の区分：" + books.BlueDeduction;
    const Extended allowed = AllowedDeduction(books);
    if (allowed != books.DeductionAmount)
        text += "（事業的規模でないため " + FormatComma(allowed) + "円 を限度に控除）";
    return text;
}

}  // namespace

// Pages 2 to 4 share this head: the title, the page number with its name, and one row of address,
// company, owner and phone. It returns 8 points below the table.
double DrawStatementHead(PdfCanvas& canvas, const Books& books, int page, const char* name) {
    double y = DrawTitle(canvas, FormTitle(books), std::to_string(page) + "　" + name);
    const std::vector<Column> columns =
        Fitting({{"住　所", 200}, {"名　称", 130}, {"氏　名", 107}, {"電話番号", 90}});
    const std::vector<TableRow> rows = {
        {{Address(books), books.CompanyName, books.Owner, books.Phone}}};
    y = DrawTable(canvas, kMargin, y, columns, rows, 15, 7.5);
    return y + 8;
}

// Each warning takes 12 points per wrapped line, counted by canvas.Lines with the same style used
// to draw it, so the next warning starts below this one's last line. An empty list returns y
// unchanged.
double DrawWarnings(PdfCanvas& canvas, const std::vector<std::string>& warnings, double y) {
    for (const std::string& warning : warnings) {
        const TextStyle style{.size = 8, .bold = true, .red = true, .wrap = true};
        canvas.Text(kMargin, y, kBodyWidth, warning, style);
        y += 12 * canvas.Lines(kBodyWidth, warning, style);
    }
    return y;
}

// A caption takes a fixed 15 points whatever its length; its style does not wrap.
double DrawCaption(PdfCanvas& canvas, double y, const char* caption) {
    canvas.Text(kMargin, y, kBodyWidth, caption, {.size = 9.5, .bold = true});
    return y + 15;
}

// Each step starts at the y the previous one returned, so warnings push the profit-and-loss table
// down. The deduction line goes 6 points under the table.
void DrawProfitLossPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawTitle(canvas, FormTitle(books), "1　損益計算書");
    y = DrawTaxpayerBox(canvas, books, y);
    y = DrawWarnings(canvas, sheets.warnings, y);
    y = DrawCaption(canvas, y + 2, "損益計算書（自 1月1日 至 12月31日）");
    const std::vector<Column> columns = {
        {"番号", 36, Align::Centre}, {"科　　目", 340}, {"金　額（円）", 151, Align::Right}};
    y = DrawTable(canvas, kMargin, y, Fitting(columns), ProfitLossRows(sheets.soneki), kRowHeight,
                  kFontSize);
    canvas.Text(kMargin, y + 6, kBodyWidth, DeductionLine(books), {.size = 8, .wrap = true});
}

}  // namespace morvane::print
