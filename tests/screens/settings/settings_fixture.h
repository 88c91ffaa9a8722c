#pragma once
// The settings screen on the standard chart of 2016 with 111 (under 110) and its
// sub-accounts 1111 and 1112, driven as a person does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/engine_fixture.h"
#include "core/support/test_support.h"
#include "screens/common/change_listener.h"
#include "screens/settings/settings_screen.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

using namespace ui::testing;

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() {
        const std::string dataRoot = root.File("ZEMTARw");
        state.books = morvane::testing::MakeYearBooks(dataRoot, "2016");
        state.books.YearTitle = "2016年（平成28年）";
        state.app.DataRoot = dataRoot;
        morvane::testing::SetStandardChart(state.books, {"111", "1111", "1112"});
        morvane::LoadCandidateLines(state.books);
        state.books.BlueDeduction = "65万円";
        state.books.DeductionAmount = 650000;
        app.SetTextWidth([](std::string_view s) { return morvane::Cp932Length(s); });
        screen.TaxModeChanged = [this] { ++taxModeChanges; };
        screen.ShowMenu = [this] { ++menuShown; };
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    // The year was opened, then the menu's 初期設定.
    void Open() {
        screen.Refill();
        screen.Show();
    }
    morvane::Books& books() { return state.books; }
    morvane::TCtrlArray& Acc(const std::string& code) {
        return morvane::testing::Acc(state.books, code);
    }
    // The grid row that shows the code (0 when none).
    int GridRow(const std::string& code) const {
        for (int r = 1; r < screen.accountGrid.RowCount(); ++r)
            if (morvane::Trim(screen.accountGrid.Cell(2, r)) == code)
                return r;
        return 0;
    }
    // Types over what the focused field holds, then Enter.
    void EnterText(ui::Edit& field, const std::string& text) {
        field.SelectAll();
        Type(field, text);
        PressEnter(field);
    }
    // An action chosen and the four fields confirmed one after the other.
    void EnterAccount(const std::string& code, const std::string& name, const std::string& opening,
                      const std::string& memo) {
        EnterText(screen.code, code);
        if (screen.actionButton.Focused())
            return;  // 削除 needs the code only
        if (!screen.name.ReadOnly())
            EnterText(screen.name, name);
        if (screen.opening.Focused())
            EnterText(screen.opening, opening);
        EnterText(screen.memo, memo);
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    SettingsScreen screen{app, state};
    int taxModeChanges = 0, chartChanges = 0, menuShown = 0;
    // The chart's announcements, as the journal and the account help hear them.
    ChangeListener chartHeard{state.books, morvane::Changed::Accounts,
                              [this](morvane::ChangeSet) { ++chartChanges; }};
};

}  // namespace screens::testing
