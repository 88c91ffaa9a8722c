#pragma once
// What every printed page shares: the title, the footer with the year, the
// print date and the page number, and ruled tables of fixed row height.

#include <string>
#include <vector>

#include "print/pdf_canvas.h"

namespace morvane::print {

struct Column {
    std::string heading;  // "\n" for a second line
    double width = 0;
    Align align = Align::Left;
    bool fit = false;  // a text too long for the cell is made smaller and wrapped, never cut
};

// One table row: a text per column, or a banner across the whole row.
struct TableRow {
    std::vector<std::string> cells;
    std::string banner{};
    bool bold = false;
};

// Footer data of every page of a document.
struct PageFooter {
    std::string year;       // "2016年分"
    std::string printDate;  // yyyy/MM/dd
};

inline constexpr double kFooterTop = kPageHeight - kMargin + 8;
inline constexpr double kBodyBottom = kPageHeight - kMargin;

// The document's title at the top of a page; returns the y below it.
double DrawTitle(PdfCanvas& canvas, const std::string& title, const std::string& right);

// "2016年分", "印刷日 yyyy/MM/dd" and "n / pages" under the body.
void DrawFooter(PdfCanvas& canvas, const PageFooter& footer, int page, int pages);

// The heading row of a table at y; returns the y below it.
double DrawHeadings(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
                    double height, double fontSize);

// One row at y, ruled below and between the columns.
void DrawRow(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
             const TableRow& row, double height, double fontSize);

// Headings at least headingLines high, then the rows; returns the y below the table.
double DrawTable(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
                 const std::vector<TableRow>& rows, double rowHeight, double fontSize,
                 int headingLines = 1);

// The columns with fit set, for forms that must not cut a name or a figure.
std::vector<Column> Fitting(std::vector<Column> columns);

// The style that fits the text into the box: the size kept when one line
// fits, else smaller and wrapped, down to 60 % of the size.
TextStyle FittedStyle(PdfCanvas& canvas, double width, double height, std::string_view text,
                      TextStyle style);

// The sum of the columns' widths.
double TableWidth(const std::vector<Column>& columns);

}  // namespace morvane::print
