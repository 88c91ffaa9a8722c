// The account help: its destination by the focused field of the journal or of
// the model registration, the right-click transfer, class jumps and scrolling.

#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

using ui::MouseButton;

// Every test starts from the same state. Account 740 gets a memo and account 100 gets a use count.
// The journal is then opened and put into new-entry mode, so the help always opens over an empty
// input row.
class AccountHelpTest : public ModelTest {
  protected:
    void SetUp() override {
        // The memo on 740 fills the memo column. It is also the text a middle-click sends into the
        // description.
        books().CtrlArray[Index("740")].Memo = "固定資産税など";
        // A non-zero use count on 100 is what gives its code cell the yellow background. Account
        // 700 keeps none, so it stays unhighlighted.
        books().CtrlArray[Index("100")].CnoUseSu = 2;
        Open();
        Click(screen.newAction);
    }
    AccountHelp& help() { return models.Help(); }
    // Row 0 is the header, so the scan starts at row 1. Codes are compared after trimming because
    // code cells are padded, for example " 111".
    int RowOf(const std::string& code) {
        for (int r = 1; r < help().accountGrid.RowCount(); ++r)
            if (morvane::Trim(help().accountGrid.Cell(2, r)) == code)
                return r;
        // On a miss the test is failed but row 1 is returned. Later cell lookups then stay inside
        // the grid and the test can go on reporting.
        ADD_FAILURE() << code << " not in the help";
        return 1;
    }
    // The focused field decides where the help will transfer to. That is why focus is set before
    // the panel is clicked.
    void OpenFromJournal(ui::Edit& field) {
        Focus(field);
        Click(screen.accountHelpPanel);
        EXPECT_TRUE(help().Visible());
    }
};

TEST_F(AccountHelpTest, TheListShowsNamedAccountsWithClassIndentMemoAndUse) {
    OpenFromJournal(screen.debitCode);
    const ui::StringGrid& g = help().accountGrid;
    EXPECT_EQ(help().Caption(), "科目名ヘルプ");
    // The row count is one header plus seven named accounts. An account with an empty name, such
    // as 290, is not listed.
    EXPECT_EQ(g.RowCount(), 8);  // 290 has no name
    EXPECT_EQ(g.Cell(0, 0), "区分");
    EXPECT_EQ(g.Cell(3, 0), "科 目 名");
    EXPECT_EQ(g.Cell(0, 1), "資産");
    // A three-digit code is shown with a leading space.
    EXPECT_EQ(g.Cell(2, RowOf("111")), " 111");
    // A sub-account such as 1111 has its name indented by two spaces. The transfer strips this
    // indent, as the name check in the next test shows.
    EXPECT_EQ(g.Cell(3, RowOf("1111")), "  みなと銀行（別口）");
    EXPECT_EQ(g.Cell(4, RowOf("740")), "固定資産税など");
    EXPECT_EQ(g.Cell(0, RowOf("740")), "費用");
    ui::StringGrid& grid = help().accountGrid;
    // Only an account whose use count is non-zero is highlighted, so 100 is yellow and 700 is not.
    EXPECT_EQ(grid.StyleAt(2, RowOf("100")).background, ui::colors::Yellow);
    EXPECT_NE(grid.StyleAt(2, RowOf("700")).background, ui::colors::Yellow);
}

TEST_F(AccountHelpTest, FromTheJournalIntoTheDebitTheCreditAndTheDescription) {
    // Each case pairs a journal field with the caption the help shows for it and the account sent
    // by right-click. The bulk-change "old" field has no name field, so its nameField is null and
    // only the code is checked.
    struct Case {
        const char* name;
        ui::Edit& field;
        const char* panel;
        const char* code;
        ui::Edit* codeField;
        ui::Edit* nameField;
        ui::Edit& focus;
    } cases[] = {
        {"debit", screen.debitCode, "借 方", "740", &screen.debitCode, &screen.debitName,
         screen.debitCode},
        {"credit", screen.creditCode, "貸 方", "700", &screen.creditCode, &screen.creditName,
         screen.creditCode},
        {"bulk change, old", screen.oldCode, "前ｺｰﾄﾞ", "750", &screen.oldCode, nullptr,
         screen.oldCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFromJournal(c.field);
        EXPECT_EQ(help().destinationPanel.Caption(), c.panel);
        // A right-click on the name column transfers the account and closes the help.
        ClickCell(help().accountGrid, 3, RowOf(c.code), MouseButton::Right);
        EXPECT_FALSE(help().Visible());
        EXPECT_EQ(c.codeField->Text(), c.code);
        if (c.nameField) {
            // The name field receives the trimmed name cell, so any sub-account indent is dropped.
            EXPECT_EQ(c.nameField->Text(),
                      morvane::Trim(help().accountGrid.Cell(3, RowOf(c.code))));
        }
        // After a transfer, focus goes back to the field the help was opened from.
        EXPECT_EQ(screen.Focused(), &c.focus);
    }
    // The debit case sent 740, so the debit name is the name of 740.
    EXPECT_EQ(screen.debitName.Text(), "租税公課");
    OpenFromJournal(screen.description);
    EXPECT_EQ(help().destinationPanel.Caption(), "摘 要");
    // A middle-click into the description sends the account's memo, not its name, even when the
    // code column is clicked.
    ClickCell(help().accountGrid, 2, RowOf("740"), MouseButton::Middle);
    EXPECT_EQ(screen.description.Text(), "固定資産税など");
    EXPECT_EQ(screen.Focused(), &screen.description);
    // A left click only selects.
    OpenFromJournal(screen.creditCode);
    // A left click only moves the selection and the help stays open. Closing it leaves the credit
    // code as the earlier case set it ("700") and returns focus to that field.
    ClickCell(help().accountGrid, 2, RowOf("100"), MouseButton::Left);
    EXPECT_TRUE(help().Visible());
    Click(help().closeButton);
    EXPECT_EQ(screen.creditCode.Text(), "700");
    EXPECT_EQ(screen.Focused(), &screen.creditCode);
}

// The month/day field has no destination. A right-click then only shows an info message, closes
// the help and leaves the field empty and focused.
TEST_F(AccountHelpTest, NoDestinationIsToldAndCloses) {
    OpenFromJournal(screen.monthDay);
    EXPECT_EQ(help().destinationPanel.Caption(), "な し");
    app.Dialogs().ExpectInfo("転送はできません。この画面を閉じます");
    ClickCell(help().accountGrid, 2, 1, MouseButton::Right);
    EXPECT_FALSE(help().Visible());
    EXPECT_EQ(screen.monthDay.Text(), "");
    EXPECT_EQ(screen.Focused(), &screen.monthDay);
}

TEST_F(AccountHelpTest, FromTheModelRegistrationIntoItsOwnFields) {
    // The journal's debit code is given a value first, so the test can check later that the
    // registration's transfers do not touch it.
    screen.debitCode.SetText("100");
    ModelRegistrationScreen& reg = OpenRegistration();
    Click(reg.newAction);
    // Right after "new", the registration's field number is 3. With that value the help targets
    // the registration's debit fields, as the caption check below shows.
    EXPECT_EQ(state.app.MdlFieldNo, 3);
    Click(reg.accountHelpPanel);
    EXPECT_EQ(help().destinationPanel.Caption(), "借 方");
    ClickCell(help().accountGrid, 2, RowOf("740"), MouseButton::Right);
    EXPECT_EQ(reg.debitCode.Text(), "740");
    EXPECT_EQ(reg.debitName.Text(), "租税公課");
    EXPECT_EQ(reg.Focused(), &reg.debitCode);
    Focus(reg.creditCode);
    Click(reg.accountHelpPanel);
    EXPECT_EQ(help().destinationPanel.Caption(), "貸 方");
    ClickCell(help().accountGrid, 2, RowOf("110"), MouseButton::Right);
    EXPECT_EQ(reg.creditCode.Text(), "110");
    EXPECT_EQ(reg.creditName.Text(), "普通預金");
    EXPECT_EQ(reg.Focused(), &reg.creditCode);
    // The journal's own fields are left as they were.
    EXPECT_EQ(screen.debitCode.Text(), "100");
    EXPECT_EQ(screen.creditCode.Text(), "");
    // Opened again while shown: it comes to the front and keeps its destination.
    Click(reg.accountHelpPanel);
    Focus(reg.description);
    Click(reg.accountHelpPanel);
    EXPECT_EQ(help().destinationPanel.Caption(), "貸 方");
    // Destroying the registration screen also hides its help.
    registration.reset();
    EXPECT_FALSE(help().Visible());
}

TEST_F(AccountHelpTest, ClassJumpsScrollingAndTheWheel) {
    // The chart built here has 20 assets (100–290), 20 liabilities (400–590), 3 revenues (700–720)
    // and 13 expenses (740–860). That gives well over 40 rows, so the grid has to scroll.
    std::vector<morvane::TCtrlArray> chart;
    for (int i = 10; i < 30; ++i)
        chart.push_back(
            morvane::testing::Account(std::to_string(i) + "0", "資産" + std::to_string(i)));
    for (int i = 40; i < 60; ++i)
        chart.push_back(
            morvane::testing::Account(std::to_string(i) + "0", "負債" + std::to_string(i)));
    for (int i = 70; i < 73; ++i)
        chart.push_back(
            morvane::testing::Account(std::to_string(i) + "0", "収益" + std::to_string(i)));
    for (int i = 74; i < 87; ++i)
        chart.push_back(
            morvane::testing::Account(std::to_string(i) + "0", "費用" + std::to_string(i)));
    morvane::testing::SetChart(books(), chart);
    OpenFromJournal(screen.debitCode);
    ui::StringGrid& g = help().accountGrid;
    const int rows = g.RowCount() - 1;
    ASSERT_GT(rows, 40);
    // This returns the first row whose class column equals cls, or 0 when no row has that class.
    auto firstOf = [&](const std::string& cls) {
        for (int r = 1; r <= rows; ++r)
            if (g.Cell(0, r) == cls)
                return r;
        return 0;
    };
    EXPECT_EQ(g.TopRow(), 1);
    // A right-click on the header while at the top stays at row 1.
    ClickCell(g, 0, 0, MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 1);
    // Each left click on the header scrolls to the first row of the next class. From assets it
    // goes to liabilities, then from liabilities to revenues.
    ClickCell(g, 0, 0, MouseButton::Left);
    EXPECT_EQ(g.TopRow(), firstOf("負債"));
    ClickCell(g, 0, 0, MouseButton::Left);
    EXPECT_EQ(g.TopRow(), firstOf("収益"));
    g.SetTopRow(firstOf("負債") + 3);
    // A right-click from inside the liability rows scrolls back to row 1, which is where the
    // assets start.
    ClickCell(g, 0, 0, MouseButton::Right);
    EXPECT_EQ(g.TopRow(), 1);
    Click(help().lastPageButton);
    // The last-page button puts the top row at RowCount − 17, leaving the final rows in view.
    EXPECT_EQ(g.TopRow(), g.RowCount() - 17);
    // A wheel step of −1 at the bottom changes nothing. A positive step moves the top row up by
    // that many rows, so +2 lowers it by two.
    Wheel(g, -1);
    EXPECT_EQ(g.TopRow(), g.RowCount() - 17);
    Wheel(g, 2);
    EXPECT_EQ(g.TopRow(), g.RowCount() - 19);
    Click(help().firstPageButton);
    EXPECT_EQ(g.TopRow(), 1);
    // A wheel step of +1 at the first page keeps the top row at 1.
    Wheel(g, 1);
    EXPECT_EQ(g.TopRow(), 1);
}

}  // namespace
}  // namespace screens::testing
