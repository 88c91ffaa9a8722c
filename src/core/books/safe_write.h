#pragma once
// Writing a data file whole: a temporary file beside it, flushed, then moved into place.

#include <string>

namespace morvane {

// Writes bytes to a new temporary file beside target, flushed and closed, and
// returns its path. On failure removes it and throws IoError.
std::string WriteTempFile(const std::string& target, const std::string& bytes);

// Moves a temporary file over target. Throws IoError on failure.
void MoveIntoPlace(const std::string& temp, const std::string& target);

// Writes a whole file safely: temporary file, then moved into place.
void WriteFileAtomic(const std::string& target, const std::string& bytes);

}  // namespace morvane
