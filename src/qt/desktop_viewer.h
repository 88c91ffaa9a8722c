#pragma once
// Opening a file in the desktop's own viewer for its type.

#include <string>

namespace qt {

// False when the desktop has no viewer for it (or there is no desktop).
bool OpenInViewer(const std::string& path);

}  // namespace qt
