// The input row: the Enter walk with its checks, CTRL+←, the stores.

#include "journal_fixture.h"

namespace screens::testing {
namespace {

const std::string kBadMonthDay = "月/日のあやまり";
const std::string kBadAmount =
    "金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";

TEST_F(JournalTest, ShowAfterAYearWasOpenedResetsTheScreen) {
    SetRows(Rows(30));
    Open();
    EXPECT_EQ(screen.Caption(), "仕訳日記帳：2016年(平成28年)");
    EXPECT_EQ(screen.Button2.Caption(), "アクション");
    EXPECT_FALSE(screen.Button2.Enabled());
    EXPECT_TRUE(screen.Edit9.Visible());
    EXPECT_EQ(Focused(), &screen.Edit9);
    EXPECT_EQ(state.app.SwkScreenReset, 0);
    EXPECT_EQ(screen.StringGrid4.RowCount(), 34);
    EXPECT_EQ(screen.StringGrid4.TopRow(), 14);  // the last page: 30 - 16
    EXPECT_EQ(screen.StringGrid4.VisibleRowCount(), 17);
    EXPECT_EQ(state.app.SwkFieldNo, 9);
    EXPECT_EQ(screen.Edit9.DisplayColor(), ui::Rgb(255, 206, 255));
    // Buttons of screens that come later.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&screen.Panel4, &screen.Panel5, &screen.Button10,
                                             &screen.Button11, &screen.BitBtn1})
        EXPECT_FALSE(c->Enabled()) << c->Name();
}

TEST_F(JournalTest, ControlsCarryTheirTagsLimitsAndHints) {
    struct Case {
        ui::Edit& edit;
        int tag;
        int maxLength;
        const char* hint;
    } cases[] = {{screen.Edit9, 19, 4, "半角数字4桁まで"},
                 {screen.Edit1, 11, 4, "半角英数4桁まで"},
                 {screen.Edit2, 12, 5, "半角5桁まで。月数字/日数字"},
                 {screen.Edit3, 13, 4, "半角英数3～4桁"},
                 {screen.Edit4, 14, 20, "入力不可"},
                 {screen.Edit13, 20, 0, "数字部分10桁まで"},
                 {screen.Edit5, 15, 4, "半角英数3～4桁"},
                 {screen.Edit6, 16, 20, "入力不可"},
                 {screen.Edit7, 17, 0, "数字部分10桁まで"},
                 {screen.Edit8, 18, 40, "全角、半角。半角40桁相当まで"},
                 {screen.Edit14, 0, 40, "摘要欄の保存域"},
                 {screen.Edit11, 21, 0, "変更前の科目ｺｰﾄﾞ"},
                 {screen.Edit12, 22, 0, "変更後の科目ｺｰﾄﾞ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.Name());
        EXPECT_EQ(c.edit.Tag(), c.tag);
        EXPECT_EQ(c.edit.MaxLength(), c.maxLength);
        EXPECT_EQ(c.edit.Hint(), c.hint);
    }
    EXPECT_TRUE(screen.Edit4.ReadOnly());
    EXPECT_TRUE(screen.Edit6.ReadOnly());
    EXPECT_EQ(screen.Edit13.Alignment(), ui::Alignment::Right);
    EXPECT_EQ(screen.Color(), ui::Rgb(211, 249, 254));
    EXPECT_EQ(screen.GroupBox1.Color(), ui::Rgb(255, 255, 81));
    EXPECT_EQ(screen.GroupBox2.Color(), ui::Rgb(240, 254, 209));
    EXPECT_EQ(screen.Panel3.Color(), ui::Rgb(238, 204, 253));
    EXPECT_EQ(screen.StringGrid4.FixedColor(), ui::Rgb(254, 235, 190));
}

TEST_F(JournalTest, EnterWithoutAnActionIsRefusedInEveryInputField) {
    Open();
    for (ui::Edit* e : {&screen.Edit9, &screen.Edit1, &screen.Edit2, &screen.Edit3, &screen.Edit13,
                        &screen.Edit5, &screen.Edit7, &screen.Edit8, &screen.Edit14}) {
        SCOPED_TRACE(e->Name());
        Focus(*e);
        app.Dialogs().ExpectInfo("アクションの指定がありません");
        PressEnter(*e);
        EXPECT_EQ(Focused(), e);
    }
}

TEST_F(JournalTest, ChoosingAnActionSetsTheButtonAndTheFocus) {
    SetRows(Rows(30));
    Open();
    struct Case {
        ui::RadioButton& rb;
        const char* caption;
        ui::Control& focus;
        bool serNoShown;
    } cases[] = {{screen.RadioButton2, "訂 正", screen.Edit9, true},
                 {screen.RadioButton3, "削 除", screen.Edit9, true},
                 {screen.RadioButton4, "挿 入", screen.Edit9, true},
                 {screen.RadioButton1, "新 規", screen.Edit1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Click(c.rb);
        EXPECT_EQ(screen.Button2.Caption(), c.caption);
        EXPECT_TRUE(screen.Button2.Enabled());
        EXPECT_EQ(Focused(), &c.focus);
        EXPECT_EQ(screen.Edit9.Visible(), c.serNoShown);
        EXPECT_EQ(state.app.SwkAction, c.rb.Tag());
    }
    // 新規 puts the last page in view and remembers it.
    EXPECT_EQ(screen.StringGrid4.TopRow(), 14);
    EXPECT_EQ(screen.SwkTopRow(), 14);
}

TEST_F(JournalTest, DatesAreWrittenWithTwoDigitsAndCheckedByYear) {
    Open();
    Click(screen.RadioButton1);
    screen.Panel3.SetCaption("05/31");
    struct Case {
        const char* typed;
        const char* febLastDay;
        const char* shown;  // empty: refused
    } cases[] = {{"4/5", "29", "04/05"},  {"13/31", "29", "13/31"}, {"2/29", "29", "02/29"},
                 {"2/29", "28", ""},      {"4/31", "29", ""},       {"14/01", "29", ""},
                 {"12/1", "29", "12/01"}, {"1/10", "29", "01/10"},  {"d", "29", "05/31"},
                 {"D", "29", "05/31"},    {"4-5", "29", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        books().FebLastDay = c.febLastDay;
        Focus(screen.Edit2);
        const bool refused = std::string(c.shown).empty();
        if (refused)
            app.Dialogs().ExpectInfo(kBadMonthDay);
        EnterText(screen.Edit2, c.typed);
        EXPECT_EQ(Focused(), refused ? &screen.Edit2 : &screen.Edit3);
        if (!refused) {
            EXPECT_EQ(screen.Edit2.Text(), c.shown);
        }
    }
}

TEST_F(JournalTest, TheLetterDUnderCorrectionIsAnOrdinaryBadDate) {
    SetRows(Rows(3));
    Open();
    Click(screen.RadioButton2);
    screen.Panel3.SetCaption("05/31");
    EnterText(screen.Edit9, "2");
    EXPECT_EQ(screen.Edit2.Text(), "04/01");
    Focus(screen.Edit2);
    app.Dialogs().ExpectInfo(kBadMonthDay);
    EnterText(screen.Edit2, "d");
    EXPECT_EQ(screen.Edit2.Text(), "d");
}

TEST_F(JournalTest, AnEmptyDateAnsweredYesMakesACommentRow) {
    Open();
    Click(screen.RadioButton1);
    screen.Edit1.SetText("A1");
    screen.Edit3.SetText("740");
    screen.Edit8.SetText("メモ");
    Focus(screen.Edit2);
    app.Dialogs().ExpectConfirm("月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります",
                                ui::Answer::No);
    PressEnter(screen.Edit2);
    EXPECT_EQ(Focused(), &screen.Edit2);
    EXPECT_EQ(screen.Edit3.Text(), "740");
    app.Dialogs().ExpectConfirm("月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります",
                                ui::Answer::Yes);
    PressEnter(screen.Edit2);
    EXPECT_EQ(Focused(), &screen.Edit8);
    EXPECT_EQ(screen.Edit1.Text(), "");
    EXPECT_EQ(screen.Edit3.Text(), "");
    EXPECT_EQ(screen.Edit8.Text(), "メモ");
}

TEST_F(JournalTest, AmountsAreCheckedAndFormatted) {
    Open();
    Click(screen.RadioButton1);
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
        Focus(screen.Edit13);
        const bool refused = std::string(c.message) != "";
        if (refused)
            app.Dialogs().ExpectInfo(c.message);
        EnterText(screen.Edit13, c.typed);
        EXPECT_EQ(Focused(), refused ? &screen.Edit13 : &screen.Edit5);
        if (!refused) {
            EXPECT_EQ(screen.Edit13.Text(), c.shown);
        }
    }
}

TEST_F(JournalTest, AnEmptyCreditAmountTakesTheDebitAmount) {
    Open();
    Click(screen.RadioButton1);
    Focus(screen.Edit13);
    EnterText(screen.Edit13, "12,000");
    Focus(screen.Edit7);
    PressEnter(screen.Edit7);
    EXPECT_EQ(screen.Edit7.Text(), "12,000");
    EXPECT_EQ(Focused(), &screen.Edit8);
    // Without a debit amount the empty credit amount is refused.
    screen.Edit13.SetText("");
    screen.Edit7.SetText("");
    Focus(screen.Edit7);
    app.Dialogs().ExpectInfo(kBadAmount);
    PressEnter(screen.Edit7);
    EXPECT_EQ(Focused(), &screen.Edit7);
}

TEST_F(JournalTest, CodesAreLookedUpWithTheirSideWords) {
    Open();
    Click(screen.RadioButton1);
    struct Case {
        ui::Edit& field;
        const char* typed;
        const char* message;  // empty: accepted
        ui::Edit& name;
        const char* shownName;
        ui::Control& next;
    } cases[] = {
        {screen.Edit3, "740", "", screen.Edit4, "租税公課", screen.Edit13},
        {screen.Edit5, "1111", "", screen.Edit6, "みなと銀行（別口）", screen.Edit7},
        {screen.Edit3, "999", "借方科目ｺｰﾄﾞのあやまり", screen.Edit4, "", screen.Edit3},
        {screen.Edit5, "12", "貸方科目ｺｰﾄﾞのあやまり", screen.Edit6, "", screen.Edit5},
        {screen.Edit3, "290", "借方科目名が空白です\n初期設定してください", screen.Edit4, "",
         screen.Edit3},
        {screen.Edit5, "290", "貸方科目名が空白です\n初期設定してください", screen.Edit6, "",
         screen.Edit5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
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

TEST_F(JournalTest, AnAccountWithSubAccountsAsksFirst) {
    Open();
    Click(screen.RadioButton1);
    Focus(screen.Edit3);
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::No);
    EnterText(screen.Edit3, "111");
    EXPECT_EQ(Focused(), &screen.Edit3);
    EXPECT_EQ(screen.Edit4.Text(), "");
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    PressEnter(screen.Edit3);
    EXPECT_EQ(screen.Edit4.Text(), "みなと銀行");
    EXPECT_EQ(Focused(), &screen.Edit13);
}

TEST_F(JournalTest, EmptyCodesMakeOneSidedRowsButNotAnEmptyRow) {
    Open();
    Click(screen.RadioButton1);
    screen.Edit4.SetText("x");
    screen.Edit13.SetText("5");
    Focus(screen.Edit3);
    PressEnter(screen.Edit3);
    EXPECT_EQ(screen.Edit4.Text(), "");
    EXPECT_EQ(screen.Edit13.Text(), "");
    EXPECT_EQ(Focused(), &screen.Edit5);
    app.Dialogs().ExpectInfo("借方ｺｰﾄﾞも空白です\n確認してください");
    PressEnter(screen.Edit5);
    EXPECT_EQ(Focused(), &screen.Edit5);
    // With a debit code an empty credit code ends the row at the description.
    screen.Edit3.SetText("740");
    screen.Edit6.SetText("y");
    screen.Edit7.SetText("7");
    PressEnter(screen.Edit5);
    EXPECT_EQ(screen.Edit6.Text(), "");
    EXPECT_EQ(screen.Edit7.Text(), "");
    EXPECT_EQ(Focused(), &screen.Edit8);
}

TEST_F(JournalTest, TextsAreMeasuredInShiftJisBytes) {
    Open();
    Click(screen.RadioButton1);
    // 21 full-width characters: 42 bytes.
    screen.Edit8.SetText("あいうえおかきくけこさしすせそたちつてとな");
    Focus(screen.Edit8);
    app.Dialogs().ExpectInfo("半角相当の40桁を越えています");
    PressEnter(screen.Edit8);
    EXPECT_EQ(Focused(), &screen.Edit8);
    // 20 full-width characters fit.
    screen.Edit8.SetText("あいうえおかきくけこさしすせそたちつてと");
    PressEnter(screen.Edit8);
    EXPECT_EQ(Focused(), &screen.Button2);
    EXPECT_TRUE(screen.Button2.Font().bold);
    // Typing stops at the limit.
    Focus(screen.Edit1);
    Retype(screen.Edit1, "ABCDEF");
    EXPECT_EQ(screen.Edit1.Text(), "ABCD");
}

TEST_F(JournalTest, SequenceNumbersAreChecked) {
    SetRows(Rows(5));
    Open();
    Click(screen.RadioButton2);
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
        EnterText(screen.Edit9, c.typed);
        EXPECT_EQ(Focused(), &screen.Edit9);
        EXPECT_EQ(screen.SwkMarkRow(), 0);
    }
    EnterText(screen.Edit9, "03");
    EXPECT_EQ(screen.Edit9.Text(), "3");
    EXPECT_EQ(screen.SwkMarkRow(), 3);
    EXPECT_EQ(Cell(kMark, 3), "*");
    EXPECT_EQ(screen.Edit2.Text(), "04/01");
    EXPECT_EQ(screen.Edit13.Text(), "1,000");
    EXPECT_EQ(Focused(), &screen.Edit1);
}

TEST_F(JournalTest, CtrlLeftWalksBackOverTheNames) {
    Open();
    Click(screen.RadioButton2);
    struct Case {
        ui::Edit& from;
        ui::Control& to;
    } cases[] = {{screen.Edit8, screen.Edit7},  {screen.Edit7, screen.Edit5},
                 {screen.Edit5, screen.Edit13}, {screen.Edit13, screen.Edit3},
                 {screen.Edit3, screen.Edit2},  {screen.Edit2, screen.Edit1},
                 {screen.Edit1, screen.Edit9},  {screen.Edit9, screen.Edit9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.Name());
        Focus(c.from);
        PressKey(c.from, ui::Key::Left, ui::Ctrl);
        EXPECT_EQ(Focused(), &c.to);
    }
    // Under 新規 the hidden sequence number is not reached.
    Click(screen.RadioButton1);
    PressKey(screen.Edit1, ui::Key::Left, ui::Ctrl);
    EXPECT_EQ(Focused(), &screen.Edit1);
}

TEST_F(JournalTest, TheMonthDayStoreAndTheSavedDescription) {
    Open();
    Click(screen.RadioButton1);
    EnterRow("4/5", "740", "1000", "100", "固定資産税");
    Click(screen.Button2);
    EXPECT_EQ(screen.Panel3.Caption(), "04/05");
    // A click on the store takes its date.
    Click(screen.Panel3);
    EXPECT_EQ(screen.Edit2.Text(), "04/05");
    EXPECT_EQ(Focused(), &screen.Edit3);
    screen.Edit8.SetText("家賃");
    Click(screen.SpeedButton3);
    EXPECT_EQ(screen.Edit14.Text(), "家賃");
    screen.Edit8.SetText("");
    Click(screen.SpeedButton8);
    EXPECT_EQ(screen.Edit8.Text(), "家賃");
    // Under 訂正 the store is not offered.
    Click(screen.RadioButton2);
    screen.Edit2.SetText("");
    Click(screen.Panel3);
    EXPECT_EQ(screen.Edit2.Text(), "");
}

TEST_F(JournalTest, FocusTellsWhichFieldIsActive) {
    Open();
    Click(screen.RadioButton1);
    EXPECT_EQ(state.app.SwkFieldNo, 1);
    Focus(screen.Edit13);
    EXPECT_EQ(state.app.SwkFieldNo, 10);
    EXPECT_EQ(screen.Edit13.DisplayColor(), ui::Rgb(255, 206, 255));
    EXPECT_EQ(screen.Edit1.DisplayColor(), ui::colors::Window);
    Focus(screen.Edit12);
    EXPECT_EQ(state.app.SwkFieldNo, 12);
    Click(screen.Button3);
    EXPECT_EQ(state.app.SwkFieldNo, 1);
}

}  // namespace
}  // namespace screens::testing
