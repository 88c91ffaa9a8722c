// The four actions: what they do to the journal, the totals and the list, and
// the checks of the action button.

#include "journal_fixture.h"
#include "screens/announced.h"

namespace screens::testing {
namespace {

// A new row typed field by field with Enter is stored with its names looked up and amounts
// formatted. The totals and use counts are updated, one Rows announcement is made and the input
// row is emptied.
TEST_F(JournalTest, NewRowIsStoredPostedAndListed) {
    Open();
    // Created after Open, so only the announcements of the new row are counted.
    const Announced announced(state.books);
    Click(screen.newAction);
    EnterText(screen.voucherNumber, "A1");
    EnterText(screen.monthDay, "4/5");
    EnterText(screen.debitCode, "740");
    EnterText(screen.debitAmount, "12000");
    EnterText(screen.creditCode, "100");
    // Enter on the empty credit amount takes the debit's 12,000, as the stored KasiKin shows.
    PressEnter(screen.creditAmount);
    EnterText(screen.description, "固定資産税");
    // Enter on the description moves the focus to the action button, so a click stores the row.
    EXPECT_EQ(Focused(), &screen.actionButton);
    Click(screen.actionButton);

    ASSERT_EQ(books().SwkCount, 1);
    const morvane::TSwkArray& r = books().SwkArray[0];
    EXPECT_EQ(r.SerNo, "1");
    EXPECT_EQ(r.DenNo, "A1");
    EXPECT_EQ(r.MonDay, "04/05");
    EXPECT_EQ(r.KariCode, "740");
    EXPECT_EQ(r.KariName, "租税公課");
    EXPECT_EQ(r.KariKin, "12,000");
    EXPECT_EQ(r.KasiCode, "100");
    EXPECT_EQ(r.KasiName, "現　金");
    EXPECT_EQ(r.KasiKin, "12,000");
    EXPECT_EQ(r.Comnt, "固定資産税");
    EXPECT_EQ(Debit("740"), 12000);
    EXPECT_EQ(Credit("100"), 12000);
    EXPECT_EQ(Uses("740"), 1);
    EXPECT_EQ(Uses("100"), 1);
    EXPECT_EQ(books().SwkChanged, 1);
    EXPECT_EQ(books().CtrlChanged, 1);
    EXPECT_EQ(announced.Count(morvane::Changed::Rows), 1);

    // The sixteen list cells of the new row, starting with the * that marks it.
    const std::vector<std::string> expected = {
        "*",        "",       "", "1",   "A1",     "04/05",  "", "740",
        "租税公課", "12,000", "", "100", "現　金", "12,000", "", "固定資産税"};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(Cell(c, 1), expected[c]) << "column " << c;
    // The list has five rows for one journal row. It also has 13 for nine rows and 15 for eleven,
    // which is the row count plus four in each of these tests.
    EXPECT_EQ(screen.journalList.RowCount(), 5);
    // The input row is empty and ready for the next row.
    EXPECT_EQ(screen.debitCode.Text(), "");
    EXPECT_EQ(screen.description.Text(), "");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    EXPECT_FALSE(screen.actionButton.Font().bold);
    EXPECT_EQ(screen.actionButton.Caption(), "新 規");
}

// No keeps debit 100 on row 3. Yes moves its 1,000 to 750, so the debit of 100 drops to 4,000 and
// one of its uses moves to 750.
TEST_F(JournalTest, CorrectionReplacesTheRowAndMovesTheTotals) {
    SetRows(Rows(5));
    Open();
    Click(screen.correctAction);
    EnterText(screen.serialNumber, "3");
    EXPECT_EQ(screen.debitCode.Text(), "100");
    Focus(screen.debitCode);
    EnterText(screen.debitCode, "750");
    // The row is unchanged after No; the same input is then stored with Yes.
    ClickAction(kCorrect, ui::Answer::No);
    EXPECT_EQ(books().SwkArray[2].KariCode, "100");
    ClickAction(kCorrect, ui::Answer::Yes);
    EXPECT_EQ(books().SwkArray[2].KariCode, "750");
    EXPECT_EQ(books().SwkArray[2].KariName, "損害保険料");
    EXPECT_EQ(books().SwkArray[2].SerNo, "3");
    EXPECT_EQ(Debit("100"), 4000);
    EXPECT_EQ(Debit("750"), 1000);
    EXPECT_EQ(Uses("100"), 4);
    EXPECT_EQ(Uses("750"), 1);
    EXPECT_EQ(Cell(kKariCode, 3), "750");
    EXPECT_EQ(Cell(kKariName, 3), "損害保険料");
    // No transfer pending: the sequence number is emptied and gets the focus.
    EXPECT_EQ(screen.serialNumber.Text(), "");
    EXPECT_EQ(Focused(), &screen.serialNumber);
}

// The journal and the list agree after a correction: the row keeps its mark.
TEST_F(JournalTest, CorrectionKeepsTheStickyMarkInTheJournalAndTheList) {
    // Rows 2 and 3 carry the sticky marks v and x, which the corrections must keep.
    auto rows = Rows(3);
    rows[1].Fusen = "v";
    rows[2].Fusen = "x";
    SetRows(rows);
    Open();
    Click(screen.correctAction);
    for (const char* n : {"2", "3"}) {
        SCOPED_TRACE(n);
        EnterText(screen.serialNumber, n);
        Focus(screen.description);
        Retype(screen.description, "訂正済");
        ClickAction(kCorrect, ui::Answer::Yes);
    }
    EXPECT_EQ(books().SwkArray[1].Fusen, "v");
    EXPECT_EQ(books().SwkArray[2].Fusen, "x");
    EXPECT_EQ(Cell(kFusen, 2), "v");
    EXPECT_EQ(Cell(kFusen, 3), "x");
    EXPECT_EQ(books().SwkArray[1].Comnt, "訂正済");
}

// No keeps all ten rows. Yes shifts rows 4–10 up, renumbers them 1–9 in both journal and list, and
// empties list row 10.
TEST_F(JournalTest, DeletingRowThreeOfTenRenumbersJournalAndList) {
    SetRows(DescribedRows(10));
    Open();
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "3");
    EXPECT_EQ(Focused(), &screen.actionButton);
    ClickAction(kDelete, ui::Answer::No);
    EXPECT_EQ(books().SwkCount, 10);
    ClickAction(kDelete, ui::Answer::Yes);
    EXPECT_EQ(books().SwkCount, 9);
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(books().SwkArray[2].Comnt, "row4");
    EXPECT_EQ(ListColumn(kSerNo), SerNos());
    EXPECT_EQ(Cell(kComnt, 3), "row4");
    EXPECT_EQ(Cell(kComnt, 9), "row10");
    EXPECT_EQ(Cell(kComnt, 10), "");
    EXPECT_EQ(screen.journalList.RowCount(), 13);
    // The nine rows left, at 1,000 each, debit 100 a total of 9,000.
    EXPECT_EQ(Debit("100"), 9000);
    EXPECT_EQ(Uses("700"), 9);
}

// The confirmation scrolls the list so that row 3 and its * are in view, even though the list had
// been moved to row 24.
TEST_F(JournalTest, TheDeleteQuestionShowsItsRowMarkedInView) {
    SetRows(DescribedRows(40));
    Open();
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "3");
    screen.journalList.SetTopRow(24);  // scrolled away before 削除
    ClickAction(kDelete, ui::Answer::No);
    const int top = screen.journalList.TopRow();
    EXPECT_LE(top, 3);
    EXPECT_GT(top + screen.journalList.RowsThatFit(), 3);
    EXPECT_EQ(Cell(kMark, 3), "*");
    EXPECT_EQ(books().SwkCount, 40);
}

// The new row takes number 5 without a sticky mark. The old row 5 moves to 6 with its v, and the
// mark and sequence number point at 6.
TEST_F(JournalTest, InsertingBeforeRowFiveOfTen) {
    auto rows = DescribedRows(10);
    rows[4].Fusen = "v";
    SetRows(rows);
    Open();
    Click(screen.insertAction);
    EnterText(screen.serialNumber, "5");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    EXPECT_EQ(screen.monthDay.Text(), "");  // the row is not taken into the input row
    EnterRow("4/1", "750", "3000", "100", "new");
    Click(screen.actionButton);
    ASSERT_EQ(books().SwkCount, 11);
    EXPECT_EQ(books().SwkArray[4].Comnt, "new");
    EXPECT_EQ(books().SwkArray[4].SerNo, "5");
    EXPECT_EQ(books().SwkArray[4].Fusen, "");
    EXPECT_EQ(books().SwkArray[5].Comnt, "row5");
    EXPECT_EQ(books().SwkArray[5].Fusen, "v");
    EXPECT_EQ(SerNos(),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(ListColumn(kSerNo), SerNos());
    EXPECT_EQ(Cell(kComnt, 5), "new");
    EXPECT_EQ(Cell(kFusen, 5), "");
    EXPECT_EQ(Cell(kComnt, 6), "row5");
    EXPECT_EQ(Cell(kFusen, 6), "v");
    EXPECT_EQ(Cell(kComnt, 11), "row10");
    EXPECT_EQ(Cell(kMark, 6), "*");
    EXPECT_EQ(Cell(kMark, 5), "");
    EXPECT_EQ(screen.SwkMarkRow(), 6);
    EXPECT_EQ(screen.serialNumber.Text(), "6");
    EXPECT_EQ(Debit("750"), 3000);
    EXPECT_EQ(Credit("100"), 3000);
    EXPECT_EQ(Debit("100"), 10000);
    EXPECT_EQ(screen.journalList.RowCount(), 15);
}

// With 30 rows the working page starts at 14. Once the mark leaves the page, the top row follows
// it one step for each new row.
TEST_F(JournalTest, NewRowsKeepTheMarkedRowOnTheWorkingPage) {
    SetRows(Rows(30));
    Open();
    Click(screen.newAction);
    EXPECT_EQ(screen.SwkTopRow(), 14);
    EnterRow("4/2", "740", "500", "100", "");
    Click(screen.actionButton);
    EXPECT_EQ(screen.SwkMarkRow(), 31);
    EXPECT_EQ(Cell(kMark, 31), "*");
    EXPECT_EQ(screen.journalList.TopRow(), 15);  // 31 - 14 + 1 = 18 > 17
    EXPECT_EQ(screen.SwkTopRow(), 15);
    EnterRow("4/2", "740", "500", "100", "");
    Click(screen.actionButton);
    EXPECT_EQ(Cell(kMark, 31), "");
    EXPECT_EQ(Cell(kMark, 32), "*");
    EXPECT_EQ(screen.journalList.TopRow(), 16);
}

// The top row remembered when row 12 was chosen, 10, is restored after the correction even though
// the list was scrolled to 1.
TEST_F(JournalTest, CorrectionReturnsTheListToTheRememberedTopRow) {
    SetRows(Rows(40));
    Open();
    Click(screen.correctAction);
    screen.journalList.SetTopRow(10);
    EnterText(screen.serialNumber, "12");
    EXPECT_EQ(screen.SwkTopRow(), 10);
    Focus(screen.description);
    EnterText(screen.description, "x");
    EXPECT_EQ(screen.journalList.TopRow(), 10);
    screen.journalList.SetTopRow(1);
    ClickAction(kCorrect, ui::Answer::Yes);
    EXPECT_EQ(screen.journalList.TopRow(), 10);
}

// Each case fills the input row in a way the Enter checks would refuse. The button must show the
// same message, focus the same field and store nothing.
TEST_F(JournalTest, TheButtonChecksWhatEnterWouldHaveChecked) {
    SetRows(Rows(3));
    Open();
    const char* const kSeparator = "区切線です。登録できません\n「入力欄ｸﾘｱｰ」してください";
    const char* const kSideError = "借方か貸方の入力にｴﾗｰが\nあります。確認してください。";
    struct Case {
        const char* name;
        ui::RadioButton& action;
        const char* serNo;
        const char* monDay;
        const char* kari;
        const char* kariKin;
        const char* kasi;
        const char* kasiKin;
        ui::testing::MessageKind kind;
        const char* message;
        ui::Control& focus;
    } cases[] = {
        {"no sequence number", screen.correctAction, "", "04/01", "740", "1", "100", "1",
         MessageKind::Warning, "連番が無指定です", screen.serialNumber},
        {"separator", screen.newAction, "", "04/01", "----", "1", "100", "1", MessageKind::Info,
         kSeparator, screen.clearInputButton},
        {"credit separator", screen.newAction, "", "04/01", "740", "1", "----", "1",
         MessageKind::Info, kSeparator, screen.clearInputButton},
        {"nothing on a dated row", screen.newAction, "", "04/01", "", "", "", "",
         MessageKind::Warning, kSideError, screen.debitCode},
        {"code without amount", screen.newAction, "", "04/01", "740", "", "100", "1",
         MessageKind::Warning, kSideError, screen.debitCode},
        {"amount without code", screen.newAction, "", "04/01", "740", "1", "", "1",
         MessageKind::Warning, kSideError, screen.debitCode},
        {"comment row with a code", screen.newAction, "", "", "740", "", "", "",
         MessageKind::Warning,
         "月/日がないのでｺﾒﾝﾄ行です。\nｺﾒﾝﾄは摘要以外は無記入で\nす。確認してください。",
         screen.monthDay},
        {"date typed without Enter", screen.newAction, "", "4/1", "740", "1", "100", "1",
         MessageKind::Info, "月/日のあやまり\n  月/日を再入力しEnterｷｰで\n  入力を終えます。",
         screen.monthDay},
        {"sequence number past the end", screen.insertAction, "4", "04/01", "740", "1", "100", "1",
         MessageKind::Info, "連番が登録数を越えています\n再入力してください", screen.serialNumber},
        {"sequence number of zeros", screen.deleteAction, "0", "", "", "", "", "",
         MessageKind::Info, "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない",
         screen.serialNumber},
        {"amount that is no number", screen.newAction, "", "04/01", "740", "1x", "100", "1",
         MessageKind::Info, "金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない",
         screen.debitAmount},
    };
    // SetText and FillInput put text in place without Enter, so only the button's checks run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.action);
        screen.serialNumber.SetText(c.serNo);
        FillInput(c.monDay, c.kari, c.kariKin, c.kasi, c.kasiKin);
        if (c.kind == MessageKind::Warning)
            app.Dialogs().ExpectWarning(c.message);
        else
            app.Dialogs().ExpectInfo(c.message);
        Click(screen.actionButton);
        EXPECT_EQ(Focused(), &c.focus);
        EXPECT_EQ(books().SwkCount, 3);
        // The date store stays empty because no row was stored.
        EXPECT_EQ(screen.monthDayStore.Caption(), "");
    }
    // None of the eleven refusals marked the journal changed.
    EXPECT_EQ(books().SwkChanged, 0);
}

// 1234 typed without Enter is formatted as 1,234 by the button before it is stored.
TEST_F(JournalTest, AmountsTypedWithoutEnterAreStoredFormatted) {
    Open();
    Click(screen.newAction);
    FillInput("04/01", "740", "1234", "100", "1234");
    Click(screen.actionButton);
    ASSERT_EQ(books().SwkCount, 1);
    EXPECT_EQ(books().SwkArray[0].KariKin, "1,234");
    EXPECT_EQ(Cell(kKasiKin, 1), "1,234");
    // Typed without Enter, the names are looked up by the button.
    EXPECT_EQ(books().SwkArray[0].KariName, "租税公課");
    EXPECT_EQ(books().SwkArray[0].KasiName, "現　金");
    EXPECT_EQ(Debit("740"), 1234);
}

// A row with only a description is a comment row and is stored without a date. A dated row with
// only a debit side is stored with an empty credit.
TEST_F(JournalTest, CommentRowsAndOneSidedRowsAreStored) {
    Open();
    Click(screen.newAction);
    screen.description.SetText("以下　諸口");
    Click(screen.actionButton);
    FillInput("04/02", "740", "500", "", "");
    Click(screen.actionButton);
    ASSERT_EQ(books().SwkCount, 2);
    EXPECT_EQ(books().SwkArray[0].MonDay, "");
    EXPECT_EQ(books().SwkArray[0].Comnt, "以下　諸口");
    EXPECT_EQ(books().SwkArray[1].KasiCode, "");
    EXPECT_EQ(Debit("740"), 500);
    // The store holds the last dated row only.
    EXPECT_EQ(screen.monthDayStore.Caption(), "04/02");
}

// Tab leaves 745 unchecked, so the button checks it and refuses it with the message Enter gives,
// focusing the debit code.
TEST_F(JournalTest, ACodeLeftWithTabIsCheckedByTheButtonAsEnterChecksIt) {
    Open();
    Click(screen.newAction);
    EnterText(screen.voucherNumber, "");
    EnterText(screen.monthDay, "4/1");
    Type(screen.debitCode, "745");
    PressKey(screen.debitCode, ui::Key::Tab);
    EXPECT_FALSE(screen.debitCode.Focused());
    Focus(screen.debitAmount);
    EnterText(screen.debitAmount, "500");
    EnterText(screen.creditCode, "100");
    EnterText(screen.creditAmount, "500");
    app.Dialogs().ExpectInfo("借方科目ｺｰﾄﾞのあやまり");
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkCount, 0);
    EXPECT_EQ(Focused(), &screen.debitCode);
    EXPECT_EQ(books().SwkChanged, 0);

    // Corrected without Enter: the stored row carries the code's name.
    screen.debitCode.SelectAll();
    Type(screen.debitCode, "740");
    PressKey(screen.debitCode, ui::Key::Tab);
    Click(screen.actionButton);
    ASSERT_EQ(books().SwkCount, 1);
    EXPECT_EQ(books().SwkArray[0].KariName, "租税公課");
    EXPECT_EQ(Debit("740"), 500);

    // A credit code changed after Enter named another account: the name follows the code.
    Click(screen.newAction);
    FillInput("04/02", "740", "300", "100", "300");
    screen.creditName.SetText("現　金");
    screen.creditCode.SetText("999");
    app.Dialogs().ExpectInfo("貸方科目ｺｰﾄﾞのあやまり");
    Click(screen.actionButton);
    EXPECT_EQ(Focused(), &screen.creditCode);
    EXPECT_EQ(books().SwkCount, 1);
}

// Yes places 04/03 before the 04/05 row as row 2 and renumbers the rest. The action stays 新規 with
// the focus on the voucher number.
TEST_F(JournalTest, ANewRowDatedBeforeTheLastRowMayGoToItsDatesPlace) {
    const char* const kQuestion =
        "月/日が最後の行の月/日より前です。\n日付順の位置に挿入しますか\n"
        "（「いいえ」なら最後に追加します）";
    std::vector<morvane::TSwkArray> rows = DescribedRows(3);
    rows[1].MonDay = "04/05";
    rows[2].MonDay = "05/10";
    SetRows(rows);
    Open();
    Click(screen.newAction);
    FillInput("04/03", "740", "500", "100", "500");
    screen.description.SetText("inserted");
    app.Dialogs().ExpectConfirm(kQuestion, ui::Answer::Yes);
    Click(screen.actionButton);
    ASSERT_EQ(books().SwkCount, 4);
    EXPECT_EQ(books().SwkArray[1].Comnt, "inserted");
    EXPECT_EQ(books().SwkArray[1].SerNo, "2");
    EXPECT_EQ(books().SwkArray[2].Comnt, "row2");
    EXPECT_EQ(books().SwkArray[3].SerNo, "4");
    EXPECT_EQ(Cell(kComnt, 2), "inserted");
    EXPECT_EQ(Cell(kMark, 2), "*");
    EXPECT_EQ(Debit("740"), 500);
    EXPECT_EQ(state.app.SwkAction, morvane::JournalAction::New);
    EXPECT_FALSE(screen.serialNumber.Visible());
    EXPECT_EQ(Focused(), &screen.voucherNumber);

    // No: appended as typed. A row of the last date or later is not asked about.
    FillInput("04/02", "740", "100", "100", "100");
    screen.description.SetText("appended");
    app.Dialogs().ExpectConfirm(kQuestion, ui::Answer::No);
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkArray[4].Comnt, "appended");
    // 05/10 equals the last row's date, so no question is queued.
    FillInput("05/10", "740", "100", "100", "100");
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkCount, 6);
    // The debit of 740 totals 500 + 100 + 100 = 700.
    EXPECT_EQ(Debit("740"), 700);
}

// With 9,999 rows, new and insert are refused before storing. Correct and delete still run, and
// deleting row 1 renumbers the rows so the last is 9998.
TEST_F(JournalTest, NineThousandNineHundredNinetyNineRowsAreTheLimit) {
    SetRows(Rows(9999));
    Open();
    const std::string limit =
        "このｱｸｼｮﾝを実行すると登録数が\n４桁を越えます。そのため実行で\nきません。";
    Click(screen.newAction);
    EnterRow("4/1", "740", "1", "100", "");
    app.Dialogs().ExpectWarning(limit);
    Click(screen.actionButton);
    Click(screen.insertAction);
    EnterText(screen.serialNumber, "1");
    EnterRow("4/1", "740", "1", "100", "");
    app.Dialogs().ExpectWarning(limit);
    Click(screen.actionButton);
    EXPECT_EQ(books().SwkCount, 9999);
    // 訂正 and 削除 still work.
    Click(screen.correctAction);
    EnterText(screen.serialNumber, "9999");
    ClickAction(kCorrect, ui::Answer::Yes);
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "1");
    ClickAction(kDelete, ui::Answer::Yes);
    EXPECT_EQ(books().SwkCount, 9998);
    EXPECT_EQ(Cell(kSerNo, 9998), "9998");
}

// With a correction chosen and no transfer pending, Clear empties every input field including the
// sequence number and returns the focus to it.
TEST_F(JournalTest, ClearButtonEmptiesTheInputRowButNotTheSequenceNumberUnderATransfer) {
    SetRows(Rows(3));
    Open();
    Click(screen.correctAction);
    EnterText(screen.serialNumber, "2");
    Click(screen.clearInputButton);
    for (ui::Edit* e :
         {&screen.serialNumber, &screen.voucherNumber, &screen.monthDay, &screen.debitCode,
          &screen.debitName, &screen.debitAmount, &screen.creditCode, &screen.creditName,
          &screen.creditAmount, &screen.description})
        EXPECT_EQ(e->Text(), "") << e->Name();
    EXPECT_EQ(Focused(), &screen.serialNumber);
}

// Three model rows: the first at once, the others after each 新規.
TEST_F(JournalTest, ATransferOfThreeModelRows) {
    for (int i = 0; i < 3; ++i)
        books().SwkMdlArray.push_back(
            {"740", "租税公課", "", "100", "現　金", "", "model" + std::to_string(i + 1)});
    books().SwkMdlCount = 3;
    Open();
    Click(screen.newAction);
    screen.StartModelTransfer(0, 3);
    EXPECT_EQ(screen.transferLeft.Text(), "2");
    EXPECT_EQ(screen.description.Text(), "model1");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    // The models carry no date or amounts, so each stored row needs them filled in.
    auto complete = [&] {
        screen.monthDay.SetText("04/01");
        screen.debitAmount.SetText("100");
        screen.creditAmount.SetText("100");
        Click(screen.actionButton);
    };
    complete();
    EXPECT_EQ(screen.transferLeft.Text(), "1");
    EXPECT_EQ(screen.description.Text(), "model2");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    complete();
    EXPECT_EQ(screen.transferLeft.Text(), "0");
    EXPECT_EQ(screen.description.Text(), "model3");
    // The finished message comes when the third model row is stored, so it is queued before that
    // click.
    app.Dialogs().ExpectInfo("仕訳モデルからの転送は\nすべて終りました");
    complete();
    EXPECT_EQ(screen.transferLeft.Text(), "");
    EXPECT_EQ(books().SwkCount, 3);
    EXPECT_EQ(books().SwkArray[2].Comnt, "model3");
    EXPECT_EQ(books().SwkArray[2].KariName, "租税公課");
}

// Clear skips the current transferred row to the next. A correction stores the shown row as row 1
// without advancing and keeps the sequence number while the transfer is pending.
TEST_F(JournalTest, ClearSkipsATransferredRowAndCorrectionDoesNotAdvance) {
    SetRows(Rows(2));
    std::vector<morvane::TSwkArray> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row("", "750", "", "100", "", "other" + std::to_string(i + 1)));
        rows.back().KariName = "損害保険料";
    }
    Open();
    Click(screen.correctAction);
    screen.StartOtherYearTransfer(rows);
    EXPECT_EQ(screen.transferLeft.Text(), "2");
    EXPECT_EQ(screen.description.Text(), "other1");
    EXPECT_EQ(screen.debitName.Text(), "損害保険料");
    Click(screen.clearInputButton);
    EXPECT_EQ(screen.transferLeft.Text(), "1");
    EXPECT_EQ(screen.description.Text(), "other2");
    // A correction takes the transferred row but the transfer stays where it is.
    Focus(screen.serialNumber);
    EnterText(screen.serialNumber, "1");
    screen.debitCode.SetText("750");
    screen.description.SetText("other2");
    ClickAction(kCorrect, ui::Answer::Yes);
    EXPECT_EQ(books().SwkArray[0].KariCode, "750");
    EXPECT_EQ(screen.transferLeft.Text(), "1");
    EXPECT_EQ(screen.serialNumber.Text(), "1");  // kept while a transfer is pending
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    Click(screen.clearInputButton);
    EXPECT_EQ(screen.description.Text(), "other3");
    EXPECT_EQ(screen.transferLeft.Text(), "0");
    app.Dialogs().ExpectInfo("他年次の仕訳日記帳からの転送は\nすべて終りました");
    Click(screen.clearInputButton);
    EXPECT_EQ(screen.transferLeft.Text(), "");
}

// Hiding and showing again keeps the chosen action and focuses its first field. SwkScreenReset set
// to 1 makes the next show reset the action and its caption.
TEST_F(JournalTest, ShowingAgainKeepsTheActionAndFocusesTheInputRow) {
    SetRows(Rows(3));
    Open();
    Click(screen.newAction);
    screen.Hide();
    screen.Show();
    EXPECT_EQ(Focused(), &screen.voucherNumber);
    Click(screen.deleteAction);
    screen.Hide();
    screen.Show();
    EXPECT_EQ(Focused(), &screen.serialNumber);
    EXPECT_EQ(screen.actionButton.Caption(), "削 除");
    // A year switch resets the screen at its next show.
    state.app.SwkScreenReset = 1;
    screen.Hide();
    screen.Show();
    EXPECT_EQ(screen.actionButton.Caption(), "アクション");
    EXPECT_FALSE(screen.deleteAction.Checked());
}

TEST_F(JournalTest, MenuButtonShowsTheMenuAndHidesTheScreen) {
    Open();
    bool menu = false;
    // ShowMenu is replaced so the test can see that the menu button calls it.
    screen.ShowMenu = [&] { menu = true; };
    Click(screen.menuButton);
    EXPECT_TRUE(menu);
    EXPECT_FALSE(screen.Visible());
}

}  // namespace
}  // namespace screens::testing
