#pragma once
// Siwake.txt: the journal, one row per line.

#include <string>

#include "core/books/books.h"

namespace morvane {

// Replaces SwkArray by the file's rows (layout by SwkFileVer). A journal read in the
// old layout is marked changed together with the control file so that both are
// rewritten in the current layout.
void ReadSwkFile(Books& books, const std::string& path);

// The file's bytes (CP932, CR LF) in the current layout.
std::string BuildSwkFileBytes(const Books& books);

// Writes SwkFile (through a temporary file).
void WriteSwkFile(const Books& books);

// "SwkArray" copies a journal row (renumbering SerNo), "CtrlArray" an account
// (without the work periods). Any other selector copies nothing.
void CopyArrayRow(Books& books, std::string_view selector, int from, int to);

// Sets SwkLastMonth and SwkFilledLabel.
void GetSwkExtent(Books& books);

}  // namespace morvane
