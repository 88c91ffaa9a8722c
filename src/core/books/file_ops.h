#pragma once
// Folder creation and the backup step before a data file is replaced.

#include <string>

#include "core/books/file_system.h"

namespace morvane {

// Creates the folder of a file path (a path with a "." in it) or the path itself
// as a folder, with all missing parents.
void ForceFileDir(const std::string& path);

// Whether a data file is there: a regular file true, nothing false; anything that
// cannot be looked at, or that is not a file, throws IoError naming it.
bool DataFilePresent(const std::string& path, FileSystem& files = SystemFiles());

// Whether a folder is there (false for nothing, a file, or what cannot be looked at).
bool FolderPresent(const std::string& path);

// The data root in a home folder ("." when there is none): home/ZEMTARw.
std::string DataRootIn(const std::string& home);

}  // namespace morvane
