#pragma once
// The program (the shell's screens in Qt windows) on a fresh data root.

#include <gtest/gtest.h>

#include <string>

#include "core/support/test_support.h"
#include "screens/shell/program_shell.h"
#include "support/qt_driver.h"

namespace qt::testing {

class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture();
    // The start-up dialog: 記帳, the year 2016 typed and Enter, the new year confirmed.
    void StartNewYear(BoxAnswerer& boxes, const char* year = "2016");
    // A registered year opened from the start-up dialog: at the start, or after
    // the menu's 別の年次の処理 once a year is open.
    void OpenRegisteredYear(const char* year);

    morvane::testing::TempDir root;
    std::string data_root = (root.path() / "ZEMTARw").string();
    QtApplication app;
    screens::ProgramShell shell{app, data_root};
    bool quit = false;
};

}  // namespace qt::testing
