// The program's icon: every size from the resources, given to every window.

#include "app/program_icon.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

namespace app {
namespace {

TEST(ProgramIconTest, EverySizeIsDrawnFromTheResources) {
    const QIcon icon = ProgramIcon();
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The roof's red at the top of the middle column: a picture, not an empty square.
        const QColor roof = image.pixelColor(size / 2, size / 8 + 1);
        EXPECT_GT(roof.red(), 150);
        EXPECT_LT(roof.green(), 110);
    }
}

TEST(ProgramIconTest, WindowsShowItAndTheDesktopEntryIsNamed) {
    UseProgramIcon();
    QWidget window;
    EXPECT_EQ(window.windowIcon().availableSizes().size(), static_cast<int>(kIconSizes.size()));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("morvane"));
}

}  // namespace
}  // namespace app
