// The balance box: CTRL + click shows a balance, an action shows an account
// that runs into the red.

#include "journal_fixture.h"

namespace screens::testing {
namespace {

// What the balance box showed, copied out while it was open.
struct Shown {
    std::string title, balance, note;
    bool red = false, noteVisible = false;
};

class ZanBoxTest : public JournalTest {
  protected:
    // The box's texts as the user reads them, then OK.
    void ExpectBox(Shown* out) {
        // The box is modal, so the handler copies its texts and colours, checks its fixed look and
        // position, and presses OK; `out` has to outlive the click that opens the box.
        app.ExpectModal("ZanBox", [out](ui::Form& form) {
            auto& box = dynamic_cast<ZanBox&>(form);
            out->title = box.titleLabel.Caption();
            out->balance = box.balanceLabel.Caption();
            out->note = box.noteLabel.Caption();
            out->red = box.balanceLabel.Font().color == ui::colors::Red;
            out->noteVisible = box.noteLabel.Visible();
            EXPECT_EQ(box.Caption(), "Morvane");
            EXPECT_EQ(box.Color(), ui::Rgb(252, 237, 169));
            EXPECT_EQ(box.Left(), 460);
            EXPECT_EQ(box.Top(), 260);
            EXPECT_TRUE(box.titleLabel.Font().bold);
            Click(box.okButton);
        });
    }
};

// Cash 100 opens with 500,000; 700 has no opening balance.
TEST_F(ZanBoxTest, CtrlClickShowsTheBalanceAfterTheRow) {
    // With 500,000 opening cash, cash stands at 500,000 + 3 × 1,000 = 503,000 by row 3.
    auto rows = Rows(10);  // debit 100 / credit 700, 1,000 each
    rows[6] = Row("04/07", "740", "600,000", "100", "600,000");
    // Row 7 pays 600,000 out of cash; names are set only here and on row 10, which is why the
    // other titles show the code alone.
    rows[6].KasiName = "現　金";
    rows[9].KariName = "現　金";
    SetRows(rows);
    Open();
    struct Case {
        int col, row;
        const char* title;
        const char* balance;
        bool red;
    } cases[] = {
        {kKariCode, 3, "100 ", "残高 503,000円", false},
        {kKasiName, 3, "700 ", "残高 3,000円", false},
        // The walk stops where cash went below zero, at row 7.
        {kKariName, 10, "100 現　金", "残高 -94,000円", true},
        {kKasiCode, 7, "100 現　金", "残高 -94,000円", true},
        {kKariCode, 7, "740 ", "残高 600,000円", false},
    };
    // Each case holds CTRL while clicking a code or name cell, and the box shows that side's
    // account up to the clicked row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Shown shown;
        ExpectBox(&shown);
        ClickCell(screen.journalList, c.col, c.row, ui::MouseButton::Left, ui::Ctrl);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.balance, c.balance);
        EXPECT_EQ(shown.red, c.red);
        EXPECT_FALSE(shown.noteVisible);
    }
}

TEST_F(ZanBoxTest, CtrlClickElsewhereIsRefused) {
    SetRows(Rows(3));
    Open();
    Click(screen.correctAction);
    // The comment column, header row 0 and row 5, past the three rows and the totals line, are all
    // refused with the same dialog.
    for (auto [col, row] :
         {std::pair{kComnt, 2}, std::pair{kKariCode, 0}, std::pair{kKariCode, 5}}) {
        SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
        app.Dialogs().ExpectInfo("この位置は無効です");
        ClickCell(screen.journalList, col, row, ui::MouseButton::Right, ui::Ctrl);
        // After a refusal the focus stays on the serial number field for the correct action.
        EXPECT_EQ(Focused(), &screen.serialNumber);
    }
    // The refused clicks do not move the list's cursor off column 1.
    EXPECT_EQ(screen.journalList.Col(), 1);
}

TEST_F(ZanBoxTest, AnActionThatTakesAnAccountIntoTheRedShowsTheFirstNegativeRow) {
    SetRows(Rows(24));
    Open();
    Click(screen.newAction);
    // Cash: 500,000 + 24,000, then 530,000 out at row 25.
    Shown shown;
    // The box opens during the action, so its handler is set up first.
    ExpectBox(&shown);
    EnterRow("4/30", "740", "530000", "100", "");
    Click(screen.actionButton);
    EXPECT_EQ(shown.title, "100 現　金");
    EXPECT_EQ(shown.balance, "残高 -6,000円");
    EXPECT_TRUE(shown.red);
    EXPECT_TRUE(shown.noteVisible);
    // The note names the first row where the account went negative.
    EXPECT_EQ(shown.note, "連番 25 で赤字です。\n元帳で確認してください。");
    // The box only warns: the new row is still added.
    EXPECT_EQ(books().SwkCount, 25);
    // An entry that keeps every balance at zero or above shows nothing.
    EnterRow("4/30", "750", "10000", "700", "");
    // This entry keeps every balance at zero or above, so no box opens and the count just rises.
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkCount, 26);
}

TEST_F(ZanBoxTest, AnAssetWithAnOpeningBalanceTurnsNegativeWhereItsCreditsPassIt) {
    // Account 110 opens with 50,000, so credits to it turn it negative only once they pass that
    // amount.
    books().CtrlArray[Index("110")].KisyuZanF = 50000;
    SetRows({Row("04/01", "740", "1,000", "700", "1,000"),
             Row("04/02", "740", "1,000", "700", "1,000"),
             Row("04/03", "740", "60,000", "110", "60,000")});
    Open();
    Click(screen.correctAction);
    EnterText(screen.serialNumber, "2");
    Focus(screen.creditCode);
    // Typing 110 asks first because it has sub-accounts; Yes lets the correction go on.
    app.Dialogs().ExpectConfirm("110 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    EnterText(screen.creditCode, "110");
    Shown bank;
    ExpectBox(&bank);
    ClickAction(kCorrect, ui::Answer::Yes);
    // With row 2 credited to 110 as well, 110 stands at 49,000 after row 2 and 49,000 - 60,000 =
    // -11,000 after row 3, so row 3 is named.
    EXPECT_EQ(bank.note, "連番 3 で赤字です。\n元帳で確認してください。");
    EXPECT_EQ(bank.balance, "残高 -11,000円");
}

}  // namespace
}  // namespace screens::testing
