#include "qt/window_sizes.h"

#include <QSettings>

#include "qt/text_positions.h"

namespace qt {
namespace {

QString KeyOf(const std::string& formName) {
    return "windowSizes/" + ToQString(formName);
}

// One settings object for the run: a resize drag sends many sizes, and Qt
// writes the file once the events are done instead of once per size.
QSettings& Settings() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Morvane", "morvane");
    return settings;
}

}  // namespace

QSize StoredWindowSize(const std::string& formName) {
    return Settings().value(KeyOf(formName)).toSize();
}

void StoreWindowSize(const std::string& formName, QSize size) {
    Settings().setValue(KeyOf(formName), size);
}

}  // namespace qt
