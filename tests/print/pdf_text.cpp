/*
 * Test helpers that read documents back through poppler's command-line tools and split the text
 * for comparison. Run starts a tool through the shell, gathers its stdout, and fails the test when
 * the tool is missing or exits with a code other than 0; PdfText, PdfFonts and PdfPages are built
 * on it. TextLines, Squeezed and CsvFields cut and normalise text so that a laid-out PDF row and a
 * print file's fields compare, and PrintFileLines turns a CP932 print file into UTF-8 lines.
 */
#include "print/pdf_text.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "core/books/encoding.h"
#include "core/support/test_support.h"

namespace morvane::testing {

namespace {

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// stdout of a command; fails the test when it does not end with 0.
std::string Run(const std::string& command) {
    std::string out;
    // Stderr is discarded, so only stdout comes back; when popen fails, the failure is recorded
    // and an empty text returned.
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) {
        ADD_FAILURE() << "cannot run: " << command;
        return out;
    }
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 127)
        ADD_FAILURE() << "poppler-utils missing (scripts/packages.txt): " << command;
    else if (code != 0)
        ADD_FAILURE() << "exit " << code << ": " << command;
    return out;
}

}  // namespace

// With first at 0 no range is passed and every page is read; "-" sends the text to stdout.
std::string PdfText(const std::string& pdf, int first, int last) {
    std::string range;
    if (first > 0)
        range = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return Run("pdftotext -layout -enc UTF-8" + range + " " + Quote(pdf) + " -");
}

std::string PdfFonts(const std::string& pdf) {
    return Run("pdffonts " + Quote(pdf));
}

int PdfPages(const std::string& pdf) {
    // stoi skips the blanks after "Pages:"; with no such line the test fails and 0 is returned.
    for (const std::string& line : TextLines(Run("pdfinfo " + Quote(pdf))))
        if (line.starts_with("Pages:"))
            return std::stoi(line.substr(6));
    ADD_FAILURE() << "no page count: " << pdf;
    return 0;
}

// Splits on newline and form feed; the result always has at least one element, and text ending in
// "\n" leaves an empty last one.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n' || c == '\f')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

std::string Squeezed(const std::string& text) {
    static const std::string kIdeographicSpace = "\u3000";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
            i += kIdeographicSpace.size() - 1;
            continue;
        }
        if (text[i] != ' ' && text[i] != ',' && text[i] != '\r')
            out += text[i];
    }
    return out;
}

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    // Each quote toggles quoting and is dropped, so a comma inside quotes stays in its field:
    // a,"b,c", gives a and b,c, with the empty field after the final comma removed.
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (!line.empty() && line.back() == ',')
        fields.pop_back();
    return fields;
}

std::vector<std::string> PrintFileLines(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Cp932ToUtf8(ReadBytes(path), text)) << path;
    std::vector<std::string> lines;
    for (std::string& line : TextLines(text))
        if (!line.empty()) {
            // Empty lines are dropped and the CR of a CRLF ending removed.
            if (line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
    return lines;
}

}  // namespace morvane::testing
