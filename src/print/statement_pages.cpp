#include "print/statement_pages.h"

#include "core/books/text_fields.h"
#include "core/reports/income_breakdown.h"
#include "print/page_parts.h"

namespace morvane::print {

namespace {

constexpr double kRowHeight = 17;
constexpr double kFontSize = 8.5;

// 損益計算書 grid rows that head a group ("収入金額", "必要経費") carry no line number.
bool IsGroupHeading(const ReportGrid& grid, int row) {
    const std::string name = Trim(grid.Cell(1, row));
    return row == 1 || name == "必要経費";
}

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

std::string Address(const Books& books) {
    return books.Address1 + books.Address2 + books.Address3;
}

// A grid heading of two lines ("賃貸料\n\r(年額)") for a page cell.
std::string PageHeading(const std::string& heading) {
    std::string text;
    for (char c : heading)
        if (c != '\r')
            text += c;
    return text;
}

std::vector<TableRow> BlankRows(int count, std::size_t columns) {
    return std::vector<TableRow>(count, TableRow{std::vector<std::string>(columns), "", false});
}

std::string NoIncomeText(const Books& books) {
    return std::string(books.SwkCount == 0 ? kIncomeNoJournal : kIncomeNoTenants);
}

}  // namespace

double DrawStatementHead(PdfCanvas& canvas, const Books& books, int page, const char* name) {
    double y = DrawTitle(canvas, books.TargetYear + "年分 所得税青色申告決算書（不動産所得用）",
                         std::to_string(page) + "　" + name);
    const std::vector<Column> columns = {
        {"住　所", 200}, {"名　称", 130}, {"氏　名", 107}, {"電話番号", 90}};
    const std::vector<TableRow> rows = {
        {{Address(books), books.CompanyName, books.Owner, books.Phone}}};
    y = DrawTable(canvas, kMargin, y, columns, rows, 15, 7.5);
    return y + 8;
}

double DrawCaption(PdfCanvas& canvas, double y, const char* caption) {
    canvas.Text(kMargin, y, kBodyWidth, caption, {.size = 9.5, .bold = true});
    return y + 15;
}

void DrawProfitLossPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 1, "損益計算書");
    for (const std::string& warning : sheets.warnings) {
        const TextStyle style{.size = 8.5, .bold = true, .red = true, .wrap = true};
        canvas.Text(kMargin, y, kBodyWidth, warning, style);
        y += 13 * canvas.Lines(kBodyWidth, warning, style);
    }
    y = DrawCaption(canvas, y + 2, "損益計算書（自 1月1日 至 12月31日）");
    const std::vector<Column> columns = {
        {"番号", 36, Align::Centre}, {"科　　目", 340}, {"金　額（円）", 151, Align::Right}};
    y = DrawTable(canvas, kMargin, y, columns, ProfitLossRows(sheets.soneki), kRowHeight,
                  kFontSize);
    canvas.Text(kMargin, y + 6, kBodyWidth, "青色申告特別控除の区分：" + books.BlueDeduction,
                {.size = 8});
}

void DrawIncomePage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 2, "収入の内訳");
    y = DrawCaption(canvas, y, "不動産所得の収入の内訳");
    const double widths[] = {22, 130, 76, 58, 70, 58, 56, 57};
    std::vector<Column> columns;
    const ReportGrid& grid = sheets.income ? *sheets.income : ReportGrid{};
    static const char* const kHeadings[] = {"No",
                                            "賃借人",
                                            "本年中の\n契約期間",
                                            "賃貸料\n(月額)",
                                            "賃貸料\n(年額)",
                                            "礼金\n更新料",
                                            "名義書換\nその他",
                                            "保証金\n敷金"};
    for (int col = 1; col <= 8; ++col) {
        const std::string heading =
            sheets.income ? PageHeading(grid.Cell(col, 0)) : kHeadings[col - 1];
        const Align align = col >= kIncomeFirstAmountCol - 1 ? Align::Right : Align::Left;
        columns.push_back({heading, widths[col - 1], col == 1 ? Align::Right : align});
    }
    std::vector<TableRow> rows;
    for (int row = 1; sheets.income && row < grid.RowCount(); ++row) {
        TableRow& r = rows.emplace_back();
        for (int col = 1; col <= 8; ++col) r.cells.push_back(grid.Cell(col, row));
    }
    if (!sheets.income)
        rows.push_back({{}, NoIncomeText(books)});
    y = DrawTable(canvas, kMargin, y, columns, rows, 15, 7.5) + 14;

    y = DrawCaption(canvas, y, "給料賃金の内訳");
    const std::vector<Column> wages = {{"氏　名", 130},
                                       {"年齢", 40},
                                       {"従事月数", 50},
                                       {"給料賃金", 80},
                                       {"賞与", 80},
                                       {"合計", 80},
                                       {"所得税及び復興特別所得税の源泉徴収税額", 67}};
    y = DrawTable(canvas, kMargin, y, wages, BlankRows(3, wages.size()), 15, 7) + 14;

    y = DrawCaption(canvas, y, "専従者給与の内訳");
    const std::vector<Column> family = {{"氏　名", 130},     {"続柄", 50}, {"年齢", 40},
                                        {"従事月数", 50},    {"給料", 80}, {"賞与", 80},
                                        {"源泉徴収税額", 97}};
    DrawTable(canvas, kMargin, y, family, BlankRows(2, family.size()), 15, 7, 2);
}

}  // namespace morvane::print
