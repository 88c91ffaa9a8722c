#pragma once
// The program's icon, drawn from data/icons/morvane.svg at every size the desktop asks for.

#include <QIcon>
#include <array>

namespace app {

inline constexpr std::array<int, 6> kIconSizes{16, 32, 48, 64, 128, 256};

QIcon ProgramIcon();

// Every window of the program shows the icon; the desktop entry morvane.desktop
// is named so that the desktop ties the windows to it.
void UseProgramIcon();

}  // namespace app
