#include "qt/window_sizes.h"

#include <QSettings>

#include "qt/text_positions.h"

namespace qt {
namespace {

QString KeyOf(const std::string& formName) {
    return "windowSizes/" + ToQString(formName);
}

QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Morvane", "morvane");
}

}  // namespace

QSize StoredWindowSize(const std::string& formName) {
    return Settings().value(KeyOf(formName)).toSize();
}

void StoreWindowSize(const std::string& formName, QSize size) {
    Settings().setValue(KeyOf(formName), size);
}

}  // namespace qt
