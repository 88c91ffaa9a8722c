#include "print/archive_pdf.h"

#include <algorithm>

namespace morvane::print {

namespace {

constexpr double kRowHeight = 12.5;
constexpr double kFontSize = 7;
constexpr double kHeadingHeight = 14;

double SectionTop() {
    return kMargin + 26 + kHeadingHeight;
}

int PagesOf(const TableSection& section) {
    const int rows = static_cast<int>(section.rows.size());
    return std::max(1, (rows + RowsPerPage() - 1) / RowsPerPage());
}

class ArchivePages {
  public:
    ArchivePages(PdfCanvas& canvas, const ArchiveDocument& document, int pages, Progress* progress)
        : canvas_(canvas), document_(document), pages_(pages), progress_(progress) {}

    // False when the progress asked to stop.
    bool Section(const TableSection& section) {
        const int perPage = RowsPerPage();
        const int rows = static_cast<int>(section.rows.size());
        for (int first = 0; first == 0 || first < rows; first += perPage) {
            double y = StartPage(section);
            for (int i = first; i < std::min(rows, first + perPage); ++i) {
                DrawRow(canvas_, kMargin, y, section.columns, section.rows[i], kRowHeight,
                        kFontSize);
                y += kRowHeight;
            }
            if (!Tell())
                return false;
        }
        return true;
    }

    bool Tell() const { return progress_ == nullptr || progress_->Advance(page_, pages_); }

  private:
    double StartPage(const TableSection& section) {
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
    int page_ = 0;
};

}  // namespace

int RowsPerPage() {
    return static_cast<int>((kBodyBottom - SectionTop() - kRowHeight - 2) / kRowHeight);
}

std::optional<std::string> RenderArchive(const ArchiveDocument& document, Progress* progress) {
    int pages = 0;
    for (const TableSection& section : document.sections) pages += PagesOf(section);
    PdfCanvas canvas(document.title);
    ArchivePages drawing(canvas, document, pages, progress);
    if (!drawing.Tell())
        return std::nullopt;
    for (const TableSection& section : document.sections)
        if (!drawing.Section(section))
            return std::nullopt;
    return canvas.Finish();
}

}  // namespace morvane::print
