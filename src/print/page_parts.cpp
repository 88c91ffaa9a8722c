/*
 * Draws the parts shared by every printed page on a PdfCanvas: a title band, a three-part footer
 * and ruled tables whose rows have one fixed height. A table is a shaded, boxed and ruled headings
 * row, then rows ruled below and between the columns, or banner rows spanning the table. Text is
 * centred vertically using a line height of 1.45 times the font size. Cells of columns marked fit
 * shrink and wrap through FittedStyle. Rules go through PdfCanvas::Line, which queues them until
 * the page ends.
 */
#include "print/page_parts.h"

#include <algorithm>

namespace morvane::print {

namespace {

constexpr double kCellPad = 2;

void RuleColumns(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
                 double height) {
    // One rule at the left edge and one after each column, so n columns get n + 1 rules.
    double at = x;
    canvas.Line(at, y, at, y + height);
    for (const Column& c : columns) {
        at += c.width;
        canvas.Line(at, y, at, y + height);
    }
}

// The top of one line of text centred in a row of this height.
double TextTop(double y, double height, double fontSize, int lines = 1) {
    // Each line takes 1.45 × fontSize. For example, a 12.5-high row with one 7-point line puts the
    // top (12.5 − 10.15) / 2 = 1.175 below y.
    return y + (height - lines * fontSize * 1.45) / 2;
}

TextStyle HeadingStyle(double fontSize) {
    return {.size = fontSize, .bold = true, .align = Align::Centre, .wrap = true};
}

int HeadingLines(PdfCanvas& canvas, const Column& c, double fontSize) {
    return canvas.Lines(c.width - 2 * kCellPad, c.heading, HeadingStyle(fontSize));
}

}  // namespace

std::vector<Column> Fitting(std::vector<Column> columns) {
    for (Column& c : columns) c.fit = true;
    return columns;
}

TextStyle FittedStyle(PdfCanvas& canvas, double width, double height, std::string_view text,
                      TextStyle style) {
    const double full = style.size;
    style.wrap = true;
    // Tries the scales 1.0, 0.9, 0.8, 0.7 and 0.6, and the first that fits wins. After the last
    // try its 60 % style is returned even if the text still overflows.
    for (double scale = 1.0; scale > 0.55; scale -= 0.1) {
        style.size = full * scale;
        const int lines = canvas.Lines(width, text, style);
        // One line at full size is kept even when the box is lower than 1.45 × size. With height
        // 10.5 and size 7, one line needs 10.15 and fits. Two lines need 20.3 at full size and
        // still 12.18 at 60 %, so the 4.2-point style comes back.
        if (lines * style.size * 1.45 <= height || (lines == 1 && scale == 1.0))
            return style;
    }
    return style;
}

double TableWidth(const std::vector<Column>& columns) {
    double width = 0;
    for (const Column& c : columns) width += c.width;
    return width;
}

double DrawTitle(PdfCanvas& canvas, const std::string& title, const std::string& right) {
    canvas.Text(kMargin, kMargin, kBodyWidth, title, {.size = 12, .bold = true});
    canvas.Text(kMargin, kMargin + 3, kBodyWidth, right, {.size = 9, .align = Align::Right});
    // A one-point rule under the title; archive pages set their section heading 6 points below it,
    // at kMargin + 26.
    canvas.Line(kMargin, kMargin + 20, kMargin + kBodyWidth, kMargin + 20, 1);
    return kMargin + 26;
}

void DrawFooter(PdfCanvas& canvas, const PageFooter& footer, int page, int pages) {
    const TextStyle style{.size = 7.5};
    canvas.Text(kMargin, kFooterTop, kBodyWidth, footer.year, style);
    // The year, the print date and the page number share one box across the body and differ only
    // in alignment.
    canvas.Text(kMargin, kFooterTop, kBodyWidth, "印刷日 " + footer.printDate,
                {.size = 7.5, .align = Align::Centre});
    canvas.Text(kMargin, kFooterTop, kBodyWidth,
                std::to_string(page) + " / " + std::to_string(pages) + " ページ",
                {.size = 7.5, .align = Align::Right});
}

double DrawHeadings(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
                    double height, double fontSize) {
    const double width = TableWidth(columns);
    // The shading is filled at once while the rules are queued for the page's end, so the rules
    // land on top of the grey.
    canvas.Shade(x, y, width, height, 0.9);
    canvas.Box(x, y, width, height);
    RuleColumns(canvas, x, y, columns, height);
    double at = x;
    for (const Column& c : columns) {
        // Each heading is centred vertically by its own wrapped line count, so one-line and
        // two-line headings in the same row both stay centred.
        canvas.Text(at + kCellPad, TextTop(y, height, fontSize, HeadingLines(canvas, c, fontSize)),
                    c.width - 2 * kCellPad, c.heading, HeadingStyle(fontSize));
        at += c.width;
    }
    return y + height;
}

void DrawRow(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
             const TableRow& row, double height, double fontSize) {
    const double width = TableWidth(columns);
    canvas.Line(x, y + height, x + width, y + height, 0.3);
    const double top = TextTop(y, height, fontSize);
    // A banner row gets only the outer verticals and one centred bold text across the whole width;
    // its cells are ignored.
    if (!row.banner.empty()) {
        canvas.Line(x, y, x, y + height);
        canvas.Line(x + width, y, x + width, y + height);
        canvas.Text(x + kCellPad, top, width - 2 * kCellPad, row.banner,
                    {.size = fontSize, .bold = true, .align = Align::Centre});
        return;
    }
    RuleColumns(canvas, x, y, columns, height);
    double at = x;
    // Cells beyond the columns are dropped, and columns beyond the cells stay empty.
    for (std::size_t i = 0; i < columns.size() && i < row.cells.size(); ++i) {
        const double width = columns[i].width - 2 * kCellPad;
        TextStyle style{.size = fontSize, .bold = row.bold, .align = columns[i].align};
        double cellTop = top;
        if (columns[i].fit) {
            // Fits the text within two points less than the row, then recentres it by the fitted
            // line count and size.
            style = FittedStyle(canvas, width, height - 2, row.cells[i], style);
            const int lines = canvas.Lines(width, row.cells[i], style);
            cellTop = TextTop(y, height, style.size, lines);
        }
        canvas.Text(at + kCellPad, cellTop, width, row.cells[i], style);
        at += columns[i].width;
    }
}

double DrawTable(PdfCanvas& canvas, double x, double y, const std::vector<Column>& columns,
                 const std::vector<TableRow>& rows, double rowHeight, double fontSize,
                 int headingLines) {
    for (const Column& c : columns)
        headingLines = std::max(headingLines, HeadingLines(canvas, c, fontSize));
    // Each heading line beyond the first adds 1.45 × fontSize; row 12.5, font 7 and two lines give
    // 22.65.
    y = DrawHeadings(canvas, x, y, columns, rowHeight + (headingLines - 1) * fontSize * 1.45,
                     fontSize);
    for (const TableRow& row : rows) {
        DrawRow(canvas, x, y, columns, row, rowHeight, fontSize);
        y += rowHeight;
    }
    return y;
}

}  // namespace morvane::print
