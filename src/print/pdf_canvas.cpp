#include "print/pdf_canvas.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "core/books/errors.h"

namespace morvane::print {

namespace {

constexpr const char* kFamily = "Noto Sans CJK JP";
// Shaped texts kept for drawing again (names, dates and amounts recur on every
// page of the books); a bound on the memory they take.
constexpr std::size_t kMaxLayouts = 20000;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

PangoAlignment PangoAlign(Align align) {
    switch (align) {
        case Align::Centre:
            return PANGO_ALIGN_CENTER;
        case Align::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

PdfCanvas::PdfCanvas(std::string_view title) {
    bytes_.reserve(1 << 20);
    surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Morvane");
    cr_ = cairo_create(surface_);
    context_ = pango_cairo_create_context(cr_);
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, kFamily);
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

PdfCanvas::~PdfCanvas() {
    ForgetLayouts();
    pango_font_description_free(font_);
    g_object_unref(context_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

PangoLayout* PdfCanvas::Layout(double width, std::string_view text, const TextStyle& style) {
    const int units = static_cast<int>(width * PANGO_SCALE);
    std::string key(text);
    key += '\0';
    key += std::to_string(units) + ':' + std::to_string(style.size) + ':' +
           static_cast<char>('0' + style.bold) + static_cast<char>('0' + style.wrap) +
           static_cast<char>('0' + static_cast<int>(style.align));
    if (const auto found = layouts_.find(key); found != layouts_.end())
        return found->second;
    if (layouts_.size() >= kMaxLayouts)
        ForgetLayouts();
    pango_font_description_set_absolute_size(font_, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, font_);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout, style.wrap ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
    pango_layout_set_width(layout, units);
    pango_layout_set_alignment(layout, PangoAlign(style.align));
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    layouts_.emplace(std::move(key), layout);
    return layout;
}

void PdfCanvas::ForgetLayouts() {
    for (auto& [key, layout] : layouts_) g_object_unref(layout);
    layouts_.clear();
}

int PdfCanvas::Lines(double width, std::string_view text, const TextStyle& style) {
    return pango_layout_get_line_count(Layout(width, text, style));
}

void PdfCanvas::Text(double x, double y, double width, std::string_view text,
                     const TextStyle& style) {
    if (text.empty())
        return;
    PangoLayout* layout = Layout(width, text, style);
    if (style.red)
        cairo_set_source_rgb(cr_, 0.8, 0, 0);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
    if (style.red)
        cairo_set_source_rgb(cr_, 0, 0, 0);
}

void PdfCanvas::Line(double x1, double y1, double x2, double y2, double width) {
    lines_[width].push_back({x1, y1, x2, y2});
}

void PdfCanvas::StrokeLines() {
    for (const auto& [width, segments] : lines_) {
        cairo_set_line_width(cr_, width);
        for (const Segment& s : segments) {
            cairo_move_to(cr_, s.x1, s.y1);
            cairo_line_to(cr_, s.x2, s.y2);
        }
        cairo_stroke(cr_);
    }
    lines_.clear();
}

void PdfCanvas::Box(double x, double y, double width, double height, double lineWidth) {
    cairo_set_line_width(cr_, lineWidth);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_stroke(cr_);
}

void PdfCanvas::Shade(double x, double y, double width, double height, double grey) {
    cairo_set_source_rgb(cr_, grey, grey, grey);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_fill(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

void PdfCanvas::NextPage() {
    StrokeLines();
    cairo_show_page(cr_);
}

std::string PdfCanvas::Finish() {
    StrokeLines();
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS)
        throw IoError(std::string("PDF を作れません: ") + cairo_status_to_string(status));
    return std::move(bytes_);
}

}  // namespace morvane::print
