/*
 * Builds the program's icon from the bundled PNG of each size in kIconSizes. UseProgramIcon
 * installs it application-wide, together with the desktop file name.
 */
#include "app/program_icon.h"

#include <QApplication>

namespace app {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/morvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

void UseProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("morvane"));
}

}  // namespace app
