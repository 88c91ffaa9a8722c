/*
 * Lays each table section of an archive document over as many pages as its rows need. On each page
 * ArchivePages draws the title, the section heading, the footer and the column headings before the
 * rows. RenderArchive first counts every page with PagesOf so that footers can show "n / total",
 * then draws with DrawSections and returns the canvas bytes. PagesOf and Section both split rows
 * by RowsPerPage, so the page count and the pages drawn agree. A progress that refuses to go on
 * makes the whole render return none.
 */
#include "print/archive_pdf.h"

#include <algorithm>

namespace morvane::print {

namespace {

constexpr double kRowHeight = 12.5;
constexpr double kFontSize = 7;
constexpr double kHeadingHeight = 14;

// The y where a section's column headings start: below the title block, which ends at kMargin +
// 26, and the 14-point section heading line; 34 + 26 + 14 = 74.
double SectionTop() {
    return kMargin + 26 + kHeadingHeight;
}

class ArchivePages {
  public:
    ArchivePages(PdfCanvas& canvas, const ArchiveDocument& document, int pagesBefore, int pages,
                 Progress* progress)
        : canvas_(canvas),
          document_(document),
          pages_(pages),
          progress_(progress),
          page_(pagesBefore) {}

    // False when the progress asked to stop.
    bool Section(const TableSection& section) {
        const int perPage = RowsPerPage();
        const int rows = static_cast<int>(section.rows.size());
        // The first == 0 test gives a section without rows one page of headings. For example, 120
        // rows at 57 per page start pages at rows 0, 57 and 114.
        for (int first = 0; first == 0 || first < rows; first += perPage) {
            double y = StartPage(section);
            for (int i = first; i < std::min(rows, first + perPage); ++i) {
                DrawRow(canvas_, kMargin, y, section.columns, section.rows[i], kRowHeight,
                        kFontSize);
                y += kRowHeight;
            }
            // Progress hears after each finished page, with page_ already counting that page.
            if (!Tell())
                return false;
        }
        return true;
    }

    bool Tell() const { return progress_ == nullptr || progress_->Advance(page_, pages_); }

  private:
    double StartPage(const TableSection& section) {
        // Page 0 means the canvas's first page is still blank and open. Otherwise the current page
        // is ended first, including when the section follows pagesBefore pages drawn elsewhere.
        if (page_ > 0)
            canvas_.NextPage();
        ++page_;
        DrawTitle(canvas_, document_.title, document_.footer.year);
        canvas_.Text(kMargin, kMargin + 26, kBodyWidth, section.heading, {.size = 9, .bold = true});
        DrawFooter(canvas_, document_.footer, page_, pages_);
        return DrawHeadings(canvas_, kMargin, SectionTop(), section.columns, kRowHeight + 2,
                            kFontSize);
    }

    PdfCanvas& canvas_;
    const ArchiveDocument& document_;
    int pages_;
    Progress* progress_;
    int page_;
};

}  // namespace

int PagesOf(const TableSection& section) {
    const int rows = static_cast<int>(section.rows.size());
    // Rounded-up division; zero rows still gives one page, matching Section's loop.
    return std::max(1, (rows + RowsPerPage() - 1) / RowsPerPage());
}

bool DrawSections(PdfCanvas& canvas, const ArchiveDocument& document, int pagesBefore, int pages,
                  Progress* progress) {
    ArchivePages drawing(canvas, document, pagesBefore, pages, progress);
    for (const TableSection& section : document.sections)
        if (!drawing.Section(section))
            return false;
    return true;
}

int RowsPerPage() {
    // The page body below the section top, less one heading row of kRowHeight + 2, counted in
    // whole rows: (807.89 - 74 - 14.5) / 12.5 = 57.55, so 57 rows.
    return static_cast<int>((kBodyBottom - SectionTop() - kRowHeight - 2) / kRowHeight);
}

std::optional<std::string> RenderArchive(const ArchiveDocument& document, Progress* progress) {
    int pages = 0;
    for (const TableSection& section : document.sections) pages += PagesOf(section);
    PdfCanvas canvas(document.title);
    // Progress hears of page 0 before anything is drawn, so it can stop before the canvas gets
    // content.
    if (progress != nullptr && !progress->Advance(0, pages))
        return std::nullopt;
    if (!DrawSections(canvas, document, 0, pages, progress))
        return std::nullopt;
    return canvas.Finish();
}

}  // namespace morvane::print
