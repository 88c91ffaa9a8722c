// The search box with its five choices, and the bulk code change.

#include "journal_fixture.h"

namespace screens::testing {
namespace {

class JournalSearchTest : public JournalTest {
  protected:
    // 40 rows; row 10 voucher A7, amount 12,000 and "固定資産税 第1期"; row 25 the same
    // again with "第2期"; row 30 marked; rows 31-40 in May.
    void SetUp() override {
        auto rows = Rows(40);
        for (int r : {10, 25}) {
            rows[r - 1] = Row("04/20", "740", "12,000", "100", "12,000",
                              r == 10 ? "固定資産税 第1期" : "固定資産税 第2期");
            rows[r - 1].DenNo = "A7";
        }
        rows[29].Fusen = "v";
        for (int r = 31; r <= 40; ++r) rows[r - 1].MonDay = "05/02";
        SetRows(rows);
        Open();
        Click(screen.SpeedButton4);
    }
    void Search(ui::RadioButton& choice, const std::string& text) {
        Click(choice);
        screen.ComboBox1.SetText(text);
        Click(screen.Button7);
    }
    int Top() { return screen.StringGrid4.TopRow(); }
};

TEST_F(JournalSearchTest, EachChoiceFindsItsRowsAndARepeatFindsTheNext) {
    struct Case {
        const char* name;
        ui::RadioButton& choice;
        const char* text;
        int first, second;
        const char* none;  // message after the second hit
    } cases[] = {
        {"voucher", screen.RadioButton10, "A7", 10, 25, "「A7」はありません"},
        {"amount without commas", screen.RadioButton7, "12000", 10, 25, "「12,000」はありません"},
        {"description part", screen.RadioButton8, "固定資産", 10, 25, "「固定資産」はありません"},
        {"code", screen.RadioButton9, "  740 租税公課", 10, 25, "「740 租税公課」はありません"},
        {"mark", screen.RadioButton5, "付箋", 30, 0, "「v,x」はありません"},
        {"month", screen.RadioButton5, "5月", 31, 32, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(screen.SpeedButton4);
        Search(c.choice, c.text);
        EXPECT_EQ(Top(), c.first);
        if (c.second == 0) {
            app.Dialogs().ExpectInfo(c.none);
            Click(screen.Button7);
            EXPECT_EQ(Top(), c.first);
            continue;
        }
        Click(screen.Button7);
        EXPECT_EQ(Top(), c.second);
        if (*c.none == 0)
            continue;
        app.Dialogs().ExpectInfo(c.none);
        Click(screen.Button7);
    }
    EXPECT_EQ(screen.ComboBox1.Text(), "5月");
}

TEST_F(JournalSearchTest, ScrollingBetweenSearchesRestartsAtTheTopRow) {
    Search(screen.RadioButton10, "A7");
    EXPECT_EQ(Top(), 10);
    screen.StringGrid4.SetTopRow(11);
    Click(screen.Button7);
    EXPECT_EQ(Top(), 25);
    // Typing into the box starts afresh from the top row.
    screen.StringGrid4.SetTopRow(25);
    Focus(screen.ComboBox1);
    screen.ComboBox1.SelectAll();
    Type(screen.ComboBox1, "A7");
    EXPECT_EQ(state.app.SwkFindRow, 0);
    Click(screen.Button7);
    EXPECT_EQ(Top(), 25);
}

TEST_F(JournalSearchTest, ChoicesPrepareTheBox) {
    Click(screen.RadioButton5);
    EXPECT_EQ(screen.ComboBox1.Items().size(), 14u);
    EXPECT_EQ(screen.ComboBox1.Items()[13], "13月");
    EXPECT_EQ(screen.ComboBox1.Text(), "付箋");
    EXPECT_EQ(screen.Panel1.Caption(), "▼で選びます");
    Click(screen.RadioButton9);
    EXPECT_EQ(screen.ComboBox1.Items(),
              (std::vector<std::string>{"100  現　金", "700  賃貸料", "740  租税公課"}));
    Click(screen.RadioButton8);
    EXPECT_EQ(screen.ComboBox1.Text(), "'で囲まない");
    EXPECT_EQ(screen.Panel1.Caption(), "下に入力します");
    EXPECT_EQ(screen.ComboBox1.ImeMode(), ui::ImeMode::Hiragana);
    EXPECT_EQ(Focused(), &screen.ComboBox1);
    Click(screen.RadioButton7);
    EXPECT_EQ(screen.ComboBox1.Text(), "");
    EXPECT_EQ(screen.ComboBox1.ImeMode(), ui::ImeMode::Off);
}

TEST_F(JournalSearchTest, EnterInTheBoxFormatsAnAmount) {
    Click(screen.RadioButton7);
    Type(screen.ComboBox1, "12000");
    PressEnter(screen.ComboBox1);
    EXPECT_EQ(screen.ComboBox1.Text(), "12,000");
    EXPECT_EQ(Focused(), &screen.Button7);
    Focus(screen.ComboBox1);
    screen.ComboBox1.SelectAll();
    Type(screen.ComboBox1, "12x");
    app.Dialogs().ExpectInfo("数字ではありません");
    PressEnter(screen.ComboBox1);
    EXPECT_EQ(Focused(), &screen.ComboBox1);
}

TEST_F(JournalSearchTest, Refusals) {
    struct Case {
        ui::RadioButton* choice;
        const char* text;
        const char* message;
    } cases[] = {{&screen.RadioButton10, "ABCDE", "長さが4桁を越えています"},
                 {&screen.RadioButton7, "123456789012", "数字部分が11桁を越えています"},
                 {&screen.RadioButton7, "12a", "数字ではありません"},
                 {&screen.RadioButton8, "", "「」はありません"},
                 {&screen.RadioButton5, "春", "「春月」はありません"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app.Dialogs().ExpectInfo(c.message);
        Search(*c.choice, c.text);
        EXPECT_EQ(Top(), 1);
    }
}

TEST_F(JournalTest, SearchNeedsAJournalAndAChoice) {
    Open();
    app.Dialogs().ExpectInfo("仕訳日記帳はできていません");
    Click(screen.Button7);
    SetRows(Rows(2));
    app.Dialogs().ExpectInfo("検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません");
    Click(screen.Button7);
}

TEST_F(JournalTest, BulkChangeMovesEveryUseOfACode) {
    auto rows = Rows(3);
    rows.push_back(Row("04/02", "740", "500", "100", "500"));
    rows.push_back(Row("04/03", "100", "300", "100", "300"));
    SetRows(rows);
    Open();
    Focus(screen.Edit11);
    EnterText(screen.Edit11, "100");
    EXPECT_EQ(Focused(), &screen.Edit12);
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    EnterText(screen.Edit12, "111");
    EXPECT_EQ(Focused(), &screen.Button4);
    app.Dialogs().ExpectInfo("変更が終わりました");
    Click(screen.Button4);
    EXPECT_EQ(books().SwkArray[0].KariCode, "111");
    EXPECT_EQ(books().SwkArray[0].KariName, "みなと銀行");
    EXPECT_EQ(books().SwkArray[3].KasiCode, "111");
    EXPECT_EQ(books().SwkArray[4].KariCode, "111");
    EXPECT_EQ(books().SwkArray[4].KasiCode, "100");
    EXPECT_EQ(Cell(kKariCode, 1), "111");
    EXPECT_EQ(Cell(kKariName, 1), "みなと銀行");
    EXPECT_EQ(Cell(kKasiName, 4), "みなと銀行");
    EXPECT_EQ(Cell(kKasiCode, 5), "100");
    EXPECT_EQ(Debit("111"), 3300);
    EXPECT_EQ(Credit("111"), 500);
    EXPECT_EQ(Debit("110"), 3300);  // the parent rolls up
    EXPECT_EQ(Debit("100"), 0);
    EXPECT_EQ(Credit("100"), 300);
    EXPECT_EQ(Uses("111"), 5);
    EXPECT_EQ(Uses("100"), 1);
    EXPECT_EQ(books().SwkChanged, 1);
    EXPECT_EQ(books().CtrlChanged, 1);
}

TEST_F(JournalTest, BulkChangeChecksFieldsNotConfirmedWithEnter) {
    SetRows(Rows(2));
    Open();
    struct Case {
        const char* oldCode;
        const char* newCode;
        const char* message;
        ui::Control& focus;
    } cases[] = {{"", "700", "変更前科目ｺｰﾄﾞが空白です\n確認してください", screen.Edit11},
                 {"100", "", "変更後科目ｺｰﾄﾞが空白です\n確認してください", screen.Edit12},
                 {"999", "700", "変更前科目ｺｰﾄﾞのあやまり", screen.Edit11},
                 {"100", "290", "変更後科目名が空白です\n初期設定してください", screen.Edit12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        screen.Edit11.SetText(c.oldCode);
        screen.Edit12.SetText(c.newCode);
        app.Dialogs().ExpectInfo(c.message);
        Click(screen.Button4);
        EXPECT_EQ(Focused(), &c.focus);
        EXPECT_EQ(books().SwkArray[0].KariCode, "100");
    }
    // The same code twice asks; No goes back to the old code.
    screen.Edit11.SetText("100");
    screen.Edit12.SetText("100");
    app.Dialogs().ExpectConfirm("同じ科目ｺｰﾄﾞです\n処理していいですか。", ui::Answer::No);
    Click(screen.Button4);
    EXPECT_EQ(Focused(), &screen.Edit11);
    EXPECT_EQ(books().SwkChanged, 0);
    // Typed without Enter but valid: the change is made.
    screen.Edit12.SetText("750");
    app.Dialogs().ExpectInfo("変更が終わりました");
    Click(screen.Button4);
    EXPECT_EQ(books().SwkArray[1].KariCode, "750");
}

}  // namespace
}  // namespace screens::testing
