#include "qt/desktop_viewer.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace qt {

bool OpenInViewer(const std::string& path) {
    // The offscreen platform has no desktop to hand the file to.
    if (QGuiApplication::platformName() == "offscreen")
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace qt
