// The account grid's clicks and scrolling, the account list file, and the
// ways to the tenant and candidate screens.

#include <filesystem>

#include "screens/settings/candidate_screen.h"
#include "screens/settings/tenant_screen.h"
#include "settings_fixture.h"

namespace screens::testing {
namespace {

// A click in column 0 with either button copies the whole row of the clicked account into the
// code, name, opening and memo fields, and focuses code.
TEST_F(SettingsTest, ALeftOrRightClickOnTheClassCopiesTheWholeRow) {
    Acc("100").KisyuZanF = 500000;
    Acc("100").Memo = "手許";
    Open();
    for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right}) {
        screen.accountGrid.SetTopRow(2);
        ClickCell(screen.accountGrid, 0, GridRow("1111"), button);
        EXPECT_EQ(screen.code.Text(), "1111");
        EXPECT_EQ(screen.name.Text(), "補助1111");
        EXPECT_EQ(screen.opening.Text(), "0");
        EXPECT_TRUE(screen.opening.Enabled());
        EXPECT_TRUE(screen.code.Focused());
    }
    screen.accountGrid.SetTopRow(1);
    ClickCell(screen.accountGrid, 0, GridRow("100"));
    // Openings are shown with thousands separators, and the memo is copied as it is.
    EXPECT_EQ(screen.opening.Text(), "500,000");
    EXPECT_EQ(screen.memo.Text(), "手許");
    // The memo's Enter brings back the top row of the click.
    screen.accountGrid.SetTopRow(20);
    Focus(screen.memo);
    PressEnter(screen.memo);
    // The click on 100 was made with top row 1, so the memo's Enter returns there from row 20.
    EXPECT_EQ(screen.accountGrid.TopRow(), 1);
    // A row without an opening balance disables the field.
    screen.accountGrid.SetTopRow(GridRow("700"));
    ClickCell(screen.accountGrid, 0, GridRow("700"), ui::MouseButton::Right);
    EXPECT_EQ(screen.name.Text(), "賃貸料");
    EXPECT_FALSE(screen.opening.Enabled());
    EXPECT_FALSE(screen.openingLabel.Enabled());
}

// In the other columns only a right click copies anything. It copies just the clicked cell into
// its own field and focuses that field: column 2 goes to code, 3 to name, 4 to opening and 5 to
// memo.
TEST_F(SettingsTest, ARightClickCopiesOneCellALeftClickNothing) {
    Open();
    const int row = GridRow("111");
    ClickCell(screen.accountGrid, 3, row);
    EXPECT_EQ(screen.name.Text(), "");
    ClickCell(screen.accountGrid, 3, row, ui::MouseButton::Right);
    EXPECT_EQ(screen.name.Text(), "補助111");
    EXPECT_TRUE(screen.name.Focused());
    ClickCell(screen.accountGrid, 2, row, ui::MouseButton::Right);
    EXPECT_EQ(screen.code.Text(), "111");
    EXPECT_TRUE(screen.code.Focused());
    ClickCell(screen.accountGrid, 4, row, ui::MouseButton::Right);
    EXPECT_EQ(screen.opening.Text(), "0");
    ClickCell(screen.accountGrid, 5, row, ui::MouseButton::Right);
    EXPECT_TRUE(screen.memo.Focused());
}

// The header cell at column 0, row 0, moves the top row to a group start: a left click goes to the
// next group and a right click to the previous one. The groups begin at row 1 and at the rows of
// 400, 620 and 700.
TEST_F(SettingsTest, TheClassHeaderJumpsFromGroupToGroup) {
    Open();
    ui::StringGrid& grid = screen.accountGrid;
    const int liabilities = GridRow("400");
    ClickCell(grid, 0, 0);
    EXPECT_EQ(grid.TopRow(), liabilities);
    ClickCell(grid, 0, 0, ui::MouseButton::Right);
    EXPECT_EQ(grid.TopRow(), 1);
    ClickCell(grid, 0, 0, ui::MouseButton::Right);  // nothing before the first group
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(liabilities + 3);  // inside a group: to the group before it
    ClickCell(grid, 0, 0, ui::MouseButton::Right);
    // From three rows into the liabilities, the right click skips the liabilities' own start and
    // goes to row 1.
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(GridRow("200"));  // from the middle of the assets to the liabilities
    ClickCell(grid, 0, 0);
    EXPECT_EQ(grid.TopRow(), liabilities);
    ClickCell(grid, 0, 0);
    EXPECT_EQ(grid.TopRow(), GridRow("620"));  // 資本
    ClickCell(grid, 0, 0);
    EXPECT_EQ(grid.TopRow(), GridRow("700"));  // 収益
    ClickCell(grid, 0, 0, ui::MouseButton::Right);
    EXPECT_EQ(grid.TopRow(), GridRow("620"));
}

// The grid rests on column 1. Left from there moves to column 2. When the focus leaves for code,
// the grid returns to column 1 and selects its top row.
TEST_F(SettingsTest, TheGridParksOnItsHiddenColumnAndLeftLeavesIt) {
    Open();
    ui::StringGrid& grid = screen.accountGrid;
    EXPECT_EQ(grid.Col(), 1);
    Focus(grid);
    PressKey(grid, ui::Key::Left);
    EXPECT_EQ(grid.Col(), 2);
    Focus(screen.code);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), grid.TopRow());
}

// Only a focused field that can be edited shows the FocusedEntry colour. Entering 110 sends the
// focus past the read-only name and opening to memo, and the read-only name keeps the window
// colour even when focused.
TEST_F(SettingsTest, OnlyAnEditableInputFieldIsHighlighted) {
    Open();
    Focus(screen.code);
    EnterText(screen.code, "110");  // name and balance read-only: the focus goes to メモ
    EXPECT_EQ(screen.memo.DisplayColor(), ui::colors::FocusedEntry);
    Focus(screen.name);
    EXPECT_EQ(screen.name.DisplayColor(), ui::colors::Window);
    Focus(screen.code);
    EnterText(screen.code, "111");
    EXPECT_EQ(screen.name.DisplayColor(), ui::colors::FocusedEntry);
    Focus(screen.deductionBox);
    EXPECT_EQ(screen.deductionBox.DisplayColor(), ui::colors::FocusedEntry);
    Focus(screen.code);
    // Once left, the deduction box shows its own resting colour instead of the highlight.
    EXPECT_EQ(screen.deductionBox.DisplayColor(), ui::Rgb(255, 251, 240));
}

// 24 rows are visible, so the last-row button puts the top row 24 before the row count. A negative
// wheel step moves the top row down and a positive one moves it up, one row per step, stopping at
// the bottom and at row 1.
TEST_F(SettingsTest, FirstLastAndTheWheel) {
    Open();
    ui::StringGrid& grid = screen.accountGrid;
    EXPECT_EQ(grid.VisibleRowCount(), 24);
    Click(screen.lastRowButton);
    EXPECT_EQ(grid.TopRow(), grid.RowCount() - 24);
    Wheel(grid, -1);
    EXPECT_EQ(grid.TopRow(), grid.RowCount() - 24);
    Wheel(grid, 2);
    EXPECT_EQ(grid.TopRow(), grid.RowCount() - 26);
    Click(screen.firstRowButton);
    EXPECT_EQ(grid.TopRow(), 1);
    Wheel(grid, 1);
    EXPECT_EQ(grid.TopRow(), 1);
    Wheel(grid, -3);
    EXPECT_EQ(grid.TopRow(), 4);
}

// Saving writes the year's account list as CP932 text with CRLF lines into the year folder. A used
// account is marked with * in the first column, a memo is quoted, and a free slot such as 280 is
// left out.
TEST_F(SettingsTest, TheAccountListIsSavedAndOverwrittenOnlyWhenAllowed) {
    Acc("1111").CnoUseSu = 1;
    Acc("100").Memo = "手許";
    Open();
    app.Dialogs().ExpectInfo("勘定科目一覧の保存が終わりました");
    Click(screen.saveListButton);
    const std::string path = root.File("ZEMTARw") + "/Y2016/勘定科目一覧.txt";
    const std::string bytes = morvane::testing::ReadBytes(path);
    std::string text;
    ASSERT_TRUE(morvane::Cp932ToUtf8(bytes, text));
    EXPECT_TRUE(
        text.starts_with("勘定科目一覧：     2016年,2017/03/15,\r\n"
                         "使用,区分,ｺｰﾄﾞ,科　目,期首残高,メモ,\r\n"
                         ",資産,100,現　金,0,\"手許\",\r\n"));
    EXPECT_NE(text.find("\r\n*,資産,1111,補助1111,0,,\r\n"), std::string::npos);
    EXPECT_EQ(text.find(",280,"), std::string::npos);  // a free slot is left out
    // A second save finds the file already there. No keeps the old bytes even though the memo of
    // 100 has changed, and Yes rewrites them.
    app.Dialogs().ExpectConfirm("すでに保存されています。\n上書きしてもよいですか。",
                                ui::Answer::No);
    Acc("100").Memo = "";
    Click(screen.saveListButton);
    EXPECT_TRUE(morvane::testing::ReadBytes(path) == bytes);
    app.Dialogs().ExpectConfirm("すでに保存されています。\n上書きしてもよいですか。",
                                ui::Answer::Yes);
    app.Dialogs().ExpectInfo("勘定科目一覧の保存が終わりました");
    Click(screen.saveListButton);
    EXPECT_FALSE(morvane::testing::ReadBytes(path) == bytes);
}

// A right click on the heading row and a left click on an item leave the modal open. The right
// click in column 1 of row 14 takes the name from column 2, trimmed of its leading space, and the
// settings stay visible.
TEST_F(SettingsTest, ARightClickOnACandidateTakesItsName) {
    Open();
    bool heading = false;
    app.ExpectModal("candidates", [&heading](ui::Form& f) {
        auto& c = dynamic_cast<CandidateScreen&>(f);
        ui::StringGrid& grid = c.candidateGrid;
        EXPECT_EQ(c.Caption(), "科目候補");
        ASSERT_EQ(grid.RowCount(), 24);
        EXPECT_EQ(grid.Cell(1, 0), "****");
        EXPECT_EQ(grid.Cell(2, 0), "280～320の候補科目");
        EXPECT_EQ(grid.Cell(1, 14), "費用");
        EXPECT_EQ(grid.Cell(2, 14), " 水道光熱費");
        // A heading or a left click leaves the list open.
        ClickCell(grid, 2, 0, ui::MouseButton::Right);
        ClickCell(grid, 2, 1);
        heading = c.ModalResult() == ui::ModalResult::None;
        Wheel(grid, -5);
        EXPECT_EQ(grid.TopRow(), 5);
        ClickCell(grid, 1, 14, ui::MouseButton::Right);
    });
    Focus(screen.name);
    Click(screen.candidatesButton);
    EXPECT_TRUE(heading);
    EXPECT_EQ(screen.name.Text(), "水道光熱費");
    EXPECT_TRUE(screen.Visible());
}

// A double click takes the trimmed name of the clicked candidate and closes the modal with Cancel
// as its result.
TEST_F(SettingsTest, ADoubleClickOnACandidateTakesItsName) {
    Open();
    std::string candidate;
    app.ExpectModal("candidates", [&candidate](ui::Form& f) {
        ui::StringGrid& grid = dynamic_cast<CandidateScreen&>(f).candidateGrid;
        candidate = grid.Cell(2, 1);
        DoubleClickCell(grid, 2, 1);
        EXPECT_EQ(f.ModalResult(), ui::ModalResult::Cancel);
    });
    Focus(screen.name);
    Click(screen.candidatesButton);
    ASSERT_FALSE(morvane::Trim(candidate).empty());
    EXPECT_EQ(screen.name.Text(), morvane::Trim(candidate));
}

// The close button returns without touching the name field.
TEST_F(SettingsTest, ClosingTheCandidatesTakesNothing) {
    Open();
    screen.name.SetText("既存");
    app.ExpectModal("candidates",
                    [](ui::Form& f) { Click(dynamic_cast<CandidateScreen&>(f).closeButton); });
    Click(screen.candidatesButton);
    EXPECT_EQ(screen.name.Text(), "既存");
}

// The settings hide while the tenant modal is open and show again after it closes. The modal's
// caption carries the same year title.
TEST_F(SettingsTest, TheTenantScreenOpensWhileTheSettingsHide) {
    Open();
    bool settingsHidden = false;
    app.ExpectModal("tenants", [&](ui::Form& f) {
        settingsHidden = !screen.Visible();
        EXPECT_EQ(f.Caption(), "賃借人設定：2016年（平成28年）");
        Click(dynamic_cast<TenantScreen&>(f).closeButton);
    });
    Click(screen.tenantButton);
    EXPECT_TRUE(settingsHidden);
    EXPECT_TRUE(screen.Visible());
}

}  // namespace
}  // namespace screens::testing
