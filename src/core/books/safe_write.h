#pragma once
// Writing a data file whole: a temporary file beside it, flushed, then moved into
// place. The file keeps its permissions, a symbolic link keeps pointing at it, and
// temporary files that a crashed process left behind are removed on the way.

#include <string>
#include <string_view>

#include "core/books/file_system.h"

namespace morvane {

// The permissions a new version of a file gets: the file's own, or those of a new
// file (0666 less the umask) when there is none.
unsigned ModeForReplacing(const FileLook& existing);

// Whether entry is the name of a temporary file of the file named name.
bool IsTempOf(std::string_view entry, std::string_view name);

// Removes temporary files of target that belong to no running process.
void RemoveStaleTemps(const std::string& target, FileSystem& files);

// Where a new version of target goes (the end of its links, as an absolute path)
// and what is there now. Clears the temporary files a crash left beside it.
// Throws IoError when what is there is not a file.
struct ReplacedFile {
    std::string path;
    FileLook old;
};
ReplacedFile LocateReplacedFile(const std::string& target, FileSystem& files);

// Writes bytes to a new temporary file beside target, synced and closed, with the
// given mode, and returns its path. On failure removes it and throws IoError.
std::string WriteTempFile(const std::string& target, const std::string& bytes, unsigned mode,
                          FileSystem& files);

// Removes a temporary file after a failure, leaving the first error to be told.
void DiscardTemp(const std::string& temp, FileSystem& files) noexcept;

// Puts bytes at target through a temporary file beside it with the given mode
// and a rename; the folder is not synced. Throws IoError, leaving no temporary.
void WriteThroughTemp(const std::string& target, const std::string& bytes, unsigned mode,
                      FileSystem& files);

// A file written for the user (print file, PDF, e-Tax) into folder, which is made
// when missing. The program made neither the folder nor the file as a link, so a
// link in either place is refused, naming it, and nothing is written where it
// leads. Returns the file's path. Throws IoError.
std::string WriteOutputFile(const std::string& folder, std::string_view name,
                            const std::string& bytes, FileSystem& files = SystemFiles());

// Replaces one file safely. Throws IoError; the old file then stays as it was.
void WriteFileAtomic(const std::string& target, const std::string& bytes,
                     FileSystem& files = SystemFiles());

}  // namespace morvane
