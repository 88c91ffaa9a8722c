// 元に戻す / やり直し of the chart's actions and of the tenants.

#include "screens/settings/tenant_screen.h"
#include "settings_fixture.h"

namespace screens::testing {
namespace {

class SettingsUndo : public SettingsTest {
  protected:
    void SetUp() override {
        Open();
        Focus(screen.code);
    }
    // Joins every cell from row 1 and column 1 onward, so the header row and column 0 are skipped,
    // each cell followed by "|"; two grids then compare as one string, and the separator keeps
    // "ab","c" apart from "a","bc".
    std::string Grid() const {
        std::string all;
        for (int r = 1; r < screen.accountGrid.RowCount(); ++r)
            for (int c = 1; c < screen.accountGrid.ColCount(); ++c)
                all += screen.accountGrid.Cell(c, r) + "|";
        return all;
    }
    // Correct and delete ask for confirmation and new does not, so the expectation is chosen by
    // comparing the action's address with the screen's own buttons, and it is registered before
    // the click that raises the dialog.
    void Carry(ui::RadioButton& action, const std::string& code, const std::string& name,
               const std::string& opening) {
        Click(action);
        Focus(screen.code);
        EnterAccount(code, name, opening, "");
        if (&action != &screen.newAction)
            app.Dialogs().ExpectConfirm(&action == &screen.deleteAction
                                            ? "本当に削除していいのですか"
                                            : "本当に訂正していいのですか",
                                        ui::Answer::Yes);
        Click(screen.actionButton);
    }
};

// Ctrl and a letter where the focus is.
void PressCtrl(ui::Form& form, char letter) {
    // ASSERT_NE returns from this helper, not from the test, when no control holds the focus, so
    // the dereference below never runs on null.
    ASSERT_NE(form.Focused(), nullptr);
    // The key goes to the focused control, so the test sees the screen's shortcut handling from
    // wherever the focus happens to be.
    PressKey(*form.Focused(), ui::LetterKey(letter), ui::Ctrl);
}

// Three actions each leave a snapshot of the chart, then undo by key, by button and by key again
// walks back through them, and three Ctrl+Y presses walk forward again.
TEST_F(SettingsUndo, EachAccountActionIsTakenBackAndMadeAgain) {
    EXPECT_FALSE(screen.undoButton.Enabled());
    EXPECT_FALSE(screen.redoButton.Enabled());
    // const auto copies the array, so each snapshot stays fixed while later actions change the
    // chart.
    const auto chart0 = books().CtrlArray;
    const std::string grid0 = Grid();
    Carry(screen.newAction, "121", "定期A", "1,500,000");
    const auto chart1 = books().CtrlArray;
    const std::string grid1 = Grid();
    Carry(screen.correctAction, "1111", "別口", "2,000");
    const auto chart2 = books().CtrlArray;
    Carry(screen.deleteAction, "1112", "", "");
    const auto chart3 = books().CtrlArray;
    EXPECT_TRUE(screen.undoButton.Enabled());

    // Undo is taken once by Ctrl+Z and once by the button, and both must step back exactly one
    // action.
    PressCtrl(screen, 'Z');
    EXPECT_TRUE(books().CtrlArray == chart2);
    Click(screen.undoButton);
    EXPECT_TRUE(books().CtrlArray == chart1);
    EXPECT_EQ(Grid(), grid1);
    PressCtrl(screen, 'Z');
    EXPECT_TRUE(books().CtrlArray == chart0);
    EXPECT_EQ(Grid(), grid0);
    // Once every action is taken back, KisyuZanF of account 120 is expected at 0 again.
    EXPECT_EQ(Acc("120").KisyuZanF, 0);
    EXPECT_FALSE(screen.undoButton.Enabled());
    // Six equals the three actions plus the three undos, so each one is counted once.
    EXPECT_EQ(chartChanges, 6);
    // CtrlChanged stays 1 even though the chart is back where it began.
    EXPECT_EQ(books().CtrlChanged, 1);

    for (int i = 0; i < 3; ++i) PressCtrl(screen, 'Y');
    EXPECT_TRUE(books().CtrlArray == chart3);
    EXPECT_FALSE(screen.redoButton.Enabled());
    EXPECT_EQ(screen.code.Text(), "");  // the keys reached no field
}

// After an undo, a new action leaves nothing to redo, so the undone account 121 never returns;
// after Refill, nothing can be undone at all.
TEST_F(SettingsUndo, ANewActionDiscardsTheRedoAndANewYearTheHistory) {
    Carry(screen.newAction, "121", "定期A", "100");
    Click(screen.undoButton);
    EXPECT_TRUE(screen.redoButton.Enabled());
    Carry(screen.newAction, "122", "定期B", "200");
    EXPECT_FALSE(screen.redoButton.Enabled());
    EXPECT_GT(GridRow("122"), 0);
    EXPECT_EQ(GridRow("121"), 0);

    screen.Refill();  // another year read, or the chart carried over
    EXPECT_FALSE(screen.undoButton.Enabled());
    // Ctrl+Z after Refill finds no history, so account 122 stays in the grid.
    PressCtrl(screen, 'Z');
    EXPECT_GT(GridRow("122"), 0);
}

// CnoUseSu is set straight on the account, outside any action, so the history no longer matches
// the chart; undo then shows the message, leaves CtrlArray as it is and turns itself off.
TEST_F(SettingsUndo, AChartChangedSinceIsToldAndLeftAsItIs) {
    Carry(screen.newAction, "121", "定期A", "100");
    Acc("121").CnoUseSu = 1;  // posted from the journal since
    const auto now = books().CtrlArray;
    app.Dialogs().ExpectInfo("勘定科目が変わったため\n元に戻す履歴を消しました");
    Click(screen.undoButton);
    EXPECT_TRUE(books().CtrlArray == now);
    EXPECT_FALSE(screen.undoButton.Enabled());
}

// The first screen is destroyed at the end of the block, yet the second one can still undo the
// deletion, so the tenant history outlives the TenantScreen object that recorded it.
TEST_F(SettingsUndo, TenantActionsAreTakenBackOnTheirScreenAndKeptBetweenVisits) {
    for (const char* name : {"佐藤", "鈴木"})
        books().TenantSyuArray.push_back(
            morvane::TenantRecord({name, "01/01--12/31", "50000", "100000", {}}));
    // TenantCount is set by hand to match the two records pushed above.
    books().TenantCount = 2;
    const auto tenants0 = books().TenantSyuArray;
    {
        TenantScreen tenants(app, state);
        tenants.Show();
        EXPECT_FALSE(tenants.undoButton.Enabled());
        Click(tenants.deleteAction);
        EnterText(tenants.number, "1");
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
        Click(tenants.actionButton);
        ASSERT_EQ(books().TenantCount, 1);
        // Column 3 of the list holds the name, so row 1 now shows the tenant that used to be
        // second.
        EXPECT_EQ(tenants.tenantList.Cell(3, 1), "鈴木");
        tenants.Hide();
    }
    TenantScreen again(app, state);
    again.Show();
    ASSERT_TRUE(again.undoButton.Enabled());
    // TenantChanged is reset so the check below shows that the undo itself sets it.
    books().TenantChanged = 0;
    PressCtrl(again, 'Z');
    EXPECT_TRUE(books().TenantSyuArray == tenants0);
    EXPECT_EQ(books().TenantCount, 2);
    EXPECT_EQ(again.tenantList.Cell(3, 1), "佐藤");
    EXPECT_EQ(books().TenantChanged, 1);
    // The redo button repeats the deletion, taking the count back to 1.
    Click(again.redoButton);
    EXPECT_EQ(books().TenantCount, 1);
}

}  // namespace
}  // namespace screens::testing
