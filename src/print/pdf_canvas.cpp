/*
 * Implements PdfCanvas. Cairo writes the PDF through a stream callback into bytes_, and pango
 * shapes each text into a layout cached by its text, width and style. Where it can, Text does not
 * draw at once: QueueGlyphs gathers its glyphs into one run per font and colour. ShowGlyphs sends
 * that run to cairo before anything that draws directly (Box, Shade, a pango fallback) and at each
 * page end, which keeps the stacking order. Line only queues segments. NextPage and Finish flush
 * the glyph run, stroke the queued lines over everything else, then end the page or the document.
 * Finish is the last call and moves the bytes out.
 */
#include "print/pdf_canvas.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "core/books/errors.h"

namespace morvane::print {

namespace {

constexpr const char* kFamily = "Noto Sans CJK JP";
// Shaped texts kept for drawing again (names, dates and amounts recur on every
// page of the books); a bound on the memory they take.
constexpr std::size_t kMaxLayouts = 20000;

// Stream callback for cairo: each chunk of PDF output is appended to the std::string passed as
// closure, and success is always reported.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// ShowGlyphs reinterprets the Glyph and Cluster vectors as cairo arrays, which relies on these
// sizes matching the private structs.
static_assert(sizeof(cairo_glyph_t) == 3 * 8 && sizeof(cairo_text_cluster_t) == 2 * sizeof(int));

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
    // Reserves 1 MiB up front so that the stream callback's appends seldom reallocate.
    bytes_.reserve(1 << 20);
    surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Morvane");
    cr_ = cairo_create(surface_);
    context_ = pango_cairo_create_context(cr_);
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, kFamily);
    // Black is the default source; Text, Shade and ShowGlyphs return to it after any other colour.
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

PdfCanvas::~PdfCanvas() {
    // A run still queued holds a font reference, which is released here.
    if (glyphFont_ != nullptr)
        cairo_scaled_font_destroy(glyphFont_);
    // Layouts are released before the pango context they were made from.
    ForgetLayouts();
    pango_font_description_free(font_);
    g_object_unref(context_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

PangoLayout* PdfCanvas::Layout(double width, std::string_view text, const TextStyle& style) {
    // Width in pango units and size in thousandths of a point become part of the key; width 100.5
    // and size 7.5 add 102912 and 7500.
    const int units = static_cast<int>(width * PANGO_SCALE);
    const int size = static_cast<int>(style.size * 1000);
    std::string key;
    key.reserve(text.size() + 1 + 2 * sizeof(int) + 3);
    key.append(text);
    // The NUL separates the text from the binary fields that follow it.
    key += '\0';
    key.append(reinterpret_cast<const char*>(&units), sizeof units);
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key += static_cast<char>('0' + style.bold);
    key += static_cast<char>('0' + style.wrap);
    // Colour is not part of the key because a layout does not depend on it, so red and black uses
    // share one layout.
    key += static_cast<char>('0' + static_cast<int>(style.align));
    if (const auto found = layouts_.find(key); found != layouts_.end())
        return found->second;
    // At the bound the whole cache is emptied rather than trimmed, so it never holds more than
    // kMaxLayouts entries.
    if (layouts_.size() >= kMaxLayouts)
        ForgetLayouts();
    // font_ is shared by all layouts, so it is set afresh for each new one.
    pango_font_description_set_absolute_size(font_, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, font_);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Without wrap, ellipsizing at the end holds each paragraph to one line cut with "…". With
    // wrap, lines break at words or, failing that, at characters.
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
    // Uses the same cached layout that Text would, so measuring and then drawing shapes the text
    // only once.
    return pango_layout_get_line_count(Layout(width, text, style));
}

void PdfCanvas::Text(double x, double y, double width, std::string_view text,
                     const TextStyle& style) {
    if (text.empty())
        return;
    PangoLayout* layout = Layout(width, text, style);
    // Queued glyphs are drawn later; only layouts that QueueGlyphs refuses go straight to pango.
    if (QueueGlyphs(x, y, layout, style.red))
        return;
    // The pending run is flushed first so that earlier texts stay beneath this one.
    ShowGlyphs();
    if (style.red)
        cairo_set_source_rgb(cr_, 0.8, 0, 0);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
    if (style.red)
        cairo_set_source_rgb(cr_, 0, 0, 0);
}

// Adds the layout's glyphs to the run being gathered, at the places
// pango_cairo_show_layout would show them. False for a layout that only pango
// itself can draw (right-to-left runs, glyphs missing from the font).
bool PdfCanvas::QueueGlyphs(double x, double y, PangoLayout* layout, bool red) {
    // Where cairo_move_to puts pango's origin: cairo keeps points in 24.8 fixed point.
    x = std::nearbyint(x * 256) / 256;
    y = std::nearbyint(y * 256) / 256;
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    struct Piece {
        PangoGlyphItem* run;
        double x, y;
    };
    std::vector<Piece> pieces;
    bool drawable = true;
    do {
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
        // A null run marks the end of a line; continue still reaches the do-while test, which
        // advances the iterator.
        if (run == nullptr)
            continue;
        // An odd bidi level marks a right-to-left run.
        if (run->item->analysis.level % 2 != 0) {
            drawable = false;
            break;
        }
        // A glyph missing from the font leaves drawing to pango's own fallback; the scan stops
        // after this run.
        for (int i = 0; i < run->glyphs->num_glyphs; ++i)
            if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                drawable = false;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        // Each run starts at its logical x within the layout and sits on its line's baseline, both
        // given in pango units.
        pieces.push_back(
            {run, x + static_cast<double>(logical.x) / PANGO_SCALE,
             y + static_cast<double>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE});
    } while (drawable && pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    if (!drawable)
        return false;
    for (const Piece& piece : pieces) {
        PangoItem* item = piece.run->item;
        cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
            reinterpret_cast<PangoCairoFont*>(item->analysis.font));
        // A change of font or colour ends the current run, because cairo draws a run with a single
        // font and source.
        if (font != glyphFont_ || red != glyphRed_) {
            ShowGlyphs();
            glyphFont_ = cairo_scaled_font_reference(font);
            glyphRed_ = red;
        }
        GlyphRun& out = glyphs_;
        // The run's UTF-8 bytes go with its glyphs so that the PDF keeps the text for selecting
        // and searching.
        out.text.append(text + item->offset, item->length);
        const PangoGlyphString* string = piece.run->glyphs;
        // Glyph x positions add up the widths from the start of the run, since pango stores only
        // advances and offsets.
        int position = 0;
        PangoGlyphItemIter cluster;
        for (bool more = pango_glyph_item_iter_init_start(&cluster, piece.run, text); more;
             more = pango_glyph_item_iter_next_cluster(&cluster)) {
            int count = 0;
            for (int i = cluster.start_glyph; i < cluster.end_glyph; ++i) {
                const PangoGlyphInfo& g = string->glyphs[i];
                // Empty glyphs are left out of cairo's array, but their width still advances the
                // position.
                if (g.glyph != PANGO_GLYPH_EMPTY) {
                    out.glyphs.push_back(
                        {g.glyph,
                         piece.x +
                             static_cast<double>(position + g.geometry.x_offset) / PANGO_SCALE,
                         piece.y + static_cast<double>(g.geometry.y_offset) / PANGO_SCALE});
                    ++count;
                }
                position += g.geometry.width;
            }
            // Each cluster records its byte length and the glyphs kept for it, in the same order
            // as the text bytes were appended.
            out.clusters.push_back({cluster.end_index - cluster.start_index, count});
        }
    }
    return true;
}

void PdfCanvas::ShowGlyphs() {
    // A null glyphFont_ means no run is queued.
    if (glyphFont_ == nullptr)
        return;
    GlyphRun& run = glyphs_;
    if (glyphRed_)
        cairo_set_source_rgb(cr_, 0.8, 0, 0);
    cairo_set_scaled_font(cr_, glyphFont_);
    cairo_show_text_glyphs(cr_, run.text.data(), static_cast<int>(run.text.size()),
                           reinterpret_cast<const cairo_glyph_t*>(run.glyphs.data()),
                           static_cast<int>(run.glyphs.size()),
                           reinterpret_cast<const cairo_text_cluster_t*>(run.clusters.data()),
                           static_cast<int>(run.clusters.size()), cairo_text_cluster_flags_t(0));
    if (glyphRed_)
        cairo_set_source_rgb(cr_, 0, 0, 0);
    // The run's font reference is dropped and its buffers are cleared for the next run.
    cairo_scaled_font_destroy(glyphFont_);
    glyphFont_ = nullptr;
    run.glyphs.clear();
    run.clusters.clear();
    run.text.clear();
}

void PdfCanvas::Line(double x1, double y1, double x2, double y2, double width) {
    // Nothing is drawn yet; the segment joins the page's path for its width.
    lines_[width].push_back({x1, y1, x2, y2});
}

void PdfCanvas::StrokeLines() {
    // The map orders widths ascending, so the thinnest rules are stroked first.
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
    // Box strokes at once, so queued text is drawn first to stay beneath it.
    ShowGlyphs();
    cairo_set_line_width(cr_, lineWidth);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_stroke(cr_);
}

void PdfCanvas::Shade(double x, double y, double width, double height, double grey) {
    ShowGlyphs();
    // The fill colour is one grey level for all three channels and is reset to black afterwards.
    cairo_set_source_rgb(cr_, grey, grey, grey);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_fill(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

void PdfCanvas::NextPage() {
    ShowGlyphs();
    // Queued rules are stroked after all fills and text, so they lie on top.
    StrokeLines();
    cairo_show_page(cr_);
}

std::string PdfCanvas::Finish() {
    ShowGlyphs();
    StrokeLines();
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    // Cairo reports errors from writing only through the surface status, which is checked once the
    // surface is finished.
    if (status != CAIRO_STATUS_SUCCESS)
        throw IoError(std::string("PDF を作れません: ") + cairo_status_to_string(status));
    // The bytes are moved out, so the canvas no longer holds them.
    return std::move(bytes_);
}

}  // namespace morvane::print
