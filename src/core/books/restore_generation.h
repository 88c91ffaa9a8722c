#pragma once
// Listing the backup generations of a year and putting one back in place of the
// year's files.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/file_system.h"

namespace morvane {

struct GenerationInfo {
    std::string stamp;   // folder name, "20261216-142501"
    std::string shown;   // "2026/12/16 14:25:01"
    int rows = 0;        // journal rows
    std::string damage;  // the reader's message when the generation cannot be read
};

// The complete generations of the year of `books` (its paths), newest first.
std::vector<GenerationInfo> DescribeGenerations(const Books& books,
                                                FileSystem& files = SystemFiles());

// Reads the generation's files as opening the year would. Throws ConversionError
// naming the file and the line of a damaged one, IoError for an unreadable one.
GenerationInfo CheckGeneration(const Books& books, const std::string& stamp,
                               FileSystem& files = SystemFiles());

// Checks the generation, keeps the year's files as they are as a new generation,
// then puts the generation's files in their place as one step (see
// year_commit.h); a register or a details file the generation does not hold
// (made before the year had one) is emptied in that step and then removed. Returns the stamp of the
// generation made of the files replaced, so that restoring it undoes the restore. A damaged
// generation throws before anything is changed. The caller holds the year.
std::string RestoreGeneration(const Books& books, const std::string& stamp,
                              FileSystem& files = SystemFiles());

}  // namespace morvane
