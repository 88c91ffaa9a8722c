#pragma once
// A4 portrait pages drawn with cairo and pango into PDF bytes in memory. Text is
// set in Noto Sans CJK JP, embedded as a subset with its Unicode map, so that
// the text of the PDF can be selected and searched.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace morvane::print {

// Sizes in points (1/72 inch).
inline constexpr double kPageWidth = 595.276;
inline constexpr double kPageHeight = 841.89;
inline constexpr double kMargin = 34;
inline constexpr double kBodyWidth = kPageWidth - 2 * kMargin;

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 8;
    bool bold = false;
    Align align = Align::Left;
    bool red = false;
    bool wrap = false;  // break long lines instead of cutting them
};

class PdfCanvas {
  public:
    explicit PdfCanvas(std::string_view title);
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    // Text in the box from x, width wide, its first line's top at y. "\n" breaks
    // the line; a line too long for the box is cut with "…" or wrapped.
    void Text(double x, double y, double width, std::string_view text, const TextStyle& style);
    // The number of lines Text would draw.
    int Lines(double width, std::string_view text, const TextStyle& style);
    void Line(double x1, double y1, double x2, double y2, double width = 0.5);
    void Box(double x, double y, double width, double height, double lineWidth = 0.5);
    void Shade(double x, double y, double width, double height, double grey);

    // Ends the page and starts the next one.
    void NextPage();
    // Ends the document and hands over its bytes.
    std::string Finish();

  private:
    PangoLayout* Layout(double width, std::string_view text, const TextStyle& style);
    void ForgetLayouts();
    void StrokeLines();
    bool QueueGlyphs(double x, double y, PangoLayout* layout, bool red);
    void ShowGlyphs();

    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoFontDescription* font_ = nullptr;
    std::unordered_map<std::string, PangoLayout*> layouts_;
    // The page's rules by line width, stroked as one path each when the page
    // ends: a PDF page of a thousand strokes takes cairo far longer to write.
    struct Segment {
        double x1, y1, x2, y2;
    };
    std::map<double, std::vector<Segment>> lines_;
    // Texts in one font and colour drawn one after another, shown as one run:
    // cairo's cost grows with the number of separate text operations.
    struct Glyph {  // as cairo_glyph_t
        unsigned long index;
        double x, y;
    };
    struct Cluster {  // as cairo_text_cluster_t
        int bytes, glyphs;
    };
    struct GlyphRun {
        std::vector<Glyph> glyphs;
        std::vector<Cluster> clusters;
        std::string text;
    };
    GlyphRun glyphs_;
    cairo_scaled_font_t* glyphFont_ = nullptr;
    bool glyphRed_ = false;
};

}  // namespace morvane::print
