// Page 2 of the statement: 不動産所得の収入の内訳 with the columns of the
// official form, and the blank tables of wages the books do not keep.

#include "core/books/era.h"
#include "core/books/text_fields.h"
#include "core/reports/income_breakdown.h"
#include "print/page_parts.h"
#include "print/statement_pages.h"

namespace morvane::print {

namespace {

constexpr double kIncomeRowHeight = 26;

std::vector<Column> IncomeColumns() {
    const Align r = Align::Right;
    return Fitting({{"貸家貸地\n等の別", 34},
                    {"用途", 28},
                    {"不動産の所在地", 58},
                    {"賃借人の住所・氏名", 74},
                    {"賃貸契約\n期間", 40},
                    {"貸付\n面積", 28},
                    {"賃貸料\n月額", 46, r},
                    {"賃貸料\n年額", 46, r},
                    {"礼金", 32, r},
                    {"権利金", 32, r},
                    {"更新料", 32, r},
                    {"名義書換\n料その他", 34, r},
                    {"保証金\n敷金\n(期末残高)", 43, r}});
}

// Zero prints as an empty box and any other value with thousands commas, so amounts that are not
// there leave the form's box blank.
std::string Amount(Extended value) {
    return value == 0 ? "" : FormatComma(value);
}

// A year of 0 marks a month that is not set and prints nothing; otherwise the era year text is
// followed by the month and 月.
std::string Month(const YearMonth& ym) {
    if (ym.year == 0)
        return "";
    return EraYearText(ym.year) + std::to_string(ym.month) + "月";
}

// Blank only when both ends are unset; if just one end is set, its line still shows 自 or 至 with an
// empty date after it.
std::string Period(const IncomeFormRow& row) {
    if (row.from.year == 0 && row.to.year == 0)
        return "";
    return "自 " + Month(row.from) + "\n至 " + Month(row.to);
}

// A monthlyUntil of 0 means one rent for the whole year, blank when zero. Otherwise the rent
// changed: with monthlyUntil 6 the box reads the old rent （6月分まで） over the new one （7月分から）, and
// both print even when zero.
std::string Monthly(const IncomeFormRow& row) {
    if (row.monthlyUntil == 0)
        return Amount(row.monthly);
    return FormatComma(row.monthly) + "（" + std::to_string(row.monthlyUntil) + "月分まで）\n" +
           FormatComma(row.monthlyAfter) + "（" + std::to_string(row.monthlyUntil + 1) +
           "月分から）";
}

// The name stands alone when no address is stored; otherwise the address sits on the line above
// the name.
std::string Tenant(const IncomeFormRow& row) {
    return row.tenantAddress.empty() ? row.tenantName : row.tenantAddress + "\n" + row.tenantName;
}

TableRow RowOf(const IncomeFormRow& r) {
    return {{r.kind, r.use, r.location, Tenant(r), Period(r), r.area, Monthly(r),
             Amount(r.annualRent), Amount(r.reikin), Amount(r.kenrikin), Amount(r.renewal),
             Amount(r.other), Amount(r.deposit)}};
}

TableRow TotalRow(const IncomeForm& form) {
    // The form's total row has one box for 礼金・権利金・更新料.
    TableRow total{{"", "", "", "計", "", "", "", FormatComma(form.rentTotal),
                    FormatComma(form.keyMoneyTotal), "", "", FormatComma(form.otherTotal),
                    FormatComma(form.depositTotal)}};
    total.bold = true;
    return total;
}

// Makes count identical rows with one empty cell per column, so the table shows that many empty
// lines.
std::vector<TableRow> BlankRows(int count, std::size_t columns) {
    return std::vector<TableRow>(count, TableRow{std::vector<std::string>(columns), "", false});
}

// Draws the two wage tables the books hold no data for, each with two empty rows. The gap of 14
// after the first table keeps the second caption clear of it.
void DrawWageTables(PdfCanvas& canvas, double y) {
    y = DrawCaption(canvas, y, "給料賃金の内訳");
    const std::vector<Column> wages = {{"氏　名", 130},
                                       {"年齢", 40},
                                       {"従事月数", 50},
                                       {"給料賃金", 80},
                                       {"賞与", 80},
                                       {"合計", 80},
                                       {"所得税及び復興特別所得税の源泉徴収税額", 67}};
    y = DrawTable(canvas, kMargin, y, wages, BlankRows(2, wages.size()), 15, 7) + 14;

    y = DrawCaption(canvas, y, "専従者給与の内訳");
    const std::vector<Column> family = {{"氏　名", 130},     {"続柄", 50}, {"年齢", 40},
                                        {"従事月数", 50},    {"給料", 80}, {"賞与", 80},
                                        {"源泉徴収税額", 97}};
    DrawTable(canvas, kMargin, y, family, BlankRows(2, family.size()), 15, 7, 2);
}

}  // namespace

// With an income form, the page gets one row per tenant row and then the bold total. Without one,
// it gets a single message row. CollectStatement builds the form only when there are both journal
// entries and tenants, so the message is picked by whether the journal is empty or the tenants are
// missing.
void DrawIncomePage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets) {
    double y = DrawStatementHead(canvas, books, 2, "収入の内訳");
    y = DrawCaption(canvas, y, "不動産所得の収入の内訳");
    std::vector<TableRow> rows;
    if (sheets.income) {
        for (const IncomeFormRow& row : sheets.income->rows) rows.push_back(RowOf(row));
        rows.push_back(TotalRow(*sheets.income));
    } else {
        const std::string text(books.SwkCount == 0 ? kIncomeNoJournal : kIncomeNoTenants);
        // The row has no cells; the message goes in its second field.
        rows.push_back({{}, text});
    }
    // Rows are 26 points tall, taller than the other tables' rows, to give room to the two-line
    // cells such as the period, the split rent and address over name.
    y = DrawTable(canvas, kMargin, y, IncomeColumns(), rows, kIncomeRowHeight, 6.5, 2) + 14;
    DrawWageTables(canvas, y);
}

}  // namespace morvane::print
