#pragma once
// The books kept as PDF (journal, general ledger): tables over as many pages as
// they need, the title and the column headings repeated on every page, the
// year, the print date and the page number in every footer.

#include <optional>
#include <string>
#include <vector>

#include "core/books/progress.h"
#include "print/page_parts.h"

namespace morvane::print {

// One table that starts on a new page (the ledger of one account).
struct TableSection {
    std::string heading;  // under the title on each of its pages
    std::vector<Column> columns;
    std::vector<TableRow> rows;
};

struct ArchiveDocument {
    std::string title;
    PageFooter footer;
    std::vector<TableSection> sections;
};

// Rows of a table that fit on one page.
int RowsPerPage();

// The pages a section takes (one at least).
int PagesOf(const TableSection& section);

// The document's sections drawn on the canvas after pagesBefore pages of pages
// in all (a canvas with pages drawn goes to a new one first); false when the
// progress asked to stop.
bool DrawSections(PdfCanvas& canvas, const ArchiveDocument& document, int pagesBefore, int pages,
                  Progress* progress = nullptr);

// The PDF bytes; a section without rows still has its page. Progress hears of
// every page drawn; none when it asked to stop.
std::optional<std::string> RenderArchive(const ArchiveDocument& document,
                                         Progress* progress = nullptr);

}  // namespace morvane::print
