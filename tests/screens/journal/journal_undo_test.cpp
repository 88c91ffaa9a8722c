// 元に戻す / やり直し on the journal screen: each action and the bulk change
// taken back and made again by the keys and the buttons, with the journal, the
// totals and the list as they were.

#include <functional>

#include "journal_fixture.h"

namespace screens::testing {
namespace {

// The journal, the totals and every list cell but the "*" mark.
struct Seen {
    std::vector<morvane::TSwkArray> journal;
    std::vector<morvane::TCtrlArray> chart;
    std::vector<std::string> cells;
    // Defaulted equality compares the rows, the chart and the cells member by member, so one
    // comparison catches a change in any of them.
    bool operator==(const Seen&) const = default;
};

class JournalUndoTest : public JournalTest {
  protected:
    Seen Look() {
        // The arrays are copied as they are and then cut down to SwkCount, so slots past the count
        // cannot make two equal journals differ.
        Seen s{books().SwkArray, books().CtrlArray, {}};
        s.journal.resize(books().SwkCount);
        // Rows 1 to SwkCount + 1 take in the totals line after the last journal row, and only the
        // columns after kMark are kept, so the "*" mark, which an action sets, is left out of the
        // comparison.
        for (int r = 1; r <= books().SwkCount + 1; ++r)
            for (int c = kMark + 1; c < kColumns; ++c) s.cells.push_back(Cell(c, r));
        return s;
    }
    // The keys reach the form whichever control has the focus.
    void Undo() { PressKey(*screen.Focused(), ui::LetterKey('Z'), ui::Ctrl); }
    // Ctrl+Y is sent to whichever control has the focus, like the undo key.
    void Redo() { PressKey(*screen.Focused(), ui::LetterKey('Y'), ui::Ctrl); }
    // The action's radio button is chosen before the serial number is typed, so the number is read
    // for that action.
    void Choose(ui::RadioButton& action, const std::string& serNo) {
        Click(action);
        Focus(screen.serialNumber);
        EnterText(screen.serialNumber, serNo);
    }
};

TEST_F(JournalUndoTest, EachActionIsUndoneAndRedoneByTheKeys) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"新規",
         [this] {
             Click(screen.newAction);
             EnterRow("12/01", "740", "3000", "100", "新しい行");
             Click(screen.actionButton);
         }},
        {"訂正",
         [this] {
             Choose(screen.correctAction, "4");
             EnterRow("04/01", "750", "7000", "700", "訂正した行");
             ClickAction(kCorrect, ui::Answer::Yes);
         }},
        {"削除",
         [this] {
             Choose(screen.deleteAction, "2");
             ClickAction(kDelete, ui::Answer::Yes);
         }},
        {"前に挿入",
         [this] {
             Choose(screen.insertAction, "3");
             EnterRow("04/01", "750", "2500", "100", "挿入した行");
             Click(screen.actionButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = DescribedRows(6);
        // Each case starts from six described rows with a sticky mark on row 2, so every undo and
        // redo has to bring back a marked row too.
        rows[1].Fusen = "v";
        SetRows(rows);
        Open();
        const Seen before = Look();
        c.act();
        const Seen after = Look();
        // Unless the action changed something, the later equalities would hold trivially, so the
        // case stops here.
        ASSERT_NE(after, before);
        EXPECT_TRUE(screen.undoButton.Enabled());
        Undo();
        EXPECT_EQ(Look(), before);
        EXPECT_TRUE(screen.redoButton.Enabled());
        Redo();
        EXPECT_EQ(Look(), after);
        // Redoing the only undone step leaves nothing to redo.
        EXPECT_FALSE(screen.redoButton.Enabled());
        // The changed flag stays set after the undo and the redo, so the journal still counts as
        // unsaved.
        EXPECT_EQ(books().SwkChanged, 1);
        // The books and the chart are loaded again, so the next case starts from a fresh year and
        // not from the journal and totals this case left behind.
        state.books = morvane::testing::MakeYearBooks(root.File("ZEMTARw"), "2016");
        morvane::testing::SetChart(state.books, Chart());
    }
}

TEST_F(JournalUndoTest, TheBulkChangeIsUndoneAndRedoneByTheButtons) {
    auto rows = DescribedRows(5);
    rows[2].KasiCode = "740";
    rows[2].KasiName = "租税公課";
    SetRows(rows);
    Open();
    const Seen before = Look();
    // The old and new codes are typed with the focus in the code fields, and the change runs on a
    // single click that ends with an info dialog.
    Focus(screen.oldCode);
    EnterText(screen.oldCode, "100");
    EnterText(screen.newCode, "750");
    app.Dialogs().ExpectInfo("変更が終わりました");
    Click(screen.changeCodeButton);
    const Seen after = Look();
    ASSERT_EQ(Cell(kKariCode, 1), "750");
    Click(screen.undoButton);
    EXPECT_EQ(Look(), before);
    // The totals follow the list: 750 has no debit once undone and gets back its 5,000 on the
    // redo.
    EXPECT_EQ(Debit("750"), 0);
    Click(screen.redoButton);
    EXPECT_EQ(Look(), after);
    EXPECT_EQ(Debit("750"), 5000);
}

TEST_F(JournalUndoTest, ANewActionDiscardsTheRedo) {
    SetRows(DescribedRows(4));
    Open();
    Choose(screen.deleteAction, "1");
    ClickAction(kDelete, ui::Answer::Yes);
    Undo();
    ASSERT_TRUE(screen.redoButton.Enabled());
    // A second delete after the undo starts a new branch, which drops the step that could have
    // been redone.
    Choose(screen.deleteAction, "4");
    ClickAction(kDelete, ui::Answer::Yes);
    EXPECT_FALSE(screen.redoButton.Enabled());
    const Seen now = Look();
    Redo();
    // Redo with nothing to redo changes nothing: 4 rows, less row 1, give back 4 on the undo, and
    // deleting row 4 leaves the 3 counted here.
    EXPECT_EQ(Look(), now);
    EXPECT_EQ(books().SwkCount, 3);
}

// The history ends with the year: reopened, there is nothing to undo.
TEST_F(JournalUndoTest, NothingToUndoAfterTheYearIsOpenedAgain) {
    SetRows(DescribedRows(4));
    Open();
    Choose(screen.deleteAction, "2");
    ClickAction(kDelete, ui::Answer::Yes);
    ASSERT_TRUE(screen.undoButton.Enabled());
    // Hiding the screen and opening it again starts a new history, even though the deletion stays
    // in the books.
    screen.Hide();
    Open();
    EXPECT_FALSE(screen.undoButton.Enabled());
    EXPECT_FALSE(screen.redoButton.Enabled());
    Undo();
    EXPECT_EQ(books().SwkCount, 3);
    // The undo key did nothing: row 2 still shows row 3's comment, moved up by the deletion.
    EXPECT_EQ(Cell(kComnt, 2), "row3");
}

// Undone, a deleted row comes back with its sticky mark, and an account it
// takes into the red shows the balance box as the action would.
TEST_F(JournalUndoTest, ADeletedRowComesBackWithItsMarkAndTheBalanceBox) {
    auto rows = DescribedRows(3);
    // Row 2 pays 600,000 out of cash (credit 100), more than cash's opening balance, so putting it
    // back runs cash into the red.
    rows[1] = Row("04/02", "740", "600,000", "100", "600,000", "大きな支払");
    rows[1].KasiName = "現　金";
    rows[1].Fusen = "v";
    SetRows(rows);
    Open();
    Choose(screen.deleteAction, "2");
    ClickAction(kDelete, ui::Answer::Yes);
    ASSERT_EQ(Cell(kComnt, 2), "row3");
    std::string title;
    // The box is modal and opens during the undo, so the handler that reads its title and presses
    // OK has to be registered first.
    app.ExpectModal("ZanBox", [&title](ui::Form& form) {
        auto& box = dynamic_cast<ZanBox&>(form);
        title = box.titleLabel.Caption();
        Click(box.okButton);
    });
    Undo();
    EXPECT_EQ(Cell(kFusen, 2), "v");
    EXPECT_EQ(Cell(kComnt, 2), "大きな支払");
    // The row that comes back is also flagged with "*" in the list, as a row an action touched.
    EXPECT_EQ(Cell(kMark, 2), "*");
    EXPECT_EQ(title, "100 現　金");
    // The credit total and the use count of 100 include the restored row again.
    EXPECT_EQ(Credit("100"), 600000);
    EXPECT_EQ(Uses("100"), 3);
}

}  // namespace
}  // namespace screens::testing
