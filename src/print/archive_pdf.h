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

// The PDF bytes; a section without rows still has its page. Progress hears of
// every page drawn; none when it asked to stop.
std::optional<std::string> RenderArchive(const ArchiveDocument& document,
                                         Progress* progress = nullptr);

}  // namespace morvane::print
