#include "core/books/text_file.h"

#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/file_system.h"

namespace morvane {

std::string ReadFileBytes(const std::string& path) {
    return SystemFiles().ReadAll(path);
}

namespace {

// Calls onLine for each line of text. CR LF, LF and a CR alone all end a line:
// a file whose line ends were converted must not read as one long line.
template <typename Decode>
void SplitLines(std::string_view rest, Decode decode,
                const std::function<void(const std::string&, int)>& onLine) {
    std::string text;
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        if (end == std::string_view::npos)
            rest = {};
        else
            rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
        decode(line, text, lineNo);
        onLine(text, lineNo);
    }
}

}  // namespace

void ForEachTextLine(const std::string& path,
                     const std::function<void(const std::string&, int)>& onLine) {
    ForEachCp932Line(ReadFileBytes(path), path, onLine);
}

void ForEachCp932Line(const std::string& bytes, const std::string& path,
                      const std::function<void(const std::string&, int)>& onLine) {
    // CR and LF never occur inside a CP932 character, so the whole file decodes at once;
    // only a file that does not decode is walked line by line to name the line.
    std::string whole;
    if (Cp932ToUtf8(bytes, whole)) {
        SplitLines(
            whole, [](std::string_view line, std::string& text, int) { text.assign(line); },
            onLine);
        return;
    }
    SplitLines(
        bytes,
        [&path](std::string_view line, std::string& text, int lineNo) {
            if (!Cp932ToUtf8(line, text))
                throw IoError(path + " の " + std::to_string(lineNo) +
                              " 行目に Shift-JIS として読めないバイトがあります");
        },
        onLine);
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::vector<std::string> lines;
    ForEachTextLine(path, [&](const std::string& line, int) { lines.push_back(line); });
    return lines;
}

void TextFileWriter::Line(std::string_view utf8) {
    bytes_ += Utf8ToCp932(utf8);
    bytes_ += "\r\n";
}

}  // namespace morvane
