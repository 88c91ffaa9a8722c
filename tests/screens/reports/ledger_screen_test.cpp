// The ledger screen: the account list, one account's ledger, the all-in-turn
// sequence, 中 止, the files and the flags that reset it.

#include "screens/reports/ledger_screen.h"

#include "core/books/text_fields.h"
#include "core/reports/ledger_list.h"
#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

// Every test starts from the Year() journal loaded by the constructor.
class LedgerTest : public ReportTest {
  protected:
    LedgerTest() { SetRows(Year()); }

    // The item of the account box that starts with the code (after its indentation).
    int Item(const std::string& code) const {
        const auto& items = screen.accountList.Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (morvane::Trim(items[i]).rfind(code + " ", 0) == 0)
                return i;
        ADD_FAILURE() << "no item " << code;
        return 0;
    }
    void Choose(const std::string& code) { SelectItem(screen.accountList, Item(code)); }
    // Shows the screen, chooses the code and clicks 表 示, in that order.
    void Display(const std::string& code) {
        screen.Show();
        Choose(code);
        Click(screen.displayButton);
    }
    Cells Line(int row) { return RowCells(screen.ledgerGrid, row, 1); }

    LedgerScreen screen{app, state};
};

TEST_F(LedgerTest, TheListHoldsAccountsWithUseOrOpeningBalanceIndentedByLevel) {
    screen.Show();
    EXPECT_EQ(screen.Caption(), "勘定元帳：2016年(平成28年)");
    EXPECT_EQ(screen.accountList.Items(),
              (Cells{"**** すべてを順に表示", "100 現　金", "110 普通預金", " 111 みなと銀行",
                     "  1111 別口", "120 売掛金", "700 賃貸料", "740 租税公課", "750 損害保険料"}));
    EXPECT_FALSE(screen.displayButton.Enabled());
    EXPECT_FALSE(screen.stopButton.Enabled());
    EXPECT_EQ(screen.fullNameLabel.Caption(), "科目名");
    // Before any display the grid has 26 empty rows, and column 0 is hidden with width 0.
    EXPECT_EQ(screen.ledgerGrid.RowCount(), 26);
    EXPECT_EQ(screen.ledgerGrid.ColWidth(0), 0);
    EXPECT_EQ(RowCells(screen.ledgerGrid, 0, 1),
              (Cells{"連番", "伝票", "月/日", "相手科目", "摘   　要", "借方金額", "貸方金額",
                     "残高(累計)"}));
}

TEST_F(LedgerTest, ChoosingAnItemFillsTheCodeTheNameAndTheFullName) {
    struct Case {
        const char* code;
        const char* name;
        const char* fullName;
    } cases[] = {{"100", "現　金", "現　金"},
                 {"111", "みなと銀行", "普通預金＞みなと銀行"},
                 {"1111", "別口", "普通預金＞みなと銀行>別口"}};
    screen.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Choose(c.code);
        // Each choice fills the code and name, enables a bold 表 示 button and moves focus to it.
        EXPECT_EQ(screen.codeEdit.Text(), c.code);
        EXPECT_EQ(screen.nameEdit.Text(), c.name);
        EXPECT_EQ(screen.fullNameLabel.Caption(), c.fullName);
        EXPECT_TRUE(screen.displayButton.Enabled());
        EXPECT_TRUE(screen.displayButton.Font().bold);
        EXPECT_EQ(screen.Focused(), &screen.displayButton);
    }
}

TEST_F(LedgerTest, TypedTextThatIsNoCodeIsToldAndLeavesDisplayAsItWas) {
    screen.Show();
    Focus(screen.accountList);
    app.Dialogs().ExpectInfo("ｺｰﾄﾞが見つかりません\n確認してください");
    // Typing 9, which starts no code, brings the message, keeps 9 in the code box and leaves 表 示
    // disabled.
    Type(screen.accountList, "9");
    EXPECT_EQ(screen.codeEdit.Text(), "9");
    EXPECT_FALSE(screen.displayButton.Enabled());
}

TEST_F(LedgerTest, TheLedgerOfCashShowsMonthsCounterAccountsAndTotals) {
    Display("100");
    // Seventeen lines plus the header make 18 rows.
    ASSERT_EQ(screen.ledgerGrid.RowCount(), 18);
    // Opening balance 500,000; +10,000 = 510,000, −3,000 = 507,000, −50,000 = 457,000, −20,000 =
    // 437,000, −600,000 = −163,000, −1,000 = −164,000. Each month ends with a total and a blank
    // line, except the closing one. Credits add to 674,000. Serials 4 and 5 never touch cash.
    const std::vector<Cells> expected = {
        {"", "", "", "", " * * 期首残高 * *", "", "", "500,000"},
        {"1", "", "01/10", "700 賃貸料", "1月分家賃", "10,000", "0", "510,000"},
        {"2", "", "01/20", "740 租税公課", "固定資産税", "0", "3,000", "507,000"},
        {"", "", "", "", " * * 1月分の合計 * *", "10,000", "3,000", "507,000"},
        {"", "", "", "", "", "", "", ""},
        {"3", "", "02/05", "111 みなと銀行", "預け入れ", "0", "50,000", "457,000"},
        {"", "", "", "", " * * 2月分の合計 * *", "0", "50,000", "457,000"},
        {"", "", "", "", "", "", "", ""},
        {"6", "", "03/01", "999 諸口", "保険料", "0", "20,000", "437,000"},
        {"", "", "", "", " * * 3月分の合計 * *", "0", "20,000", "437,000"},
        {"", "", "", "", "", "", "", ""},
        {"7", "", "04/01", "740 租税公課", "大きな支払", "0", "600,000", "-163,000"},
        {"", "", "", "", " * * 4月分の合計 * *", "0", "600,000", "-163,000"},
        {"", "", "", "", "", "", "", ""},
        {"8", "", "13/31", "740 租税公課", "決算", "0", "1,000", "-164,000"},
        {"", "", "", "", " * * 決算の合計 * *", "0", "1,000", "-164,000"},
        {"", "", "", "", " * * ここまでの総合計 * *", "10,000", "674,000", "-164,000"}};
    for (int r = 1; r <= 17; ++r) EXPECT_EQ(Line(r), expected[r - 1]) << "row " << r;
    EXPECT_EQ(screen.ledgerGrid.TopRow(), 1);  // 17 lines: all in view
}

TEST_F(LedgerTest, NegativeAmountsAreRedAndAmountsRightAligned) {
    Display("100");
    ui::StringGrid& g = screen.ledgerGrid;
    // StyleAt takes the column first: column 8 holds the balance, row 12 is −163,000 in red and
    // row 11 is a blank line.
    EXPECT_EQ(g.StyleAt(8, 12).text, ui::colors::Red);         // -163,000
    EXPECT_EQ(g.StyleAt(8, 11).text, ui::colors::WindowText);  // empty line
    EXPECT_EQ(g.StyleAt(8, 2).text, ui::colors::WindowText);   // 510,000
    EXPECT_EQ(g.StyleAt(8, 2).align, ui::Alignment::Right);
    // The description column is left-aligned and the hidden column 0 is centred.
    EXPECT_EQ(g.StyleAt(5, 2).align, ui::Alignment::Left);
    EXPECT_EQ(g.StyleAt(5, 0).align, ui::Alignment::Center);
}

TEST_F(LedgerTest, ASummaryAccountListsItsFamilyAndATransferInsideItTwice) {
    Display("110");
    // 110 lists itself with 111 and 1111. Transfer 4 runs between two family members, so it
    // appears once for each side: 50,000 − 1,000 + 1,000 = 50,000. The debits 50,000 + 1,000 add
    // to 51,000.
    ASSERT_EQ(screen.ledgerGrid.RowCount(), 7);
    EXPECT_EQ(Line(1), (Cells{"", "", "", "", " * * 期首残高 * *", "", "", "0"}));
    EXPECT_EQ(Line(2),
              (Cells{"3", "", "02/05", "100 現　金", "預け入れ", "50,000", "0", "50,000"}));
    EXPECT_EQ(Line(3), (Cells{"4", "", "02/06", "1111 別口", "振替", "0", "1,000", "49,000"}));
    EXPECT_EQ(Line(4), (Cells{"4", "", "02/06", "111 みなと銀行", "振替", "1,000", "0", "50,000"}));
    EXPECT_EQ(Line(5)[4], " * * 2月分の合計 * *");
    EXPECT_EQ(Line(6),
              (Cells{"", "", "", "", " * * ここまでの総合計 * *", "51,000", "1,000", "50,000"}));
}

TEST_F(LedgerTest, AnAccountWithOnlyAnOpeningBalanceShowsTheNoTransactionsLine) {
    Display("120");
    // With no lines there is no month total, just the opening line and a line carrying the 30,000
    // balance.
    ASSERT_EQ(screen.ledgerGrid.RowCount(), 3);
    EXPECT_EQ(Line(1)[4], " * * 期首残高 * *");
    EXPECT_EQ(Line(2),
              (Cells{"", "", "", "", " * * 取引なし。現在日までの合計 * *", "", "", "30,000"}));
}

// Each case replaces the whole journal, expects its message and leaves row 1's description cell
// empty. With dates backwards, the second row (01/31 after 02/01) is named by its serial, 2.
TEST_F(LedgerTest, DisplayRefusals) {
    struct Case {
        const char* name;
        std::vector<morvane::TSwkArray> rows;
        const char* message;
    } cases[] = {
        {"empty journal", {}, "仕訳日記帳ができていません"},
        {"dates backwards",
         {Row("02/01", "100", "1", "700", "1"), Row("01/31", "100", "1", "700", "1")},
         "月/日の順序ｴﾗｰです\n\n 連番:2  月/日:01/31\n\n仕訳日記帳に戻り訂正\nをしてください"}};
    screen.Show();
    Choose("100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.books.SwkArray.clear();
        morvane::testing::SetJournal(state.books, c.rows);
        app.Dialogs().ExpectInfo(c.message);
        Click(screen.displayButton);
        EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");
    }
}

// 750 is chosen and then dropped from the end of the chart before 表 示. The grid keeps its empty
// 26-row state.
TEST_F(LedgerTest, AnAccountGoneSinceItWasChosenIsToldAndNothingIsBuilt) {
    screen.Show();
    Choose("750");
    auto& chart = state.books.CtrlArray;
    chart.erase(chart.end() - 1);
    state.books.CtrlCount = static_cast<int>(chart.size());
    app.Dialogs().ExpectInfo("** 750が制御情報にありません。\n   終了してください");
    Click(screen.displayButton);
    EXPECT_EQ(screen.ledgerGrid.RowCount(), 26);
    EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");
}

TEST_F(LedgerTest, LongLedgersScrollToTheirEndAndShortOnesStay) {
    std::vector<morvane::TSwkArray> rows;
    // Thirty rows dated 05/01 replace Year(), all between 100 and 700.
    for (int i = 0; i < 30; ++i) rows.push_back(Row("05/01", "100", "1", "700", "1"));
    SetRows(rows);
    Display("120");  // 2 lines
    // A 2-line ledger fits in the view, so neither Last nor the wheel moves it off row 1.
    EXPECT_EQ(screen.ledgerGrid.TopRow(), 1);
    Click(screen.lastButton);
    Wheel(screen.ledgerGrid, -1);
    EXPECT_EQ(screen.ledgerGrid.TopRow(), 1);
    Choose("700");
    Click(screen.displayButton);
    const int rows700 = screen.ledgerGrid.RowCount();
    EXPECT_EQ(rows700, 1 + 30 + 2);  // header, 30 lines, month total, grand total
    // A display scrolls to the end: 33 rows give TopRow 33 − 25 = 8. After First, a wheel of −2
    // moves down two rows, from 1 to 3.
    EXPECT_EQ(screen.ledgerGrid.TopRow(), rows700 - 25);
    Click(screen.firstButton);
    EXPECT_EQ(screen.ledgerGrid.TopRow(), 1);
    Wheel(screen.ledgerGrid, -2);
    EXPECT_EQ(screen.ledgerGrid.TopRow(), 3);
}

// Each later click shows the next account in list order. After 750, one more click brings the end
// message and resets the buttons, the text boxes, the list and the grid to their initial empty
// state.
TEST_F(LedgerTest, AllInTurnShowsEveryAccountThenEnds) {
    screen.Show();
    Choose("****");
    EXPECT_EQ(screen.codeEdit.Text(), "****");
    EXPECT_EQ(screen.nameEdit.Text(), "すべてを順に表示");
    Click(screen.displayButton);
    // The first click shows 100, renames the button to 次を表示 and enables a bold stop button.
    EXPECT_EQ(screen.displayButton.Caption(), "次を表示");
    EXPECT_TRUE(screen.stopButton.Enabled());
    EXPECT_TRUE(screen.stopButton.Font().bold);
    std::vector<std::string> shown = {screen.codeEdit.Text()};
    for (int i = 1; i < 8; ++i) {
        Click(screen.displayButton);
        shown.push_back(screen.codeEdit.Text());
        EXPECT_EQ(screen.fullNameLabel.Caption(), morvane::MotoFullName(state.books, shown.back()));
    }
    EXPECT_EQ(shown, (Cells{"100", "110", "111", "1111", "120", "700", "740", "750"}));
    EXPECT_EQ(screen.ledgerGrid.Cell(5, screen.ledgerGrid.RowCount() - 1),
              " * * ここまでの総合計 * *");
    app.Dialogs().ExpectInfo("すべての表示がおわりました");
    Click(screen.displayButton);
    EXPECT_EQ(screen.displayButton.Caption(), "表 示");
    EXPECT_FALSE(screen.displayButton.Enabled());
    EXPECT_FALSE(screen.displayButton.Font().bold);
    EXPECT_FALSE(screen.stopButton.Enabled());
    EXPECT_EQ(screen.codeEdit.Text(), "");
    EXPECT_EQ(screen.nameEdit.Text(), "");
    EXPECT_EQ(screen.accountList.Text(), "");
    EXPECT_EQ(screen.fullNameLabel.Caption(), "科目名");
    EXPECT_EQ(screen.ledgerGrid.RowCount(), 26);
    EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");
}

TEST_F(LedgerTest, StopEndsTheSequence) {
    screen.Show();
    Choose("****");
    Click(screen.displayButton);
    Click(screen.displayButton);
    // Two clicks reach 110. Stopping resets the screen, and the next **** starts over at 100
    // instead of carrying on to 111.
    EXPECT_EQ(screen.codeEdit.Text(), "110");
    app.Dialogs().ExpectInfo("中止します");
    Click(screen.stopButton);
    EXPECT_EQ(screen.displayButton.Caption(), "表 示");
    EXPECT_FALSE(screen.displayButton.Enabled());
    EXPECT_FALSE(screen.stopButton.Enabled());
    EXPECT_EQ(screen.codeEdit.Text(), "");
    EXPECT_EQ(screen.fullNameLabel.Caption(), "科目名");
    // A new sequence starts from the first account again.
    Choose("****");
    Click(screen.displayButton);
    EXPECT_EQ(screen.codeEdit.Text(), "100");
}

TEST_F(LedgerTest, AChangeWhileShownClearsTheChoiceAtOnce) {
    Display("100");
    // An Accounts change clears the shown code and grid at once while the screen is visible. A
    // Tenants change leaves a freshly shown ledger alone.
    morvane::MarkChanged(state.books, morvane::Changed::Accounts);
    EXPECT_EQ(screen.codeEdit.Text(), "");
    EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");
    morvane::MarkChanged(state.books, morvane::Changed::Tenants);  // not the ledger's
    Display("100");
    morvane::MarkChanged(state.books, morvane::Changed::Tenants);
    EXPECT_EQ(screen.codeEdit.Text(), "100");
}

TEST_F(LedgerTest, AChangeOfTheBooksOrAYearClearsTheScreen) {
    Display("100");
    screen.Hide();
    // A Rows change made while hidden clears the choice and grid on the next Show and puts focus
    // on the list.
    morvane::MarkChanged(state.books, morvane::Changed::Rows);
    screen.Show();
    EXPECT_EQ(screen.codeEdit.Text(), "");
    EXPECT_EQ(screen.accountList.Text(), "");
    EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");
    EXPECT_EQ(screen.Focused(), &screen.accountList);
    // 表 示 stays enabled but has nothing to show.
    app.Dialogs().ExpectInfo("元帳一覧から選んでください");
    Click(screen.displayButton);

    Choose("****");
    Click(screen.displayButton);
    screen.Hide();
    // MotoReset is consumed on Show, set back to 0, and ends the running sequence: 表 示 loses its
    // 次を表示 caption and both buttons are disabled.
    state.app.MotoReset = 1;
    screen.Show();
    EXPECT_EQ(state.app.MotoReset, 0);
    EXPECT_EQ(screen.codeEdit.Text(), "");
    EXPECT_EQ(screen.displayButton.Caption(), "表 示");
    EXPECT_FALSE(screen.displayButton.Enabled());
    EXPECT_FALSE(screen.stopButton.Enabled());
    EXPECT_EQ(screen.ledgerGrid.RowCount(), 26);
}

// Each case answers yes to the confirm and then gets its refusal: first with neither radio chosen,
// then with one account chosen but no account picked. A final no writes nothing, so the print
// folder does not exist.
TEST_F(LedgerTest, CsvRefusals) {
    struct Case {
        const char* name;
        ui::RadioButton* choice;
        const char* message;
    } cases[] = {{"no choice", nullptr, "「個別」か「すべて」かを指定してください"},
                 {"no account", &screen.oneAccountRadio, "印刷する科目が選択されていません"}};
    screen.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.choice)
            Click(*c.choice);
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfo(c.message);
        Click(screen.csvButton);
    }
    app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::No);
    Click(screen.csvButton);
    EXPECT_FALSE(std::filesystem::exists(morvane::PrintFolder(state.app.DataRoot, state.books)));
}

TEST_F(LedgerTest, OneAccountsFileAndThenEveryFileWithOneNotice) {
    screen.Show();
    Choose("1111");
    Click(screen.oneAccountRadio);
    const std::string folder = morvane::PrintFolder(state.app.DataRoot, state.books);
    // A single account goes to one file named from 009, the code and the name.
    ExpectExport(folder + "/009 1111別口.txt");
    Click(screen.csvButton);
    // The title carries the full name, and numbers appear without commas. EOCSVR is followed by 6,
    // the count of lines before it.
    EXPECT_EQ(FileLines("009 1111別口.txt"),
              (Cells{"勘定元帳：普通預金＞みなと銀行>別口     2016年,2016/12/31,",
                     "連番,伝票,月日,相手科目,摘　要,借方金額,貸方金額,残高(累計),",
                     ",,,\"\",\" * * 期首残高 * *\",,,0,",
                     "4,,02/06,\"111 みなと銀行\",\"振替\",1000,0,1000,",
                     ",,,\"\",\" * * 2月分の合計 * *\",1000,0,1000,",
                     ",,,\"\",\" * * ここまでの総合計 * *\",1000,0,1000,", "EOCSVR,6,"}));
    EXPECT_TRUE(screen.csvButton.Enabled());
    EXPECT_EQ(screen.ledgerGrid.Cell(5, 1), "");  // the export leaves the grid alone

    Click(screen.allAccountsRadio);
    // All accounts writes one file per account into the folder, so the export is expected on the
    // folder itself.
    ExpectExport(folder);  // several files: their folder
    Click(screen.csvButton);
    for (const char* name : {"009 100 現　金.txt", "009 110 普通預金.txt", "009 111 みなと銀行.txt",
                             "009 120 売掛金.txt", "009 700 賃貸料.txt", "009 740 租税公課.txt",
                             "009 750 損害保険料.txt"})
        EXPECT_TRUE(FileExists(name)) << name;
    EXPECT_EQ(FileLines("009 100 現　金.txt")[13],
              "7,,04/01,\"740 租税公課\",\"大きな支払\",0,600000,-163000,");
    EXPECT_TRUE(screen.csvButton.Enabled());
}

}  // namespace
}  // namespace screens::testing
