#pragma once
// The start-up dialog answered as a person opening a registered year does.

#include <string>

#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

inline void ExpectYearChosen(ui::testing::TestApplication& app, const std::string& year) {
    app.ExpectModal("startup", [year](ui::Form& form) {
        auto& d = dynamic_cast<StartDialog&>(form);
        ui::testing::Click(d.bookkeepingRadio);
        d.yearEdit.SetText(year);
        ui::testing::Click(d.okButton);
    });
}

}  // namespace screens::testing
