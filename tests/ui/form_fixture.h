#pragma once
// A form "testForm" with one edit, `edit`, on a test application. Fixtures add
// their own controls and show the form when they are set up.

#include <gtest/gtest.h>

#include "ui/testing/test_application.h"
#include "ui/ui.h"

namespace ui::testing {

class FormFixture : public ::testing::Test {
  protected:
    TestApplication app;
    Form form{app, "testForm"};
    Edit& edit = form.Add<Edit>("edit");
};

}  // namespace ui::testing
