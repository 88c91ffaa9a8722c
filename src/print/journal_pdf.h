#pragma once
// 仕訳日記帳 as a PDF to keep: every journal row once, in journal order, with the
// month headings of the journal file.

#include <optional>
#include <string>
#include <string_view>

#include "core/books/books.h"
#include "print/archive_pdf.h"

namespace morvane::print {

ArchiveDocument JournalDocument(const Books& books, std::string_view printDate);

// Writes "000 仕訳日記帳.pdf" into the folder; returns its path, or none when the
// progress asked to stop (nothing is written then). Throws IoError.
std::optional<std::string> WriteJournalPdf(const Books& books, const std::string& folder,
                                           std::string_view printDate,
                                           Progress* progress = nullptr);

}  // namespace morvane::print
