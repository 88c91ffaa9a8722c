#pragma once
// Siwake.txt: the journal, one row per line.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

// Replaces SwkArray by the file's rows (layout by SwkFileVer). A journal read in the
// old layout is marked changed together with the control file so that both are
// rewritten in the current layout.
void ReadSwkFile(Books& books, const std::string& path);

// The file's bytes (CP932, CR LF) in the current layout.
std::string BuildSwkFileBytes(const Books& books);

// One row as a line of the file (without its line end), and read back.
std::string SwkRowLine(const TSwkArray& row, const std::string& year);
TSwkArray ReadSwkRowLine(const std::string& path, int lineNo, std::string_view line,
                         std::string_view febLastDay);

// Writes SwkFile (through a temporary file).
void WriteSwkFile(const Books& books);

// Copies a journal row, renumbering SerNo.
void CopySwkRow(Books& books, int from, int to);

// Copies an account without its work periods.
void CopyCtrlRow(Books& books, int from, int to);

// How far the journal is filled in: its last dated row.
struct SwkExtent {
    int lastMonth = 0;     // 0 when no row is dated
    std::string lastDate;  // MM/DD of that row; empty when none is

    bool operator==(const SwkExtent&) const = default;
};

SwkExtent GetSwkExtent(const Books& books);

}  // namespace morvane
