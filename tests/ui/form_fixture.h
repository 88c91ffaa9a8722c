#pragma once
// A form "TFormTest" with one edit, Edit1, on a test application. Fixtures add
// their own controls and show the form when they are set up.

#include <gtest/gtest.h>

#include "ui/testing/test_application.h"
#include "ui/ui.h"

namespace ui::testing {

class FormFixture : public ::testing::Test {
  protected:
    TestApplication app;
    Form form{app, "TFormTest"};
    Edit& edit = form.Add<Edit>("Edit1");
};

}  // namespace ui::testing
