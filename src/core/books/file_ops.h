#pragma once
// Folder creation and the backup step before a data file is replaced.

#include <string>

namespace morvane {

// Creates the folder of a file path (a path with a "." in it) or the path itself
// as a folder, with all missing parents.
void ForceFileDir(const std::string& path);

// 0 done (or nothing to back up), 1 the backup cannot be deleted, 2 the rename failed.
int RenameToBak(const std::string& dataPath, const std::string& bakPath);

bool FileExists(const std::string& path);

// The data root in a home folder ("." when there is none): home/ZEMTARw.
std::string DataRootIn(const std::string& home);

}  // namespace morvane
