#pragma once
// 総勘定元帳 as a PDF to keep: the ledger of every account in use, each account
// from a new page, in chart order.

#include <optional>
#include <string>
#include <string_view>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "print/archive_pdf.h"

namespace morvane::print {

// None, after the ledger builder told the user, when an account has gone.
std::optional<ArchiveDocument> LedgerDocument(const Books& books, Messages& messages,
                                              std::string_view printDate);

// Writes "009 総勘定元帳.pdf" into the folder; returns its path, or none as above
// or when the progress asked to stop (nothing is written then). Throws IoError.
std::optional<std::string> WriteLedgerPdf(const Books& books, Messages& messages,
                                          const std::string& folder, std::string_view printDate,
                                          Progress* progress = nullptr);

}  // namespace morvane::print
