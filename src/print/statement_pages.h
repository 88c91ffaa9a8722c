#pragma once
// The four pages of the statement, each drawn on the canvas's current page.

#include "core/books/books.h"
#include "print/pdf_canvas.h"
#include "print/statement_pdf.h"

namespace morvane::print {

// The title, the page's name and the company data of the year; returns the y
// below them.
double DrawStatementHead(PdfCanvas& canvas, const Books& books, int page, const char* name);

// A caption over one of the page's tables; returns the y below it.
double DrawCaption(PdfCanvas& canvas, double y, const char* caption);

// Warnings in red, one after the other, wrapped; returns the y below them.
double DrawWarnings(PdfCanvas& canvas, const std::vector<std::string>& warnings, double y);

void DrawProfitLossPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets);
void DrawIncomePage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets);
void DrawDepreciationPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets);
void DrawBalanceSheetPage(PdfCanvas& canvas, const Books& books, const StatementSheets& sheets);

}  // namespace morvane::print
