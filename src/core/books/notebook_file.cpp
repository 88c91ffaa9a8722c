/*
 * Reads and writes a notebook's text in the encoding it was found in: a UTF-8 or UTF-16 byte order
 * mark picks that encoding, and no mark means CP932. Reading converts to UTF-8 with "\n" line ends
 * and drops one final line break. BuildNotebookBytes puts CR LF back, adds one after the last line
 * and writes the same mark, so a file that is read and written again keeps its form.
 * ReadNotebookFile stores the encoding in the Notebook for the later write.
 */
#include "core/books/notebook_file.h"

#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/safe_write.h"
#include "core/books/text_file.h"
#include "text/utf8.h"

namespace morvane {

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::string kUtf16LeBom = "\xFF\xFE";
const std::string kUtf16BeBom = "\xFE\xFF";

// Each pair of bytes becomes one code unit in the given byte order; an odd last byte is ignored.
std::u16string FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        out += static_cast<char16_t>(hi << 8 | lo);
    }
    return out;
}

std::string ToUtf16Bytes(std::u16string_view text, bool bigEndian) {
    std::string out;
    for (char16_t c : text) {
        char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// CR LF and lone CR become "\n"; a final line break is dropped.
std::string NormalizeLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    // Only one trailing break goes: "a\n\n" keeps "a\n", and the CR LF that WithCrLf adds restores
    // the original two.
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out + "\r\n";
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

void ReadNotebookFile(Notebook& notebook, const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    std::string_view view(bytes);
    std::string text;
    // The UTF-8 mark is checked first; both UTF-16 marks are two bytes and are skipped alike.
    if (StartsWith(view, kUtf8Bom)) {
        notebook.Encoding = NotebookEncoding::Utf8Bom;
        text = bytes.substr(3);
    } else if (StartsWith(view, kUtf16LeBom) || StartsWith(view, kUtf16BeBom)) {
        bool be = StartsWith(view, kUtf16BeBom);
        notebook.Encoding = be ? NotebookEncoding::Utf16BeBom : NotebookEncoding::Utf16LeBom;
        text = utf8::FromUtf16(FromUtf16Bytes(view.substr(2), be));
    } else {
        notebook.Encoding = NotebookEncoding::Cp932;
        std::string joined;
        // The CP932 lines are rejoined with "\n" after each, and NormalizeLines then drops the
        // last one.
        ForEachCp932Line(bytes, path,
                         [&joined](const std::string& line, int) { joined += line + "\n"; });
        text = joined;
    }
    notebook.Text = NormalizeLines(text);
}

std::string BuildNotebookBytes(const Notebook& notebook) {
    // Empty text writes no line end at all: only the mark, or nothing for CP932.
    const std::string text = notebook.Text.empty() ? std::string() : WithCrLf(notebook.Text);
    switch (notebook.Encoding) {
        case NotebookEncoding::Utf8Bom:
            return kUtf8Bom + text;
        case NotebookEncoding::Utf16LeBom:
            return kUtf16LeBom + ToUtf16Bytes(utf8::ToUtf16(text), false);
        case NotebookEncoding::Utf16BeBom:
            return kUtf16BeBom + ToUtf16Bytes(utf8::ToUtf16(text), true);
        case NotebookEncoding::Cp932:
            break;
    }
    return Utf8ToCp932(text);
}

void WriteNotebookFile(const Notebook& notebook, const std::string& path) {
    WriteFileAtomic(path, BuildNotebookBytes(notebook));
}

}  // namespace morvane
