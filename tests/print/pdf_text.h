#pragma once
// A PDF read back with poppler's tools (pdftotext, pdffonts, pdfinfo).

#include <string>
#include <vector>

namespace morvane::testing {

// The text of pages first..last (1-based; 0 for all) as pdftotext -layout
// lays it out. Fails the test when the tool is missing or fails.
std::string PdfText(const std::string& pdf, int first = 0, int last = 0);

// pdffonts' list of the fonts.
std::string PdfFonts(const std::string& pdf);

int PdfPages(const std::string& pdf);

std::vector<std::string> TextLines(const std::string& text);

// A line without blanks (also U+3000) and without thousands' commas, so that
// a laid-out row and a print file's fields compare.
std::string Squeezed(const std::string& text);

// The fields of one print-file line (CSV, quotes taken off), the end "," dropped.
std::vector<std::string> CsvFields(const std::string& line);

// The lines of a CP932 print file, in UTF-8.
std::vector<std::string> PrintFileLines(const std::string& path);

}  // namespace morvane::testing
