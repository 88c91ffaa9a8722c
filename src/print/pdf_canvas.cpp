#include "print/pdf_canvas.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "core/books/errors.h"

namespace morvane::print {

namespace {

constexpr const char* kFamily = "Noto Sans CJK JP";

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
    surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Morvane");
    cr_ = cairo_create(surface_);
    layout_ = pango_cairo_create_layout(cr_);
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, kFamily);
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

PdfCanvas::~PdfCanvas() {
    pango_font_description_free(font_);
    g_object_unref(layout_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void PdfCanvas::Prepare(double width, std::string_view text, const TextStyle& style) {
    if (style.size != fontSize_ || style.bold != fontBold_) {
        fontSize_ = style.size;
        fontBold_ = style.bold;
        pango_font_description_set_absolute_size(font_, style.size * PANGO_SCALE);
        pango_font_description_set_weight(font_,
                                          style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, font_);
    }
    if (style.wrap != wrap_) {
        wrap_ = style.wrap;
        pango_layout_set_ellipsize(layout_, wrap_ ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
    }
    pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_alignment(layout_, PangoAlign(style.align));
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
}

int PdfCanvas::Lines(double width, std::string_view text, const TextStyle& style) {
    Prepare(width, text, style);
    return pango_layout_get_line_count(layout_);
}

void PdfCanvas::Text(double x, double y, double width, std::string_view text,
                     const TextStyle& style) {
    if (text.empty())
        return;
    Prepare(width, text, style);
    if (style.red)
        cairo_set_source_rgb(cr_, 0.8, 0, 0);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout_);
    if (style.red)
        cairo_set_source_rgb(cr_, 0, 0, 0);
}

void PdfCanvas::Line(double x1, double y1, double x2, double y2, double width) {
    cairo_set_line_width(cr_, width);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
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
    cairo_show_page(cr_);
}

std::string PdfCanvas::Finish() {
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS)
        throw IoError(std::string("PDF を作れません: ") + cairo_status_to_string(status));
    return std::move(bytes_);
}

}  // namespace morvane::print
