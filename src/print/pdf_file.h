#pragma once
// Where the printed documents go: the year's print folder, through a temporary
// file, so a failed write never leaves a cut-off PDF.

#include <string>
#include <string_view>

#include "core/books/books.h"
#include "print/page_parts.h"

namespace morvane::print {

inline constexpr std::string_view kJournalPdfName = "000 仕訳日記帳.pdf";
inline constexpr std::string_view kLedgerPdfName = "009 総勘定元帳.pdf";
inline constexpr std::string_view kStatementPdfName = "010 青色申告決算書.pdf";

// Creates the folder when missing and replaces the file; returns its path.
// Throws IoError.
std::string WritePdfFile(const std::string& folder, std::string_view name,
                         const std::string& bytes);

// "2016年分" and the print date.
PageFooter FooterOf(const Books& books, std::string_view printDate);

}  // namespace morvane::print
