// The input row: the Enter walk with its checks, CTRL+←, the stores.

#include "journal_fixture.h"

namespace screens::testing {
namespace {

// One message covers every refused date in the cases below.
const std::string kBadMonthDay = "月/日のあやまり";
// One message covers an empty amount, an all-zero amount and a non-numeric one. It is also used
// for an empty credit amount when there is no debit amount to copy.
const std::string kBadAmount =
    "金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";

// With 30 saved rows the list opens on its last page. TopRow 14 with 17 visible rows shows rows 14
// through 30. No action is chosen yet, so the action button stays disabled and focus rests on the
// sequence number.
TEST_F(JournalTest, ShowAfterAYearWasOpenedResetsTheScreen) {
    SetRows(Rows(30));
    Open();
    EXPECT_EQ(screen.Caption(), "仕訳日記帳：2016年(平成28年)");
    EXPECT_EQ(screen.actionButton.Caption(), "アクション");
    EXPECT_FALSE(screen.actionButton.Enabled());
    EXPECT_TRUE(screen.serialNumber.Visible());
    EXPECT_EQ(Focused(), &screen.serialNumber);
    // Open sets the reset flag to 1, and showing the screen clears it.
    EXPECT_EQ(state.app.SwkScreenReset, 0);
    EXPECT_EQ(screen.journalList.RowCount(), 34);
    EXPECT_EQ(screen.journalList.TopRow(), 14);  // the last page: 30 - 16
    EXPECT_EQ(screen.journalList.VisibleRowCount(), 17);
    // Field number 9 is what the screen records while the sequence number has focus. Other fields
    // map to 1, 10 and 12 in the focus test at the end.
    EXPECT_EQ(state.app.SwkFieldNo, 9);
    // This pink is the highlight of the focused field; the focus test checks the same colour on
    // the debit amount.
    EXPECT_EQ(screen.serialNumber.DisplayColor(), ui::Rgb(255, 206, 255));
    // The models, the account help and the examples are reached from here.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&screen.accountHelpPanel, &screen.examplesPanel,
                                             &screen.registerModelButton, &screen.showModelsButton})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    // A screen that comes later.
    EXPECT_FALSE(screen.otherYearButton.Enabled());
}

// The table checks each edit's tag, length limit and hint together. A limit of 0 means the control
// itself has no cap; amounts are instead checked on Enter.
TEST_F(JournalTest, ControlsCarryTheirTagsLimitsAndHints) {
    struct Case {
        ui::Edit& edit;
        int tag;
        int maxLength;
        const char* hint;
    } cases[] = {{screen.serialNumber, 19, 4, "半角数字4桁まで"},
                 {screen.voucherNumber, 11, 4, "半角英数4桁まで"},
                 {screen.monthDay, 12, 5, "半角5桁まで。月数字/日数字"},
                 {screen.debitCode, 13, 4, "半角英数3～4桁"},
                 {screen.debitName, 14, 20, "入力不可"},
                 {screen.debitAmount, 20, 0, "数字部分10桁まで"},
                 {screen.creditCode, 15, 4, "半角英数3～4桁"},
                 {screen.creditName, 16, 20, "入力不可"},
                 {screen.creditAmount, 17, 0, "数字部分10桁まで"},
                 {screen.description, 18, 40, "全角、半角。半角40桁相当まで"},
                 {screen.savedDescription, 0, 40, "摘要欄の保存域"},
                 {screen.oldCode, 21, 0, "変更前の科目ｺｰﾄﾞ"},
                 {screen.newCode, 22, 0, "変更後の科目ｺｰﾄﾞ"}};
    // The trace names the edit in any failure, so a broken case can be found inside the single
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.Name());
        EXPECT_EQ(c.edit.Tag(), c.tag);
        EXPECT_EQ(c.edit.MaxLength(), c.maxLength);
        EXPECT_EQ(c.edit.Hint(), c.hint);
    }
    EXPECT_TRUE(screen.debitName.ReadOnly());
    EXPECT_TRUE(screen.creditName.ReadOnly());
    EXPECT_EQ(screen.debitAmount.Alignment(), ui::Alignment::Right);
    EXPECT_EQ(screen.Color(), ui::Rgb(211, 249, 254));
    EXPECT_EQ(screen.actionGroup.Color(), ui::Rgb(255, 255, 81));
    EXPECT_EQ(screen.searchGroup.Color(), ui::Rgb(240, 254, 209));
    EXPECT_EQ(screen.monthDayStore.Color(), ui::Rgb(238, 204, 253));
    EXPECT_EQ(screen.journalList.FixedColor(), ui::Rgb(254, 235, 190));
}

// Every input field, the saved description included, answers Enter with the same refusal while no
// action is chosen, and keeps the focus.
TEST_F(JournalTest, EnterWithoutAnActionIsRefusedInEveryInputField) {
    Open();
    for (ui::Edit* e : {&screen.serialNumber, &screen.voucherNumber, &screen.monthDay,
                        &screen.debitCode, &screen.debitAmount, &screen.creditCode,
                        &screen.creditAmount, &screen.description, &screen.savedDescription}) {
        SCOPED_TRACE(e->Name());
        Focus(*e);
        app.Dialogs().ExpectInfo("アクションの指定がありません");
        PressEnter(*e);
        EXPECT_EQ(Focused(), e);
    }
}

// Each radio button puts its caption on the action button, enables it and moves the focus. The
// screen stores the action as the radio button's tag. 新規 is the last case, so the page checks
// after the loop see its effect.
TEST_F(JournalTest, ChoosingAnActionSetsTheButtonAndTheFocus) {
    SetRows(Rows(30));
    Open();
    struct Case {
        ui::RadioButton& rb;
        const char* caption;
        ui::Control& focus;
        bool serNoShown;
    } cases[] = {{screen.correctAction, "訂 正", screen.serialNumber, true},
                 {screen.deleteAction, "削 除", screen.serialNumber, true},
                 {screen.insertAction, "挿 入", screen.serialNumber, true},
                 {screen.newAction, "新 規", screen.voucherNumber, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Click(c.rb);
        EXPECT_EQ(screen.actionButton.Caption(), c.caption);
        EXPECT_TRUE(screen.actionButton.Enabled());
        EXPECT_EQ(Focused(), &c.focus);
        // Only 新規 hides the sequence number and starts at the voucher, because a new row has no
        // number yet.
        EXPECT_EQ(screen.serialNumber.Visible(), c.serNoShown);
        EXPECT_EQ(static_cast<int>(state.app.SwkAction), c.rb.Tag());
    }
    // 新規 puts the last page in view and remembers it.
    EXPECT_EQ(screen.journalList.TopRow(), 14);
    EXPECT_EQ(screen.SwkTopRow(), 14);
}

// All cases run in one 新規 session. Dates are padded to two digits, and four digits are read as
// month then day, so "1229" becomes 12/29. Month 13, the closing period, is accepted, but 14 is
// not. "d" or "D" takes the store's 05/31.
TEST_F(JournalTest, DatesAreWrittenWithTwoDigitsAndCheckedByYear) {
    Open();
    Click(screen.newAction);
    screen.monthDayStore.SetCaption("05/31");
    struct Case {
        const char* typed;
        const char* febLastDay;
        const char* shown;  // empty: refused
    } cases[] = {{"4/5", "29", "04/05"},  {"13/31", "29", "13/31"}, {"2/29", "29", "02/29"},
                 {"2/29", "28", ""},      {"4/31", "29", ""},       {"14/01", "29", ""},
                 {"12/1", "29", "12/01"}, {"1/10", "29", "01/10"},  {"d", "29", "05/31"},
                 {"D", "29", "05/31"},    {"4-5", "29", ""},        {"1229", "29", "12/29"},
                 {"0405", "29", "04/05"}, {"0229", "28", ""},       {"1232", "29", ""},
                 {"405", "29", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // February's last day comes from the books, so "2/29" passes with 29 and is refused with
        // 28; "0229" is refused the same way.
        books().FebLastDay = c.febLastDay;
        Focus(screen.monthDay);
        // An empty expected text marks a case that must be refused.
        const bool refused = std::string(c.shown).empty();
        if (refused)
            app.Dialogs().ExpectInfo(kBadMonthDay);
        EnterText(screen.monthDay, c.typed);
        // An accepted date moves on to the debit code, while a refused one keeps the focus for
        // retyping.
        EXPECT_EQ(Focused(), refused ? &screen.monthDay : &screen.debitCode);
        if (!refused) {
            EXPECT_EQ(screen.monthDay.Text(), c.shown);
        }
    }
}

// The store shortcut works only for new rows. Under 訂正 the letter fails like any bad date and is
// left in the field.
TEST_F(JournalTest, TheLetterDUnderCorrectionIsAnOrdinaryBadDate) {
    SetRows(Rows(3));
    Open();
    Click(screen.correctAction);
    screen.monthDayStore.SetCaption("05/31");
    // Loading row 2 fills its date, which is 04/01 because every row made by Rows is dated 04/01.
    EnterText(screen.serialNumber, "2");
    EXPECT_EQ(screen.monthDay.Text(), "04/01");
    Focus(screen.monthDay);
    app.Dialogs().ExpectInfo(kBadMonthDay);
    EnterText(screen.monthDay, "d");
    EXPECT_EQ(screen.monthDay.Text(), "d");
}

// The answer decides what happens. No keeps the focus and every field. Yes turns the row into a
// comment row: the voucher and debit code are cleared, only the description is kept, and focus
// jumps there.
TEST_F(JournalTest, AnEmptyDateAnsweredYesMakesACommentRow) {
    Open();
    Click(screen.newAction);
    screen.voucherNumber.SetText("A1");
    screen.debitCode.SetText("740");
    screen.description.SetText("メモ");
    Focus(screen.monthDay);
    app.Dialogs().ExpectConfirm("月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります",
                                ui::Answer::No);
    PressEnter(screen.monthDay);
    EXPECT_EQ(Focused(), &screen.monthDay);
    EXPECT_EQ(screen.debitCode.Text(), "740");
    app.Dialogs().ExpectConfirm("月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります",
                                ui::Answer::Yes);
    PressEnter(screen.monthDay);
    EXPECT_EQ(Focused(), &screen.description);
    EXPECT_EQ(screen.voucherNumber.Text(), "");
    EXPECT_EQ(screen.debitCode.Text(), "");
    EXPECT_EQ(screen.description.Text(), "メモ");
}

// Accepted amounts are shown with thousands commas. Eight digits pass as 12,345,678; a ninth digit
// gets its own length message instead of the general one.
TEST_F(JournalTest, AmountsAreCheckedAndFormatted) {
    Open();
    Click(screen.newAction);
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
        const char* shown;
    } cases[] = {{"1234", "", "1,234"},          {"1,234", "", "1,234"},
                 {"12345678", "", "12,345,678"}, {"123456789", "半角相当の8桁を越えています", ""},
                 {"0", kBadAmount.c_str(), ""},  {"", kBadAmount.c_str(), ""},
                 {"12a", kBadAmount.c_str(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Focus(screen.debitAmount);
        // An empty message marks a case that must be accepted.
        const bool refused = std::string(c.message) != "";
        if (refused)
            app.Dialogs().ExpectInfo(c.message);
        EnterText(screen.debitAmount, c.typed);
        // An accepted amount moves on to the credit code.
        EXPECT_EQ(Focused(), refused ? &screen.debitAmount : &screen.creditCode);
        if (!refused) {
            EXPECT_EQ(screen.debitAmount.Text(), c.shown);
        }
    }
}

// Enter on an empty credit amount copies 12,000 from the debit side and moves to the description.
TEST_F(JournalTest, AnEmptyCreditAmountTakesTheDebitAmount) {
    Open();
    Click(screen.newAction);
    Focus(screen.debitAmount);
    EnterText(screen.debitAmount, "12,000");
    Focus(screen.creditAmount);
    PressEnter(screen.creditAmount);
    EXPECT_EQ(screen.creditAmount.Text(), "12,000");
    EXPECT_EQ(Focused(), &screen.description);
    // Without a debit amount the empty credit amount is refused.
    screen.debitAmount.SetText("");
    screen.creditAmount.SetText("");
    Focus(screen.creditAmount);
    app.Dialogs().ExpectInfo(kBadAmount);
    PressEnter(screen.creditAmount);
    EXPECT_EQ(Focused(), &screen.creditAmount);
}

// A valid code shows its account name and moves to the amount. An unknown code ("999", or the
// too-short "12") is refused with a message for its side. So is 290, which exists but has a blank
// name.
TEST_F(JournalTest, CodesAreLookedUpWithTheirSideWords) {
    Open();
    Click(screen.newAction);
    struct Case {
        ui::Edit& field;
        const char* typed;
        const char* message;  // empty: accepted
        ui::Edit& name;
        const char* shownName;
        ui::Control& next;
    } cases[] = {
        {screen.debitCode, "740", "", screen.debitName, "租税公課", screen.debitAmount},
        {screen.creditCode, "1111", "", screen.creditName, "みなと銀行（別口）",
         screen.creditAmount},
        {screen.debitCode, "999", "借方科目ｺｰﾄﾞのあやまり", screen.debitName, "", screen.debitCode},
        {screen.creditCode, "12", "貸方科目ｺｰﾄﾞのあやまり", screen.creditName, "",
         screen.creditCode},
        {screen.debitCode, "290", "借方科目名が空白です\n初期設定してください", screen.debitName,
         "", screen.debitCode},
        {screen.creditCode, "290", "貸方科目名が空白です\n初期設定してください", screen.creditName,
         "", screen.creditCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The name is cleared before each case, so a name left from an earlier case cannot satisfy
        // the check.
        c.name.SetText("");
        Focus(c.field);
        const bool refused = std::string(c.message) != "";
        if (refused)
            app.Dialogs().ExpectInfo(c.message);
        EnterText(c.field, c.typed);
        EXPECT_EQ(Focused(), &c.next);
        EXPECT_EQ(c.name.Text(), c.shownName);
    }
}

// 111 has 1111 beneath it, so the screen asks first, naming the code in the question. No keeps the
// focus and leaves the name empty.
TEST_F(JournalTest, AnAccountWithSubAccountsAsksFirst) {
    Open();
    Click(screen.newAction);
    Focus(screen.debitCode);
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::No);
    EnterText(screen.debitCode, "111");
    EXPECT_EQ(Focused(), &screen.debitCode);
    EXPECT_EQ(screen.debitName.Text(), "");
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    // The second Enter reuses the "111" still in the field.
    PressEnter(screen.debitCode);
    EXPECT_EQ(screen.debitName.Text(), "みなと銀行");
    EXPECT_EQ(Focused(), &screen.debitAmount);
}

// An empty debit code clears that side's name and amount and moves to the credit code. Then an
// empty credit code is refused, because the row would be empty on both sides.
TEST_F(JournalTest, EmptyCodesMakeOneSidedRowsButNotAnEmptyRow) {
    Open();
    Click(screen.newAction);
    screen.debitName.SetText("x");
    screen.debitAmount.SetText("5");
    Focus(screen.debitCode);
    PressEnter(screen.debitCode);
    EXPECT_EQ(screen.debitName.Text(), "");
    EXPECT_EQ(screen.debitAmount.Text(), "");
    EXPECT_EQ(Focused(), &screen.creditCode);
    app.Dialogs().ExpectInfo("借方ｺｰﾄﾞも空白です\n確認してください");
    PressEnter(screen.creditCode);
    EXPECT_EQ(Focused(), &screen.creditCode);
    // With a debit code an empty credit code ends the row at the description.
    screen.debitCode.SetText("740");
    screen.creditName.SetText("y");
    screen.creditAmount.SetText("7");
    PressEnter(screen.creditCode);
    EXPECT_EQ(screen.creditName.Text(), "");
    EXPECT_EQ(screen.creditAmount.Text(), "");
    EXPECT_EQ(Focused(), &screen.description);
}

// Lengths count CP932 bytes through the fixture's text-width function. 21 full-width characters
// are 42 bytes, over the 40-byte limit. 20 characters make exactly 40 and pass, sending focus to
// the bolded action button.
TEST_F(JournalTest, TextsAreMeasuredInShiftJisBytes) {
    Open();
    Click(screen.newAction);
    // 21 full-width characters: 42 bytes.
    screen.description.SetText("あいうえおかきくけこさしすせそたちつてとな");
    Focus(screen.description);
    app.Dialogs().ExpectInfo("半角相当の40桁を越えています");
    PressEnter(screen.description);
    EXPECT_EQ(Focused(), &screen.description);
    // 20 full-width characters fit.
    screen.description.SetText("あいうえおかきくけこさしすせそたちつてと");
    PressEnter(screen.description);
    EXPECT_EQ(Focused(), &screen.actionButton);
    EXPECT_TRUE(screen.actionButton.Font().bold);
    // Typing stops at the limit, and says so.
    Focus(screen.voucherNumber);
    app.Dialogs().ExpectInfo("半角相当の4桁を越えています");
    // The fifth character is dropped with the message, so "ABCDE" stays "ABCD".
    Retype(screen.voucherNumber, "ABCDE");
    EXPECT_EQ(screen.voucherNumber.Text(), "ABCD");
}

// A paste that would exceed the limit is refused whole rather than cut. A fitting paste is
// appended after the typed text, which gives "家賃４月分".
TEST_F(JournalTest, ADescriptionPastedPastItsLimitIsToldAndNotCut) {
    Open();
    Click(screen.newAction);
    Focus(screen.description);
    Type(screen.description, "家賃");
    app.SetClipboardText("４月分　山田太郎様より振込　駐車場代を含む");  // 21 full-width
    app.Dialogs().ExpectInfo("半角相当の40桁を越えています");
    PressKey(screen.description, ui::LetterKey('V'), ui::Ctrl);
    EXPECT_EQ(screen.description.Text(), "家賃");
    app.SetClipboardText("４月分");
    PressKey(screen.description, ui::LetterKey('V'), ui::Ctrl);
    EXPECT_EQ(screen.description.Text(), "家賃４月分");
}

// A description is written between quotes: quotes in pairs are kept as typed;
// an odd quote or a comma inside the quotes is refused at the field, by Enter
// and by the action button alike, so that no save meets it. A voucher is
// written without quotes.
TEST_F(JournalTest, TextsTheJournalFileCouldNotKeepAreRefusedAtTheField) {
    // This message is for an odd number of quotes; "a\"b\",\"c" holds three.
    const std::string unpaired =
        "引用符（\"）は2つ一組で入力してください\n（閉じていない引用符があります）";
    // This message is for a comma between a pair of quotes; a comma outside the quotes is allowed,
    // as the final save shows.
    const std::string commaInside = "引用符（\"）で囲んだ中にカンマ（,）は入力できません";
    const struct {
        ui::Edit& field;
        const char* text;
        std::string message;
    } cases[] = {
        {screen.description, "修繕\"A,B\"分", commaInside},
        {screen.description, "修繕\"A棟分", unpaired},
        {screen.description, "a\"b\",\"c", unpaired},
        {screen.voucherNumber, "1,2", "この欄にはカンマ（,）を入力できません"},
        {screen.voucherNumber, "\"1\"", "この欄には引用符（\"）を入力できません"},
    };
    Open();
    Click(screen.newAction);
    // Each case enters a complete valid row and then puts the bad text in. The row can then fail
    // only on that field, refused both by Enter and by the action button.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Focus(screen.voucherNumber);
        EnterRow("04/05", "100", "5000", "700", "家賃");
        c.field.SetText(c.text);
        Focus(c.field);
        app.Dialogs().ExpectInfo(c.message);
        PressEnter(c.field);
        EXPECT_EQ(Focused(), &c.field);
        Focus(screen.monthDay);
        app.Dialogs().ExpectInfo(c.message);
        // The action button is clicked from another field to show that its check also sends the
        // focus back to the offending field.
        Click(screen.actionButton);
        EXPECT_EQ(Focused(), &c.field);
        // A refused save stores nothing.
        EXPECT_EQ(state.books.SwkCount, 0);
        // The field is emptied so the next case starts from a valid row.
        c.field.SetText("");
    }
    Focus(screen.voucherNumber);
    // The description has quotes in pairs with the comma outside them. It is saved exactly as
    // typed.
    EnterRow("04/05", "100", "5000", "700", "修繕\"A棟\",\"B棟\"分");
    Click(screen.actionButton);
    ASSERT_EQ(state.books.SwkCount, 1);
    EXPECT_EQ(state.books.SwkArray[0].Comnt, "修繕\"A棟\",\"B棟\"分");
}

// Empty, all-zero and non-numeric entries share one message; "6" exceeds the five saved rows. None
// of them marks a row.
TEST_F(JournalTest, SequenceNumbersAreChecked) {
    SetRows(Rows(5));
    Open();
    Click(screen.correctAction);
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {{"", "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない"},
                 {"00", "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない"},
                 {"1a", "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない"},
                 {"6", "連番が登録数を越えています\n再入力してください"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app.Dialogs().ExpectInfo(c.message);
        EnterText(screen.serialNumber, c.typed);
        EXPECT_EQ(Focused(), &screen.serialNumber);
        EXPECT_EQ(screen.SwkMarkRow(), 0);
    }
    // A leading zero is accepted and dropped. Row 3 gets the mark, its fields are loaded, and
    // focus moves to the voucher.
    EnterText(screen.serialNumber, "03");
    EXPECT_EQ(screen.serialNumber.Text(), "3");
    EXPECT_EQ(screen.SwkMarkRow(), 3);
    EXPECT_EQ(Cell(kMark, 3), "*");
    EXPECT_EQ(screen.monthDay.Text(), "04/01");
    EXPECT_EQ(screen.debitAmount.Text(), "1,000");
    EXPECT_EQ(Focused(), &screen.voucherNumber);
}

// Ctrl+Left skips the read-only name fields and stops at the sequence number.
TEST_F(JournalTest, CtrlLeftWalksBackOverTheNames) {
    Open();
    Click(screen.correctAction);
    struct Case {
        ui::Edit& from;
        ui::Control& to;
    } cases[] = {
        {screen.description, screen.creditAmount},   {screen.creditAmount, screen.creditCode},
        {screen.creditCode, screen.debitAmount},     {screen.debitAmount, screen.debitCode},
        {screen.debitCode, screen.monthDay},         {screen.monthDay, screen.voucherNumber},
        {screen.voucherNumber, screen.serialNumber}, {screen.serialNumber, screen.serialNumber}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.Name());
        Focus(c.from);
        PressKey(c.from, ui::Key::Left, ui::Ctrl);
        EXPECT_EQ(Focused(), &c.to);
    }
    // Under 新規 the hidden sequence number is not reached.
    Click(screen.newAction);
    PressKey(screen.voucherNumber, ui::Key::Left, ui::Ctrl);
    EXPECT_EQ(Focused(), &screen.voucherNumber);
}

// Saving a row leaves its date in the store, and clicking the store copies that date back and
// moves to the debit code. Saving and restoring the description use a separate field.
TEST_F(JournalTest, TheMonthDayStoreAndTheSavedDescription) {
    Open();
    Click(screen.newAction);
    EnterRow("4/5", "740", "1000", "100", "固定資産税");
    Click(screen.actionButton);
    EXPECT_EQ(screen.monthDayStore.Caption(), "04/05");
    // A click on the store takes its date.
    Click(screen.monthDayStore);
    EXPECT_EQ(screen.monthDay.Text(), "04/05");
    EXPECT_EQ(Focused(), &screen.debitCode);
    screen.description.SetText("家賃");
    Click(screen.saveDescriptionButton);
    EXPECT_EQ(screen.savedDescription.Text(), "家賃");
    screen.description.SetText("");
    Click(screen.restoreDescriptionButton);
    EXPECT_EQ(screen.description.Text(), "家賃");
    // Under 訂正 the store is not offered.
    Click(screen.correctAction);
    screen.monthDay.SetText("");
    Click(screen.monthDayStore);
    EXPECT_EQ(screen.monthDay.Text(), "");
}

// 新規 focuses the voucher, which is field 1. Only the focused field is highlighted; the voucher
// returns to the window colour. Clearing the input puts focus back on field 1.
TEST_F(JournalTest, FocusTellsWhichFieldIsActive) {
    Open();
    Click(screen.newAction);
    EXPECT_EQ(state.app.SwkFieldNo, 1);
    Focus(screen.debitAmount);
    EXPECT_EQ(state.app.SwkFieldNo, 10);
    EXPECT_EQ(screen.debitAmount.DisplayColor(), ui::Rgb(255, 206, 255));
    EXPECT_EQ(screen.voucherNumber.DisplayColor(), ui::colors::Window);
    Focus(screen.newCode);
    EXPECT_EQ(state.app.SwkFieldNo, 12);
    Click(screen.clearInputButton);
    EXPECT_EQ(state.app.SwkFieldNo, 1);
}

}  // namespace
}  // namespace screens::testing
