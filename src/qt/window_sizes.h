#pragma once
// The last size of each window that can grow, kept between runs in the user's
// settings of the platform.

#include <QSize>
#include <string>

namespace qt {

// Invalid when none was stored.
QSize StoredWindowSize(const std::string& formName);
void StoreWindowSize(const std::string& formName, QSize size);

}  // namespace qt
