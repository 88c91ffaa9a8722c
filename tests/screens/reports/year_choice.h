#pragma once
// The start-up dialog answered as a person opening a year does: a year not
// listed yet is confirmed as new.

#include <string>

#include "screens/shell/start_dialog.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

inline const char* const kNewYearQuestion = "新しい年次です。処理を続けますか";

inline bool Listed(const StartDialog& d, const std::string& year) {
    for (int r = 0; r < d.yearGrid.RowCount(); ++r)
        if (d.yearGrid.Cell(2, r) == year + "年")
            return true;
    return false;
}

// OK on the year in the field, answering the new-year question with Yes.
inline void ClickOkForYear(ui::testing::TestApplication& app, StartDialog& d,
                           const std::string& year) {
    if (!Listed(d, year))
        app.Dialogs().ExpectConfirm(kNewYearQuestion, ui::Answer::Yes);
    ui::testing::Click(d.okButton);
}

inline void ExpectYearChosen(ui::testing::TestApplication& app, const std::string& year) {
    app.ExpectModal("startup", [&app, year](ui::Form& form) {
        auto& d = dynamic_cast<StartDialog&>(form);
        ui::testing::Click(d.bookkeepingRadio);
        d.yearEdit.SetText(year);
        ClickOkForYear(app, d, year);
    });
}

}  // namespace screens::testing
