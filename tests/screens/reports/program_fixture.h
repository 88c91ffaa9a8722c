/*
 * Runs the whole program on a temporary copy of the demo data. SetUp copies the fixtures' current
 * tree into ZEMTARw under the temporary root, queues 2016 for the start-up year choice and only
 * then starts the shell. TearDown checks every expected dialog and modal was shown. root precedes
 * shell, so its path exists when shell is built.
 */
#pragma once
// The whole program on the demo data root, 2016 opened from the start-up dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/support/test_support.h"
#include "screens/reports/year_choice.h"
#include "screens/shell/program_shell.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(root.path() / "ZEMTARw");
        fs::copy(std::string(MORVANE_FIXTURES) + "/current", root.path() / "ZEMTARw",
                 fs::copy_options::recursive);
        ExpectYearChosen(app, "2016");
        shell.Start();
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    morvane::testing::TempDir root;
    ui::testing::TestApplication app;
    ProgramShell shell{app, (root.path() / "ZEMTARw").string()};
};

}  // namespace screens::testing
