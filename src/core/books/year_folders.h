#pragma once
// The registered years under the data root, and removing a folder tree.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/records.h"

namespace morvane {

// "Y" and four half-width digits, nothing else.
bool IsYearFolderName(std::string_view name);

// Year folders of the data root sorted by name; empty when the root is missing.
std::vector<TYearArray> ScanYearFolders(const std::string& dataRoot);

// Deletes the folder with everything in it. True when all of it, the folder itself
// included, was removed (also when it did not exist). Goes on after a failure.
// Symbolic links are removed as links; what they point to is left alone.
bool DeleteFolderTree(const std::string& path);

}  // namespace morvane
